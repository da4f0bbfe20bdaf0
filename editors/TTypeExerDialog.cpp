/*
 * Builds a dialog around one variable of the caller's: the radio buttons and the preview beside
 * them both receive the address of the exercise type, so neither holds a choice of its own that
 * would have to be copied back. The constructor clears the caller's confirmation flag, and the OK
 * button's command, arriving in the event handler, sets it and closes the dialog. The caller
 * should therefore go by the flag, not by the type, to learn whether a choice was made.
 */
#include "editors/TTypeExerDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "editors/EditorParts.h"
#include "gui/CentredDialogs.h"
#include "gui/TItemNode.h"
#include "gui/TRadioButtons.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "menus/TTypePreviewBox.h"

namespace pelzo {

TTypeExerDialog::TTypeExerDialog(const Rect& bounds, std::uint32_t& type, bool& confirmed)
    : TDialog(bounds.x1, bounds.y1, bounds.x2, bounds.y2, dfSaveBackground),
      m_confirmed(confirmed) {
    m_confirmed = false;
    const int half = (right - left + 1) / 2;
    PlaceControl<TStaticText>(*this, 20, 20, -60, 40, GetText(14, 12), tfCentred | tfVCentred);
    std::unique_ptr<TItemNode> items;
    // Runs from the last text to the first, since each new item takes the list built so far as its
    // tail; text 30 is added last and so heads the list.
    for (int i = 35; i >= 30; --i) {
        items = NewItem(GetText(4, i), -1, std::move(items));
    }
    Rect r = RelativeRect(ScaleLen(20), ScaleLen(60), half + ScaleLen(40), ScaleLen(-80));
    // The radio buttons keep an int; the type is the same bits unsigned.
    m_choices = Insert(std::make_unique<TRadioButtons>(
        r.x1, r.y1, r.x2, r.y2, "", 0U, reinterpret_cast<std::int32_t*>(&type), std::move(items)));
    // Static because the preview is handed its address, and a plain local would be gone once the
    // constructor returns.
    static constexpr int kObjects = kPreviewObjects;
    r = RelativeRect(half + ScaleLen(60), ScaleLen(60), ScaleLen(-20), ScaleLen(-80));
    Insert(std::make_unique<TTypePreviewBox>(r.x1, r.y1, r.x2, r.y2, &type, &kObjects));
    r = RelativeRect(half + ScaleLen(60), ScaleLen(-60), ScaleLen(-20), ScaleLen(-20));
    Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(14, 20), 0, cmTypeChosen,
                                         kTextButtonOptions));
    const TDrawingLock lock;
    SelectChild(m_choices);
}

void TTypeExerDialog::HandleEvent(TEvent& event) {
    // The base class runs first, so a command it puts into the event is seen below in the same
    // call.
    TDialog::HandleEvent(event);
    if (event.command == cmTypeChosen) {
        // Written before the close, so no member is touched once the dialog may be gone.
        m_confirmed = true;
        CloseTopDialog();
    }
}

} // namespace pelzo
