/*
 * Offers a list of names and hands the one picked back through a string the caller owns. The
 * constructor fills the string list that the list box shows and gives the box a pointer to the
 * selection, which HandleEvent reads later. The command cmItemChosen is what turns that selection
 * into a result and closes the dialog.
 */
#include "userdialogs/TSelectUserDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "gui/TListBox.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"

#include <algorithm>

namespace pelzo {

TSelectUserDialog::TSelectUserDialog(int x1, int y1, int x2, int y2, std::string_view caption,
                                     std::string& result, const std::vector<std::string>& names)
    : TDialog(x1, y1, x2, y2, 0), m_result(result) {
    for (const std::string& name : names)
        m_names.AppendText(name);
    std::string plain(caption);
    std::erase(plain, kHotMarker);

    const Rect title = RelativeRect(ScaleLen(20), ScaleLen(20), -ScaleLen(20), ScaleLen(40));
    Insert(std::make_unique<TStaticText>(title.x1, title.y1, title.x2, title.y2, plain,
                                         tfCentred | tfVCentred));
    const Rect list = RelativeRect(ScaleLen(20), ScaleLen(60), -ScaleLen(20), -ScaleLen(80));
    auto* listBox = Insert(
        std::make_unique<TListBox>(list.x1, list.y1, list.x2, list.y2, 0, &m_selection, &m_names));
    const int centre = (left + right) / 2;
    const Rect ok = RelativeRect(0, -ScaleLen(60), 0, -ScaleLen(20));
    // Only the top and bottom of `ok` are used; the button is 200 design units wide and centred on
    // the dialog.
    Insert(std::make_unique<TTextButton>(centre - ScaleLen(100), ok.y1,
                                         centre - ScaleLen(100) + ScaleLen(200), ok.y2,
                                         GetText(0, 6), key::Return, cmItemChosen, 3));
    const TDrawingLock lock;
    // Selections count from 1, so with no names the initial 0 stays and means nothing is chosen.
    if (m_names.Count() > 0)
        listBox->Select(1);
    SelectChild(listBox);
}

void TSelectUserDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // Enter reaches both the list and the OK button: the first choice counts.
    if (event.command != cmItemChosen || m_closing)
        return;
    m_closing = true;
    // Selection 1 is TextAt(0). Outside the range the caller's string stays as it was, but the
    // dialog still closes.
    if (m_selection >= 1 && m_selection <= m_names.Count())
        m_result = m_names.TextAt(m_selection - 1);
    CloseTopDialog();
}

} // namespace pelzo
