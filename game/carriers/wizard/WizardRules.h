#pragma once

// The rules of the wizard's game, apart from drawing: choosing every picture
// but the odd one (the one whose right place is 0). The pictures never move;
// the child walks the wizard along them and puts a spell on each one.

#include "core/TEvent.h"
#include "game/movers/MoverRules.h"

#include <array>
#include <span>
#include <vector>

namespace pelzo {

// Which places have had a spell put on them in this attempt.
using TChosenTable = std::array<bool, kMaxObjects>;

// The wand going up: at step k the wizard moves kWandOffsets[k] columns and
// shows picture kWandPictures[k]; it comes down through the same positions.
inline constexpr std::array<int, 5> kWandOffsets{12, 10, -11, 2, 1};
inline constexpr std::array<int, 5> kWandPictures{12, 2, 13, 14, 5};
inline constexpr int kWandUpPicture = 5;
inline constexpr int kStandingPicture = 0;
// How far the wizard rises while his wand is up.
inline constexpr int kWandLift = 9;

// Turning toward a walk, the walk cycles and the stops (read from the end:
// the stop shows the last entry first).
inline constexpr std::array<int, 4> kStartRight{12, 2, 17, 4};
inline constexpr std::array<int, 5> kStartLeft{6, 1, 16, 15, 3};
inline constexpr std::array<int, 4> kWalkRight{20, 4, 21, 4};
inline constexpr std::array<int, 4> kWalkLeft{18, 3, 19, 3};
inline constexpr std::array<int, 3> kStopRight{2, 17, 4};
inline constexpr std::array<int, 3> kStopLeft{1, 16, 15};
inline constexpr int kFacingRight = 4;
inline constexpr int kFacingLeft = 3;

// The start order of `count` objects: any permutation (an object may start
// at its right place), with the first and the last fixed when keepEnds is
// set and there are more than two. Random numbers come from RandomInRange.
[[nodiscard]] std::array<int, kMaxObjects> WizardShuffleOrder(int count, bool keepEnds);

// Room the wizard needs right of his picture during a spell: raising the
// wand takes him up to 22 columns to the right, and the first star leaves
// the wand 25 columns beyond his right edge and may drift a few more.
inline constexpr int kSpellRoom = 50;
// The column the wizard stands at under a picture whose left column is
// objectX: that column, but never so far right that he, his wand or the
// stars of his spell would leave a screen screenWidth wide (the last of
// six pictures stands within a wizard's width of the right edge).
[[nodiscard]] int WizardColumn(int objectX, int wizardWidth, int screenWidth) noexcept;

// Width of the box the pictures are fitted to: (width - 1) / N - 10 N.
[[nodiscard]] int WizardBoxWidth(int screenWidth, int count) noexcept;

// Where the N - 1 chosen pictures gather on success: on a circle of radius
// `radius` around the middle of the screen, from 15 degrees on, 360 / (N - 1)
// degrees (whole degrees) apart; rounded half away from zero.
// The success circle's radius for the chosen pictures (the largest is
// largestW x largestH, `count` of them on the circle): at least `least`,
// and wide enough that two neighbours on the circle never overlap, but
// never so wide that a picture leaves the screen (`screenHeight` high).
[[nodiscard]] int SuccessCircleRadius(int count, int largestW, int largestH, int screenHeight,
                                      int least) noexcept;
[[nodiscard]] std::vector<TPoint> SuccessCircle(int count, int screenWidth, int screenHeight,
                                                int radius);

// The wizard's three scan positions: 0 walks right, 1 casts, 2 walks left.
inline constexpr int kWizardScanPositions = 3;
[[nodiscard]] int WizardScanCommand(int position) noexcept;
// Walking right at the last place or left at the first would do nothing:
// the marker moves on to a position that does something.
[[nodiscard]] int AdjustWizardScanPosition(int position, int place, int count) noexcept;
// Marker picture index (40, i) of a scan position.
[[nodiscard]] int WizardScanMarkerPicture(int position) noexcept;
// The commands raw input stands for: Up casts, Right and Left walk; direct
// switches 5 left, 3 right, 2 cast; a scanning device's channel 0 takes the
// move at the scan position. There is no reaching down.
[[nodiscard]] std::vector<int> WizardInputCommands(const TEvent& event, InputMode mode,
                                                   int scanPosition);

// Automatic play: the first place from the left that has no spell yet,
// passing over the odd picture (whose place is marked chosen on the way,
// so that it is never chosen); -1 when every place is chosen.
[[nodiscard]] int NextPlaceToChoose(TChosenTable& chosen, std::span<const int> rightPlaceAt);
// Every picture but the odd one has a spell on it.
[[nodiscard]] bool AllButOddChosen(const TChosenTable& chosen, std::span<const int> rightPlaceAt);

// A burst picture falls into 100 pieces laid on a 10 x 10 grid over it: the
// offset of piece j from the picture's top-left corner.
inline constexpr int kBurstPieces = 100;
[[nodiscard]] TPoint BurstPieceOffset(int j, int width, int height) noexcept;

} // namespace pelzo
