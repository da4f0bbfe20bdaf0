/*
 * Turns numbers and input events into decisions for a mover without keeping any state, so a caller
 * passes in the current state, place and arrangement each time. An event becomes cm commands
 * through InputCommands, and DecideCommand turns one command into a state change, a declaration or
 * nothing. AutoDecide yields commands from the same set, so automatic play can go through the same
 * decision. The layout functions only compute positions and sizes in pixels, and ShuffleOrder
 * alone draws random numbers.
 */
#include "game/movers/MoverRules.h"

#include "base/Random.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pelzo {

namespace {

// The value of an unused start-order entry.
constexpr int kNoPlace = -1;

// A random value among 0..count-1 that `order` does not hold yet. Drawing
// among the free values gives each one the same chance as drawing from all
// values until a free one comes, but never needs more than one draw.
int DrawFree(const std::array<int, kMaxObjects>& order, int count) {
    // At least one entry of `order` must still be kNoPlace, or no value is free and the range of
    // the draw is empty.
    std::array<int, kMaxObjects> free{};
    int freeCount = 0;
    for (int v = 0; v < count; ++v) {
        if (std::find(order.begin(), order.begin() + count, v) == order.begin() + count) {
            free[static_cast<std::size_t>(freeCount++)] = v;
        }
    }
    return free[static_cast<std::size_t>(RandomInRange(0, freeCount - 1))];
}

// With `ends` the first and last entries are skipped, because they hold their own index on
// purpose.
bool AcceptOrder(const std::array<int, kMaxObjects>& order, int count, bool ends) {
    const int first = ends ? 1 : 0;
    const int last = ends ? count - 2 : count - 1;
    for (int i = first; i <= last; ++i) {
        if (order[static_cast<std::size_t>(i)] == i) {
            return false;
        }
    }
    return true;
}

// A source that keeps giving derangements away would keep the loop going
// for ever; after this many tries the order is rotated by one instead.
constexpr int kMaxShuffleTries = 1000;

} // namespace

// Draws whole orders until one passes AcceptOrder. The ends are filled before the middle, and
// DrawFree keeps the values distinct, so only the own-place rule can fail.
std::array<int, kMaxObjects> ShuffleOrder(int count, bool keepEnds) {
    count = std::clamp(count, 2, kMaxObjects);
    // With 3 objects and fixed ends the middle one would have nowhere else to go, so the ends are
    // kept from 4 on. For 4 objects the only order accepted is then 0, 2, 1, 3.
    const bool ends = keepEnds && count > 3;
    std::array<int, kMaxObjects> order{};
    for (int attempt = 0; attempt < kMaxShuffleTries; ++attempt) {
        order.fill(kNoPlace);
        if (ends) {
            order[0] = 0;
            order[static_cast<std::size_t>(count - 1)] = count - 1;
        } else {
            order[0] = RandomInRange(0, count - 1);
            order[static_cast<std::size_t>(count - 1)] = DrawFree(order, count);
        }
        for (int i = 1; i <= count - 2; ++i) {
            order[static_cast<std::size_t>(i)] = DrawFree(order, count);
        }
        // The last free value can be the entry's own place: with 3 objects, 2 first and 0 last
        // leave 1 for entry 1. Such an order is dropped whole and drawn again.
        if (AcceptOrder(order, count, ends)) {
            return order;
        }
    }
    // The rotation moves each entry between first and last on by one and wraps the last: 1, 2, 3,
    // 0 for 4 objects, or 0, 2, 3, 1, 4 for 5 with kept ends.
    order.fill(kNoPlace);
    const int first = ends ? 1 : 0;
    const int last = ends ? count - 2 : count - 1;
    for (int i = 0; i < count; ++i) {
        order[static_cast<std::size_t>(i)] =
            (i < first || i > last) ? i : (i == last ? first : i + 1);
    }
    return order;
}

namespace {

// Offsets along the axis of the places: the first at `first`, the rest with
// gaps equal to within a pixel (computed in hundredths of a pixel) so that
// the objects with a margin of 40 and 20 fill `extent`.
std::vector<int> SpreadAlong(const std::vector<int>& lengths, int extent, int first) {
    const int n = static_cast<int>(lengths.size());
    const int span = 40 + std::accumulate(lengths.begin(), lengths.end(), 0);
    // A single object has no gap, which also avoids dividing by zero. Three lengths of 100 in an
    // extent of 640 leave 279 pixels, so gap is 13950 hundredths. Lengths too big for the extent
    // make it negative and the objects overlap.
    const long long gap = n > 1 ? ((extent - 1 - span) - 20) * 100LL / (n - 1) : 0;
    std::vector<int> offsets;
    int before = 0;
    for (int i = 0; i < n; ++i) {
        // Multiplying by i before dividing keeps rounding from adding up: with the gap of 13950
        // and first 30 the offsets are 30, 269 and 509, so the gaps are 139 and 140.
        offsets.push_back(first + before + static_cast<int>(i * gap / 100));
        before += lengths[static_cast<std::size_t>(i)];
    }
    return offsets;
}

} // namespace

std::vector<TPoint> RowLayout(std::span<const TSize> sizes, int width, int height) {
    std::vector<int> widths;
    for (const TSize& s : sizes) {
        widths.push_back(s.w);
    }
    const std::vector<int> xs = SpreadAlong(widths, width, 30);
    std::vector<TPoint> homes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The height is taken off the common line, so pictures of different heights share their
        // bottom edge: on a surface 480 high a picture 100 high starts at row 369.
        homes.push_back({xs[i], height - 1 - sizes[i].h - 10});
    }
    return homes;
}

std::vector<TPoint> ColumnLayout(std::span<const TSize> sizes, int carrierWidth, int height) {
    std::vector<int> heights;
    for (const TSize& s : sizes) {
        heights.push_back(s.h);
    }
    const std::vector<int> ys = SpreadAlong(heights, height, 15);
    std::vector<TPoint> homes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        homes.push_back({carrierWidth + 210, ys[i]});
    }
    return homes;
}

std::vector<TSize> HelicopterBoxes(int count, int width, int height) {
    std::vector<TSize> boxes;
    if (count <= 0) {
        return boxes;
    }
    // The ratio falls as objects are added, from 1.5 for 3 to 1.2 for 6, and stays above 1 for up
    // to kMaxObjects, so the boxes grow from first to last.
    const double r = 1.8 - 0.1 * count;
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += std::pow(r, i);
    }
    // Solves for the first width so that all widths plus gaps fill the surface less 20 pixels.
    // With 3 boxes, width 800 and gaps of 25, 730 / 4.75 gives about 153.7, and the widths round
    // to 154, 231 and 346.
    const double w0 = (width - 20 - (count - 1) * ScaleLen(20)) / sum;
    const int last = (2 * height) / 3;
    for (int i = 0; i < count; ++i) {
        // Widths are scaled up from the first box, heights down from the last: for a surface 600
        // high, 3 boxes are 178, 267 and 400 high.
        boxes.push_back({static_cast<int>(std::lround(w0 * std::pow(r, i))),
                         static_cast<int>(std::lround(last / std::pow(r, count - 1 - i)))});
    }
    return boxes;
}

// Maps C's remaining way linearly onto D's room; spanEnd is the last pixel inside the span. In a
// span 0..299 with C 100 and D 50 long, C at 0, 100 and 200 puts D at 250, 125 and 0. cPos is not
// clamped, so C outside the span takes D outside too.
int DisplacedPosition(int spanStart, int spanEnd, int cPos, int cSize, int dSize) {
    const long long travel = spanEnd - spanStart - cSize + 1;
    // C fills the whole span or more, so there is no way to share out and the division below would
    // be by zero.
    if (travel <= 0) {
        return spanStart;
    }
    const long long room = spanEnd - spanStart - dSize + 1;
    return spanStart + static_cast<int>((spanEnd - cSize + 1 - cPos) * room / travel);
}

InputMode InputModeOf(bool deviceEnabled, bool direct) noexcept {
    if (!deviceEnabled) {
        return InputMode::Keys;
    }
    return direct ? InputMode::Direct : InputMode::Scanning;
}

namespace {

// Row and column commands for the four directions of keys and direct
// channels: up, down, right, left.
struct TDirections {
    // The two tables below are filled by position, so the order of these fields must not change.
    int up, down, right, left;
};
constexpr TDirections kRowDirections{cmWithdraw, cmReach, cmNext, cmPrevious};
constexpr TDirections kColumnDirections{cmPrevious, cmNext, cmReach, cmWithdraw};

const TDirections& DirectionsOf(MoverLayout layout) {
    return layout == MoverLayout::Row ? kRowDirections : kColumnDirections;
}

int KeyCommand(const TEvent& event, MoverLayout layout) {
    // A held key counts again with each repeat, while a release gives no command. 0 stands for "no
    // command" here and in the other input helpers.
    if ((event.keyState & (ksPressed | ksRepeat)) == 0) {
        return 0;
    }
    const TDirections& d = DirectionsOf(layout);
    switch (event.sym) {
    case key::Up:
        return d.up;
    case key::Down:
        return d.down;
    case key::Right:
        return d.right;
    case key::Left:
        return d.left;
    default:
        return 0;
    }
}

// Direct switches: channel 5 left, 3 right, 2 up, 4 down; the first pressed wins.
int DirectCommand(const TEvent& event, MoverLayout layout) {
    const TDirections& d = DirectionsOf(layout);
    if (event.ChannelPressed(5)) {
        return d.left;
    }
    if (event.ChannelPressed(3)) {
        return d.right;
    }
    if (event.ChannelPressed(2)) {
        return d.up;
    }
    if (event.ChannelPressed(4)) {
        return d.down;
    }
    return 0;
}

} // namespace

std::vector<int> InputCommands(const TEvent& event, MoverLayout layout, InputMode mode,
                               int scanPosition) {
    std::vector<int> commands;
    // Keys work in every mode, beside a device too, and their command comes first.
    if (const int k = KeyCommand(event, layout); k != 0) {
        commands.push_back(k);
    }
    int device = 0;
    if (mode == InputMode::Direct) {
        device = DirectCommand(event, layout);
    } else if (mode == InputMode::Scanning && event.ChannelPressed(0)) {
        device = ScanCommand(layout, scanPosition);
    }
    if (device != 0) {
        commands.push_back(device);
    }
    return commands;
}

bool IsCheckInput(const TEvent& event, InputMode mode) {
    switch (mode) {
    case InputMode::Keys:
        return event.KeyPressed(key::Return);
    case InputMode::Direct:
        return event.ChannelPressed(0);
    case InputMode::Scanning:
        // While scanning, the check is a scan position of its own and arrives as cmArrangementDone
        // through InputCommands.
        return false;
    }
    return false;
}

int ScanCommand(MoverLayout layout, int position) noexcept {
    // Each position keeps its arrow in both layouts, only the command differs: position 0 is the
    // right arrow, which means next in a row and reach in a column. These tables,
    // AdjustScanPosition and ScanMarkerPicture must change together.
    static constexpr int kRow[kScanPositions] = {cmNext, cmWithdraw, cmReach, cmPrevious,
                                                 cmArrangementDone};
    static constexpr int kColumn[kScanPositions] = {cmReach, cmPrevious, cmNext, cmWithdraw,
                                                    cmArrangementDone};
    if (position < 0 || position >= kScanPositions) {
        return 0;
    }
    return layout == MoverLayout::Row ? kRow[position] : kColumn[position];
}

// Tests only the positions whose command is next or previous in that layout. With two places or
// more one skip is enough: in a column at place 0, position 1 (previous) becomes 2 (next), which
// can be carried out.
int AdjustScanPosition(MoverLayout layout, int position, int place, int count) noexcept {
    if (layout == MoverLayout::Row) {
        if (position == 0 && place >= count - 1) {
            return 1;
        }
        if (position == 3 && place <= 0) {
            return 4;
        }
    } else {
        if (position == 2 && place >= count - 1) {
            return 3;
        }
        if (position == 1 && place <= 0) {
            return 2;
        }
    }
    return position;
}

int ScanMarkerPicture(int position) noexcept {
    static constexpr int kPictures[kScanPositions] = {1, 2, 3, 0, 4};
    return position >= 0 && position < kScanPositions ? kPictures[position] : 4;
}

// Carries nothing out and only returns the action. Some MoverState names share a number, so a test
// for Withdrawing also matches the wizard's Casting.
TCommandAction DecideCommand(int command, MoverState state, bool carrying, bool autoPlay, int place,
                             int count) noexcept {
    using K = TCommandAction::Kind;
    using S = MoverState;
    const TCommandAction none{};
    const TCommandAction instruction{K::Instruction};
    const auto enter = [](S s, S pending = S::Built) {
        return TCommandAction{K::Enter, s, pending};
    };
    switch (command) {
    case cmNext:
        if (state == S::AtObject) {
            // The hook or arm must come back before the carrier moves, so the move is left
            // pending. At the last place pending stays Built, which means no move follows.
            return enter(S::Withdrawing, place < count - 1 ? S::MovingNext : S::Built);
        }
        // A move the other way may be turned round in flight; a repeated next during MovingNext
        // falls through and is ignored.
        if (state == S::Waiting || state == S::MovingPrevious) {
            return place < count - 1 ? enter(S::MovingNext) : none;
        }
        return state == S::Wrong ? instruction : none;
    case cmPrevious:
        if (state == S::AtObject) {
            return enter(S::Withdrawing, place > 0 ? S::MovingPrevious : S::Built);
        }
        if (state == S::Waiting || state == S::MovingNext) {
            return place > 0 ? enter(S::MovingPrevious) : none;
        }
        return state == S::Wrong ? instruction : none;
    case cmReach:
        if (state == S::Reaching) {
            return none;
        }
        if (state == S::Waiting || state == S::Withdrawing || state == S::AtObject) {
            return enter(S::Reaching);
        }
        // Automatic play reaches only where the carrier stands still. A reach
        // meeting it in flight comes from a key the child pressed just before
        // the solution began, and would take a picture from a place the
        // carrier is not over.
        return autoPlay ? none : instruction;
    case cmWithdraw:
        if (state == S::Waiting || state == S::Reaching || state == S::AtObject) {
            return enter(S::Withdrawing);
        }
        return state == S::Withdrawing ? none : instruction;
    case cmArrangementDone:
        // Automatic play never declares: a declaration meeting it was made
        // before the solution began (a switch pressed twice) and must not
        // count as one more error.
        if (autoPlay) {
            return none;
        }
        // Only an empty-handed carrier at rest may declare. Any other moment gives Rearm, so the
        // declaration can be made again later.
        if ((state == S::Waiting || state == S::AtObject) && !carrying) {
            return TCommandAction{K::Declare};
        }
        return TCommandAction{K::Rearm};
    default:
        return none;
    }
}

// An empty arrangement counts as solved.
bool IsSolved(std::span<const int> rightPlaceAt) noexcept {
    for (std::size_t i = 0; i < rightPlaceAt.size(); ++i) {
        if (rightPlaceAt[i] != static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}

// Gives one step at a time and must be asked again after each. Only Waiting and AtObject give a
// command; other states return 0, so a running movement can finish.
TAutoDecision AutoDecide(MoverState state, bool carrying, int place,
                         std::span<const int> rightPlaceAt) noexcept {
    const int n = static_cast<int>(rightPlaceAt.size());
    if (place < 0 || place >= n) {
        return {};
    }
    const int here = rightPlaceAt[static_cast<std::size_t>(place)];
    const auto towards = [place](int target) {
        return target == place ? cmReach : (target < place ? cmPrevious : cmNext);
    };
    if (state == MoverState::Waiting) {
        if (carrying) {
            // While carrying, the entry at `place` is read as the carried object's, so the carrier
            // heads for that object's right place and reaches once it is there.
            return {towards(here), false};
        }
        // Empty-handed, it serves the lowest wrong place first. For {1, 2, 0} at place 0, the
        // object belonging at 0 stands at 2, so the answer is cmNext, and cmReach once place is 2.
        for (int i = 0; i < n; ++i) {
            if (rightPlaceAt[static_cast<std::size_t>(i)] != i) {
                const auto it = std::find(rightPlaceAt.begin(), rightPlaceAt.end(), i);
                if (it == rightPlaceAt.end()) {
                    return {};
                }
                return {towards(static_cast<int>(it - rightPlaceAt.begin())), false};
            }
        }
        return {0, true};
    }
    if (state == MoverState::AtObject) {
        // A right object is put down if still carried, then left alone; a wrong one is taken, then
        // lifted away.
        return {here == place ? (carrying ? cmReach : cmWithdraw)
                              : (carrying ? cmWithdraw : cmReach),
                false};
    }
    return {};
}

int ErrorFeedbackId(int errors) noexcept {
    switch (errors) {
    case 1:
        return 3;
    case 2:
        return 2;
    // The third error lands here, as does any count other than 1 or 2.
    default:
        return 4;
    }
}

std::vector<int> ClearingHeights(std::span<const int> heights, int room) {
    std::vector<int> result(heights.begin(), heights.end());
    if (result.size() < 2 || room <= 0) {
        return result;
    }
    std::vector<int> sorted = result;
    // Only the two largest values are needed, and sorting a copy leaves `result` in the objects'
    // order.
    std::partial_sort(sorted.begin(), sorted.begin() + 2, sorted.end(), std::greater<>());
    const long long tallestTwo = static_cast<long long>(sorted[0]) + sorted[1];
    if (tallestTwo <= room) {
        return result;
    }
    for (int& h : result) {
        // Rounding down keeps the two tallest within room: 300, 200 and 100 with room 400 become
        // 240, 160 and 80. The product is taken in long long so it cannot overflow int.
        h = static_cast<int>(static_cast<long long>(h) * room / tallestTwo);
    }
    return result;
}

} // namespace pelzo
