#pragma once

// Shows the chart of one child's errors with a button that prints it
// together with the results text.

#include "gui/TDialog.h"
#include "hostlib/THostLibrary.h"
#include "users/ResultsExport.h"

#include <string>
#include <string_view>

namespace pelzo {

class TResultsChart;

class TChartDialog final : public TDialog {
public:
    // `results` is borrowed from the results archive below, which outlives
    // the dialogs above it.
    TChartDialog(std::string_view name, const ResultsExport& results, const THostLibrary& host);

    void HandleEvent(TEvent& event) override;

    [[nodiscard]] TResultsChart* Chart() const noexcept { return m_chart; }

private:
    std::string m_name;
    const ResultsExport& m_results;
    const THostLibrary& m_host;
    TResultsChart* m_chart = nullptr;
};

} // namespace pelzo
