/*
 * Places the chart above a print and a close button. The chart receives its own list of exercises,
 * while the dialog keeps a reference to the whole export for printing. A print command does not
 * copy the visible chart: PrintResults renders a new picture from that export.
 */
#include "userdialogs/TChartDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "gui/TTextButton.h"
#include "userdialogs/ResultsPrinting.h"
#include "userdialogs/TResultsChart.h"
#include "userdialogs/UserDialogParts.h"

namespace pelzo {

TChartDialog::TChartDialog(std::string_view name, const ResultsExport& results,
                           const THostLibrary& host)
    : TDialog(ScaleLen(30), ScaleLen(30), ScaleLen(610), ScaleLen(450), 0), m_name(name),
      m_results(results), m_host(host) {
    // Negative lengths count back from the right and bottom edges, which leaves a strip below the
    // chart for the buttons.
    const Rect area = RelativeRect(ScaleLen(20), ScaleLen(40), -ScaleLen(20), -ScaleLen(70));
    m_chart = Insert(std::make_unique<TResultsChart>(area.x1, area.y1, area.x2, area.y2, name,
                                                     results.history.Exercises()));
    const Rect print = RelativeRect(ScaleLen(40), -ScaleLen(55), ScaleLen(240), -ScaleLen(20));
    Insert(std::make_unique<TTextButton>(print.x1, print.y1, print.x2, print.y2, GetText(9, 70), -1,
                                         cmPrintChart, 3));
    const Rect ok = RelativeRect(-ScaleLen(240), -ScaleLen(55), -ScaleLen(40), -ScaleLen(20));
    auto* closing = Insert(
        std::make_unique<TTextButton>(ok.x1, ok.y1, ok.x2, ok.y2, GetText(0, 6), -1, cmClose, 3));
    // Close is the default: Enter, pressed to get past the chart, must not
    // send a page to the printer.
    const TDrawingLock lock;
    SelectChild(closing);
}

void TChartDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.command != cmPrintChart)
        return;
    // Reads m_results at the moment of printing, so the owner must not have emptied or refilled
    // them while this dialog is open.
    if (PrintResults(m_host, m_name, m_results, font))
        ShowMessage(*this, GetText(9, 62), m_name);
    else
        ShowMessage(*this, GetText(9, 61), m_name);
}

} // namespace pelzo
