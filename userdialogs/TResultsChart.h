#pragma once

// A chart of one child's errors per exercise over time: one bar per
// exercise, oldest on the left, its height the errors (0 to 3) and its
// colour whether it was passed; a thin line and the date mark where each
// game began. When the exercises do not all fit, the latest ones are shown.

#include "base/SdlHandles.h"
#include "gui/TView.h"
#include "users/TResultsHistory.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TFont;

class TResultsChart final : public TView {
public:
    static constexpr int kMaxErrors = 3;

    TResultsChart(int x1, int y1, int x2, int y2, std::string_view name,
                  std::vector<ExerciseResult> exercises);

    void Draw() override;
    void DrawFrame() override {}

    // How many of the latest exercises the last drawing showed.
    [[nodiscard]] int ShownExercises() const noexcept { return m_shown; }

private:
    std::string m_title;
    std::vector<ExerciseResult> m_exercises;
    int m_shown = 0;
};

// The chart drawn on a picture of its own (for printing), in `font`; null
// when no picture could be made.
[[nodiscard]] SurfacePtr RenderChartPicture(std::string_view name,
                                            const std::vector<ExerciseResult>& exercises,
                                            TFont* font);

} // namespace pelzo
