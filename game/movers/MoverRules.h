#pragma once

// The rules every mover shares, apart from drawing: the shuffled start order,
// where the layouts put the objects, which command raw input stands for, what
// a command does in each state, the scanning order and automatic play.
//
// An arrangement is given as rightPlaceAt: for every place, the right place
// of the object standing there. It is solved when rightPlaceAt[i] == i.

#include "core/TEvent.h"
#include "game/movers/MoverState.h"

#include <array>
#include <span>
#include <vector>

namespace pelzo {

inline constexpr int kMaxObjects = 6;

enum class MoverLayout { Row, Column };
// Keys only; a switch device whose channels act directly; a scanning device.
enum class InputMode { Keys, Direct, Scanning };

struct TSize {
    int w{0};
    int h{0};
};
struct TPoint {
    int x{0};
    int y{0};
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The start order of `count` objects (2..kMaxObjects; other counts are
// clamped): entry i is the start place of the object whose right place is i,
// unused entries are -1. No object starts at its right place; with keepEnds
// and more than 3 objects the first and last start right and only they do.
// Random numbers come from RandomInRange.
[[nodiscard]] std::array<int, kMaxObjects> ShuffleOrder(int count, bool keepEnds);

// Home positions of the objects standing at places 0..N-1 with the given
// picture sizes. The row stands on a line 10 pixels above the bottom edge of
// a width x height surface from column 30, with equal gaps; the column starts
// at row 15 at column carrierWidth + 210.
[[nodiscard]] std::vector<TPoint> RowLayout(std::span<const TSize> sizes, int width, int height);
[[nodiscard]] std::vector<TPoint> ColumnLayout(std::span<const TSize> sizes, int carrierWidth,
                                               int height);

// The boxes the helicopter's objects are fitted to: one picture at sizes
// growing by r = 1.8 - 0.1 N from the first to the last, the last box two
// thirds of the surface high, the boxes with 25-pixel gaps filling the width.
[[nodiscard]] std::vector<TSize> HelicopterBoxes(int count, int width, int height);

// Heights for the objects so that the two tallest together fit into `room`
// (an object carried at its carrier's rest height then clears every one
// standing in the row): unchanged when they do, else every height shrunk by
// the same factor (rounded down), so the objects keep their proportions.
[[nodiscard]] std::vector<int> ClearingHeights(std::span<const int> heights, int room);

// Where the displaced object D stands while the carried object C, at
// position cPos, slides across the span of the two places: the two pass
// each other so that D ends where C began.
[[nodiscard]] int DisplacedPosition(int spanStart, int spanEnd, int cPos, int cSize, int dSize);

[[nodiscard]] InputMode InputModeOf(bool deviceEnabled, bool direct) noexcept;

// The mover commands raw input in one event stands for, in posting order
// (a key and a device channel may both give one). Scanning commands use
// scanPosition.
[[nodiscard]] std::vector<int> InputCommands(const TEvent& event, MoverLayout layout,
                                             InputMode mode, int scanPosition);
// Enter with keys only, channel 0 with a direct device; none while scanning.
[[nodiscard]] bool IsCheckInput(const TEvent& event, InputMode mode);

inline constexpr int kScanPositions = 5;
// The command taken at a scan position (the check position declares).
[[nodiscard]] int ScanCommand(MoverLayout layout, int position) noexcept;
// A scan position that would move off the ends of the places is skipped to
// the next one, so the marker never offers a move that does nothing.
[[nodiscard]] int AdjustScanPosition(MoverLayout layout, int position, int place,
                                     int count) noexcept;
// Marker picture index (40, i) of a scan position: right arrow for 0, up
// for 1, down for 2, left for 3 and the check symbol for 4.
[[nodiscard]] int ScanMarkerPicture(int position) noexcept;

// What a mover command does in a state.
struct TCommandAction {
    enum class Kind {
        None,        // ignored
        Enter,       // SetState(state), then set pending when not Built
        Instruction, // play the spoken instruction again
        Declare,     // check the arrangement
        Rearm,       // the declaration was not taken: allow it again
    };
    Kind kind{Kind::None};
    MoverState state{MoverState::Built};
    MoverState pending{MoverState::Built};
    friend bool operator==(const TCommandAction&, const TCommandAction&) = default;
};
[[nodiscard]] TCommandAction DecideCommand(int command, MoverState state, bool carrying,
                                           bool autoPlay, int place, int count) noexcept;

[[nodiscard]] bool IsSolved(std::span<const int> rightPlaceAt) noexcept;

// One decision of automatic play: the command to post, or 0. allRight is set
// when the mover waits empty-handed and every object is at its right place.
struct TAutoDecision {
    int command{0};
    bool allRight{false};
};
[[nodiscard]] TAutoDecision AutoDecide(MoverState state, bool carrying, int place,
                                       std::span<const int> rightPlaceAt) noexcept;

// Feedback sound id of group 7 for the error just counted (1st, 2nd, 3rd).
[[nodiscard]] int ErrorFeedbackId(int errors) noexcept;
inline constexpr int kMaxErrors = 3;

} // namespace pelzo
