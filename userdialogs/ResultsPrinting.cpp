/*
 * Hands the text over before the chart, so an empty text or a refused first job means that no
 * picture is drawn.
 */
#include "userdialogs/ResultsPrinting.h"

#include "hostlib/THostLibrary.h"
#include "userdialogs/TResultsChart.h"

namespace pelzo {

bool PrintResults(const THostLibrary& host, std::string_view name, const ResultsExport& results,
                  TFont* font) {
    const std::vector<std::string> lines = ExportLines(results.text);
    if (lines.empty() || !host.PrintTitledText(name, lines))
        return false;
    // From here on false can follow a text that was already accepted.
    const SurfacePtr chart = RenderChartPicture(name, results.history.Exercises(), font);
    return chart && host.PrintBitmap(name, chart.get(), 1);
}

} // namespace pelzo
