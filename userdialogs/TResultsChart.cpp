#include "userdialogs/TResultsChart.h"

#include "base/TStringTable.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "graphics/TScreenStateSaver.h"
#include "graphics/Text.h"

#include <algorithm>

namespace pelzo {

namespace {

// Colour numbers of the screen's fixed colours.
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kGrey = 2;
constexpr std::uint32_t kLightGrey = 3;
constexpr std::uint32_t kOrange = 6;
constexpr std::uint32_t kRed = 8;
constexpr std::uint32_t kWhite = 15;
constexpr std::uint32_t kGreen = 26;
// Narrower bars would not be told apart on paper; wider ones (a first game
// of one or two exercises) would read as blocks rather than bars.
constexpr int kMinSlot = 8;
constexpr int kMaxSlot = 48;
constexpr int kPad = 8;
constexpr int kPictureWidth = 760;
constexpr int kPictureHeight = 420;

std::uint32_t BarColour(std::int32_t errors) {
    if (errors == 0)
        return kGreen;
    return errors < TResultsChart::kMaxErrors ? kOrange : kRed;
}

// The drawing area of the bars inside the chart's bounds.
struct PlotArea {
    int left, top, right, bottom;
    [[nodiscard]] int Width() const { return right - left + 1; }
    [[nodiscard]] int Height() const { return bottom - top; }
};

// Under the bars: their dates, the line that says what a bar is, the key.
PlotArea PlotOf(const TView& view, int lineHeight, int labelWidth) {
    return {view.left + 2 * kPad + labelWidth,
            view.top + 2 * lineHeight + lineHeight / 2 + 2 * kPad, view.right - 2 * kPad,
            view.bottom - 3 * lineHeight - 3 * kPad};
}

// The key to the bars' colours on one line from (x, y), as far as it fits
// before `right`: a small bar of each colour with what it means.
void DrawKey(TScreen& screen, int x, int y, int right, int lineHeight) {
    struct Entry {
        std::uint32_t colour;
        const char* text;
        bool filled; // an exercise left before its end is an empty frame
    };
    const Entry entries[] = {{kGreen, GetText(9, 71), true},
                             {kOrange, GetText(9, 72), true},
                             {kRed, GetText(9, 73), true},
                             {kGrey, GetText(9, 74), false}};
    const int box = lineHeight * 2 / 3;
    const int top = y + (lineHeight - box) / 2;
    screen.SetAlignment(HAlign::Left, VAlign::Top);
    for (const Entry& e : entries) {
        const int width = box + kPad / 2 + TextWidth(screen, e.text);
        if (x + width > right)
            return;
        if (e.filled)
            FillBox(screen, x, top, x + box - 1, top + box - 1, screen.MapColour(e.colour));
        screen.SetColour(e.filled ? kBlack : e.colour);
        DrawRect(screen, x, top, x + box - 1, top + box - 1);
        screen.SetColour(kBlack);
        DrawText(screen, x + box + kPad / 2, y, e.text);
        x += width + 3 * kPad;
    }
}

} // namespace

TResultsChart::TResultsChart(int x1, int y1, int x2, int y2, std::string_view name,
                             std::vector<ExerciseResult> exercises)
    : TView(x1, y1, x2, y2, 0), m_title(std::string(GetText(9, 68)) + " " + std::string(name)),
      m_exercises(std::move(exercises)) {
    state &= ~(sfSelectable | sfFramed);
}

void TResultsChart::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr)
        return;
    const TScreenStateSaver saver(*screen);
    screen->SetFont(font);
    FillBox(*screen, left, top, right, bottom, screen->MapColour(kWhite));
    screen->SetColour(kBlack);
    DrawRect(*screen, left, top, right, bottom);

    const int lh = LineHeight(*screen);
    const int labelWidth = TextWidth(*screen, "3");
    const PlotArea plot = PlotOf(*this, lh, labelWidth);
    screen->SetAlignment(HAlign::Left, VAlign::Top);
    DrawText(*screen, left + kPad, top + kPad, m_title);
    // The axis title stands clear of the top count, which is centred on its line.
    DrawText(*screen, left + kPad, plot.top - lh - lh / 2 - kPad / 2, GetText(12, 5));

    // Grid lines and their error counts.
    screen->SetAlignment(HAlign::Right, VAlign::Centre);
    for (int e = 0; e <= kMaxErrors; ++e) {
        const int y = plot.bottom - e * plot.Height() / kMaxErrors;
        screen->SetColour(e == 0 ? kBlack : kLightGrey);
        DrawLine(*screen, plot.left, y, plot.right, y);
        screen->SetColour(kBlack);
        DrawText(*screen, plot.left - kPad, y, std::to_string(e));
    }
    screen->SetColour(kBlack);
    DrawLine(*screen, plot.left, plot.top, plot.left, plot.bottom);
    screen->SetAlignment(HAlign::Left, VAlign::Top);
    DrawText(*screen, plot.left, plot.bottom + lh + kPad, GetText(9, 67));
    DrawKey(*screen, plot.left, plot.bottom + 2 * lh + 2 * kPad, right - kPad, lh);

    const int shown =
        std::clamp((plot.Width() - kPad) / kMinSlot, 0, static_cast<int>(m_exercises.size()));
    m_shown = shown;
    if (shown == 0) {
        screen->SetAlignment(HAlign::Centre, VAlign::Centre);
        DrawText(*screen, (plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2,
                 GetText(9, 69));
        return;
    }
    const int slot = std::clamp((plot.Width() - kPad) / shown, kMinSlot, kMaxSlot);
    const int barWidth = std::max(2, slot * 2 / 3);
    const std::size_t first = m_exercises.size() - static_cast<std::size_t>(shown);
    int labelEnd = plot.left - kPad;
    for (int i = 0; i < shown; ++i) {
        const ExerciseResult& e = m_exercises[first + static_cast<std::size_t>(i)];
        const int x = plot.left + kPad / 2 + i * slot;
        const bool gameStarts = i == 0 || e.game != m_exercises[first + i - 1].game;
        if (gameStarts) {
            if (i > 0) {
                screen->SetColour(kGrey);
                DrawLine(*screen, x - (slot - barWidth) / 2, plot.top, x - (slot - barWidth) / 2,
                         plot.bottom + lh / 2);
            }
            // A date only where it does not run into the one before.
            if (x > labelEnd + kPad && x + TextWidth(*screen, e.date) <= right - kPad) {
                screen->SetColour(kBlack);
                DrawText(*screen, x, plot.bottom + kPad / 2, e.date);
                labelEnd = x + TextWidth(*screen, e.date);
            }
        }
        if (!e.errors) {
            // Left before its end: an empty frame, no result.
            screen->SetColour(kGrey);
            DrawRect(*screen, x, plot.bottom - plot.Height() / (2 * kMaxErrors), x + barWidth - 1,
                     plot.bottom);
            continue;
        }
        const std::int32_t errors = std::clamp(*e.errors, 0, kMaxErrors);
        // An exercise without errors still shows a low bar.
        const int height = std::max(3, errors * plot.Height() / kMaxErrors);
        FillBox(*screen, x, plot.bottom - height, x + barWidth - 1, plot.bottom,
                screen->MapColour(BarColour(errors)));
        screen->SetColour(kBlack);
        DrawRect(*screen, x, plot.bottom - height, x + barWidth - 1, plot.bottom);
    }
}

SurfacePtr RenderChartPicture(std::string_view name, const std::vector<ExerciseResult>& exercises,
                              TFont* font) {
    const auto screen = TScreen::Create(kPictureWidth, kPictureHeight);
    if (!screen)
        return nullptr;
    const ActiveScreenScope scope(*screen);
    screen->SetFont(font);
    TResultsChart chart(0, 0, kPictureWidth - 1, kPictureHeight - 1, name, exercises);
    chart.Draw();
    SurfacePtr picture = screen->NewSurface(kPictureWidth, kPictureHeight);
    if (picture)
        screen->SaveArea(0, 0, *picture);
    return picture;
}

} // namespace pelzo
