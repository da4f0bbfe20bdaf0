/*
 * Calculations behind the wizard's game that keep no state of their own: the random start order,
 * the geometry of columns, boxes and circle, the translation of input into commands, and the tests
 * on the chosen table. In scanning mode WizardInputCommands asks WizardScanCommand for the move at
 * the marker's position. NextPlaceToChoose writes to the chosen table while it searches, and
 * AllButOddChosen leaves the odd place out of its count, so that mark never helps to win.
 */
#include "game/carriers/wizard/WizardRules.h"

#include "base/Random.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelzo {

namespace {

constexpr int kBurstGrid = 10;
constexpr int kFirstCircleDegrees = 15;

} // namespace

std::array<int, kMaxObjects> WizardShuffleOrder(int count, bool keepEnds) {
    // A count of 0 is handled as 1, so entry 0 is always a real place. Entries from count on keep
    // the -1.
    count = std::clamp(count, 1, kMaxObjects);
    std::array<int, kMaxObjects> order{};
    order.fill(-1);
    const bool ends = keepEnds && count > 2;
    const int first = ends ? 1 : 0;
    const int last = ends ? count - 2 : count - 1;
    if (ends) {
        order[0] = 0;
        order[static_cast<std::size_t>(count - 1)] = count - 1;
    }
    // The places still free for the middle, drawn one by one.
    std::vector<int> free;
    for (int p = first; p <= last; ++p) {
        free.push_back(p);
    }
    for (int i = first; i <= last; ++i) {
        // One place is drawn and removed per round, so no place comes twice and the list cannot
        // run empty before the loop ends. With count 4 and fixed ends, only 1 and 2 are drawn.
        const int pick = RandomInRange(0, static_cast<int>(free.size()) - 1);
        order[static_cast<std::size_t>(i)] = free[static_cast<std::size_t>(pick)];
        free.erase(free.begin() + pick);
    }
    return order;
}

int WizardColumn(int objectX, int wizardWidth, int screenWidth) noexcept {
    // On a screen 640 wide, a wizard 100 wide stops at column 490 even under a picture at 520. The
    // outer max keeps a very narrow screen from giving a negative column.
    return std::max(0, std::min(objectX, screenWidth - wizardWidth - kSpellRoom));
}

int WizardBoxWidth(int screenWidth, int count) noexcept {
    count = std::max(count, 1);
    return (screenWidth - 1) / count - 10 * count;
}

std::vector<TPoint> SuccessCircle(int count, int screenWidth, int screenHeight, int radius) {
    std::vector<TPoint> points;
    // The max avoids a division by zero for a single picture, which then yields no points. A count
    // of 5 gives steps of 90 degrees: 15, 105, 195 and 285.
    const int step = 360 / std::max(count - 1, 1);
    int degrees = kFirstCircleDegrees;
    for (int k = 0; k < count - 1; ++k) {
        const double a = degrees * std::numbers::pi / 180.0;
        // Sine goes to x and cosine to y, so 0 degrees lies straight below the middle and growing
        // angles run to the right and then up.
        points.push_back({static_cast<int>(screenWidth / 2 + std::lround(radius * std::sin(a))),
                          static_cast<int>(screenHeight / 2 + std::lround(radius * std::cos(a)))});
        degrees += step;
    }
    return points;
}

int SuccessCircleRadius(int count, int largestW, int largestH, int screenHeight,
                        int least) noexcept {
    constexpr double kGap = 8.0;
    double radius = least;
    if (count >= 2) {
        // Neighbours stand 360 / count degrees apart: their distance (the
        // chord) must be more than a picture's diagonal.
        const double diagonal = std::hypot(largestW, largestH);
        // Here count is the number of pictures on the circle, without the odd one, unlike in
        // SuccessCircle. Four pictures of 60 x 80 have a diagonal of 100: 58 / sin(45 degrees) is
        // about 82.02, rounded up to 83.
        radius = std::max(radius, (diagonal / 2.0 + kGap) / std::sin(std::numbers::pi / count));
    }
    const int highest = screenHeight / 2 - largestH / 2 - static_cast<int>(kGap);
    // The limit from the screen height is applied last, so it wins over both the spacing and the
    // least radius.
    return std::max(std::min(static_cast<int>(std::ceil(radius)), highest), 0);
}

int WizardScanCommand(int position) noexcept {
    static constexpr std::array<int, kWizardScanPositions> kCommands{cmNext, cmWithdraw,
                                                                     cmPrevious};
    return position >= 0 && position < kWizardScanPositions
               ? kCommands[static_cast<std::size_t>(position)]
               : 0;
}

int AdjustWizardScanPosition(int position, int place, int count) noexcept {
    if (position == 0 && place >= count - 1) {
        return 1;
    }
    if (position == 2 && place <= 0) {
        return 0;
    }
    return position;
}

int WizardScanMarkerPicture(int position) noexcept {
    // (40, 1) right arrow, (40, 2) up arrow, (40, 0) left arrow.
    static constexpr std::array<int, kWizardScanPositions> kPictures{1, 2, 0};
    return kPictures[static_cast<std::size_t>(std::clamp(position, 0, kWizardScanPositions - 1))];
}

std::vector<int> WizardInputCommands(const TEvent& event, InputMode mode, int scanPosition) {
    std::vector<int> commands;
    // Keys count in every mode and on repeat. A key and a switch in the same event can each add a
    // command.
    if ((event.keyState & (ksPressed | ksRepeat)) != 0) {
        switch (event.sym) {
        case key::Up:
            commands.push_back(cmWithdraw);
            break;
        case key::Right:
            commands.push_back(cmNext);
            break;
        case key::Left:
            commands.push_back(cmPrevious);
            break;
        default:
            break;
        }
    }
    if (mode == InputMode::Direct) {
        if (event.ChannelPressed(5)) {
            commands.push_back(cmPrevious);
        } else if (event.ChannelPressed(3)) {
            commands.push_back(cmNext);
        } else if (event.ChannelPressed(2)) {
            commands.push_back(cmWithdraw);
        }
    } else if (mode == InputMode::Scanning && event.ChannelPressed(0)) {
        if (const int c = WizardScanCommand(scanPosition); c != 0) {
            commands.push_back(c);
        }
    }
    return commands;
}

int NextPlaceToChoose(TChosenTable& chosen, std::span<const int> rightPlaceAt) {
    // With right places {2, 0, 1} and only place 0 chosen, place 1 is marked in passing and 2 is
    // returned. The returned place itself stays unmarked: until the caller marks it, the next call
    // returns it again.
    for (std::size_t p = 0; p < rightPlaceAt.size() && p < chosen.size(); ++p) {
        if (chosen[p]) {
            continue;
        }
        if (rightPlaceAt[p] == 0) {
            chosen[p] = true;
            continue;
        }
        return static_cast<int>(p);
    }
    return -1;
}

bool AllButOddChosen(const TChosenTable& chosen, std::span<const int> rightPlaceAt) {
    int others = 0;
    int chosenOthers = 0;
    for (std::size_t p = 0; p < rightPlaceAt.size() && p < chosen.size(); ++p) {
        if (rightPlaceAt[p] != 0) {
            ++others;
            chosenOthers += chosen[p] ? 1 : 0;
        }
    }
    // Without the first test, a row with no pictures to choose would count as won.
    return others > 0 && chosenOthers == others;
}

TPoint BurstPieceOffset(int j, int width, int height) noexcept {
    // Multiplying before dividing keeps the pieces spread over the whole picture: piece 37 of a 64
    // x 48 picture lies at (44, 14).
    return {(j % kBurstGrid) * width / kBurstGrid, (j / kBurstGrid) * height / kBurstGrid};
}

} // namespace pelzo
