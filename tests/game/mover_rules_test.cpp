/*
 * Checks the rules that decide a mover's shuffles, layouts, input, commands and automatic play,
 * and the order in which list lines are drawn, all without pictures, sound or clock. A start order
 * gives the place of each object, while AutoDecide and IsSolved want the right place of the object
 * at each place; ArrangementOf turns the first into the second. TLogicalMover closes the loop
 * between AutoDecide and DecideCommand, so that whole solutions can be played. Random draws come
 * from one shared source, which a test must seed first or replace through RandomGuard.
 */
#include "game/movers/MoverRules.h"
#include "game/session/TListOrder.h"

#include "base/Random.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

// Always gives the same number: the worst case for any draw-until-different loop.
class TConstantRandom final : public TRandomSource {
public:
    explicit TConstantRandom(std::uint32_t value) : m_value(value) {}
    std::uint32_t Next15() override { return m_value; }

private:
    std::uint32_t m_value;
};

class RandomGuard {
public:
    // Keeps only a pointer's worth of setup: the source must outlive the guard, so it is declared
    // first and destroyed last. The destructor clears the source even when a failed ASSERT leaves
    // the test early.
    explicit RandomGuard(TRandomSource* source) { SetRandomSource(source); }
    ~RandomGuard() { SetRandomSource(nullptr); }
    // A copy would clear the source when it died, while the first guard was still meant to hold
    // it.
    RandomGuard(const RandomGuard&) = delete;
    RandomGuard& operator=(const RandomGuard&) = delete;
};

// rightPlaceAt of the arrangement a start order makes.
std::vector<int> ArrangementOf(const std::array<int, kMaxObjects>& order, int count) {
    std::vector<int> at(static_cast<std::size_t>(count), -1);
    for (int i = 0; i < count; ++i) {
        // For the order {1, 2, 0}, object 0 goes to place 1, object 1 to place 2 and object 2 to
        // place 0, which gives {2, 0, 1}. at() throws on a place outside the count, including an
        // unused -1, instead of writing past the vector. A place named twice leaves another at -1,
        // which the permutation check in the shuffle test then finds.
        at.at(static_cast<std::size_t>(order[static_cast<std::size_t>(i)])) = i;
    }
    return at;
}

TEST(Shuffle, GivesDerangementsAndUnusedEntriesStayEmpty) {
    for (int count = 2; count <= kMaxObjects; ++count) {
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            SeedRandom(seed);
            const auto order = ShuffleOrder(count, false);
            SCOPED_TRACE(testing::Message() << count << " objects, seed " << seed);
            const std::vector<int> at = ArrangementOf(order, count);
            // With three iterators only the first count numbers of the list are compared, so one
            // list of six serves each size.
            EXPECT_TRUE(std::is_permutation(at.begin(), at.end(),
                                            std::vector<int>{0, 1, 2, 3, 4, 5}.begin()));
            // A derangement: no object may start in its own place, or part of the exercise would
            // be solved from the beginning.
            for (int i = 0; i < count; ++i) {
                EXPECT_NE(order[static_cast<std::size_t>(i)], i);
            }
            for (int i = count; i < kMaxObjects; ++i) {
                EXPECT_EQ(order[static_cast<std::size_t>(i)], -1);
            }
        }
    }
}

TEST(Shuffle, ReachesEveryDerangement) {
    std::set<std::array<int, kMaxObjects>> seen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        // The whole array is the key, and its two unused entries are -1 in each draw, so they add
        // no variants. Fewer than nine results would mean an order that cannot come up, more would
        // mean one that leaves an object in place.
        seen.insert(ShuffleOrder(4, false));
    }
    EXPECT_EQ(seen.size(), 9u); // the derangements of four objects
}

TEST(Shuffle, KeepEndsFixesBothEndsFromFourObjects) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        // With three objects, fixed ends would leave only the middle one, which then could not
        // move. So the wish to keep the ends is ignored here and all three must be displaced.
        const auto three = ShuffleOrder(3, true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(three[static_cast<std::size_t>(i)], i) << "seed " << seed;
        }
        const auto four = ShuffleOrder(4, true);
        // Fixed ends leave two inner objects, and swapping them is the only way to displace both,
        // so the result does not depend on the seed.
        EXPECT_EQ(four, (std::array<int, kMaxObjects>{0, 2, 1, 3, -1, -1})) << "seed " << seed;
        const auto six = ShuffleOrder(6, true);
        EXPECT_EQ(six[0], 0);
        EXPECT_EQ(six[5], 5);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NE(six[static_cast<std::size_t>(i)], i) << "seed " << seed;
        }
    }
}

TEST(Shuffle, EndsEvenWithASourceThatAlwaysGivesTheSameNumber) {
    // The values 0 and 32767 are the lowest and highest 15-bit draws. A shuffle that drew again
    // until the result was a derangement would hang on them; it has to end and still keep the
    // rules.
    for (const std::uint32_t value : {0u, 32767u}) {
        TConstantRandom source(value);
        RandomGuard guard(&source);
        for (int count = 2; count <= kMaxObjects; ++count) {
            for (const bool keepEnds : {false, true}) {
                const auto order = ShuffleOrder(count, keepEnds);
                // The ends stay put only from four objects on; below that the flag must make no
                // difference.
                const bool ends = keepEnds && count > 3;
                for (int i = 0; i < count; ++i) {
                    const bool isEnd = i == 0 || i == count - 1;
                    if (ends && isEnd) {
                        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
                    } else {
                        EXPECT_NE(order[static_cast<std::size_t>(i)], i);
                    }
                }
            }
        }
    }
}

TEST(Layout, RowSpreadsObjectsWithEqualGapsAboveTheBottomEdge) {
    const std::vector<TSize> equal{{100, 80}, {100, 80}, {100, 80}, {100, 80}};
    // The row runs from column 30 to just before 769. Four widths of 100 leave 739 - 400 = 339
    // columns, or 113 for each of three gaps: 30, 243, 456, 669. The top is 600 - 1 - 10 - 80 =
    // 509.
    EXPECT_EQ(RowLayout(equal, 800, 600),
              (std::vector<TPoint>{{30, 509}, {243, 509}, {456, 509}, {669, 509}}));
    const std::vector<TSize> mixed{{50, 40}, {150, 60}, {100, 80}};
    // Widths of 300 leave 439 columns for two gaps, which become 219 and 220. Tops differ with the
    // heights, since it is the bottoms that line up.
    EXPECT_EQ(RowLayout(mixed, 800, 600), (std::vector<TPoint>{{30, 549}, {299, 529}, {669, 509}}));

    const std::vector<std::vector<TSize>> sets{
        {{37, 10}, {91, 10}, {64, 10}, {12, 10}, {99, 10}, {45, 10}},
        {{120, 10}, {7, 10}},
        {{99, 10}, {98, 10}, {97, 10}, {96, 10}, {95, 10}}};
    // Free space that does not divide evenly must be spread: six objects 348 wide leave 391
    // columns for five gaps, so gaps of 78 and 79. Piling the remainder up in one gap would break
    // the first check, dropping it would move the right edge.
    for (const auto& sizes : sets) {
        const std::vector<TPoint> homes = RowLayout(sizes, 800, 600);
        std::vector<int> gaps;
        for (std::size_t i = 1; i < sizes.size(); ++i) {
            gaps.push_back(homes[i].x - (homes[i - 1].x + sizes[i - 1].w));
        }
        const auto [lo, hi] = std::minmax_element(gaps.begin(), gaps.end());
        EXPECT_LE(*hi - *lo, 1);
        EXPECT_NEAR(homes.back().x + sizes.back().w, 800 - 31, 1);
    }
}

TEST(Layout, ColumnStartsAtRowFifteenRightOfTheCarrier) {
    const std::vector<TSize> sizes{{80, 100}, {60, 100}, {70, 100}};
    // The column stands 210 to the right of the carrier's width, here 50 + 210 = 260, whatever the
    // objects' own widths. The gaps of 119 and 120 rows show the same spreading of a remainder as
    // in the row.
    EXPECT_EQ(ColumnLayout(sizes, 50, 600),
              (std::vector<TPoint>{{260, 15}, {260, 234}, {260, 454}}));
    // One object has no gap to share the free rows among, and an empty list has no first object;
    // neither may lead to a division by the number of gaps.
    EXPECT_EQ(ColumnLayout(std::vector<TSize>{{10, 10}}, 0, 600), (std::vector<TPoint>{{210, 15}}));
    EXPECT_TRUE(ColumnLayout({}, 0, 600).empty());
}

TEST(Layout, DisplacedObjectEndsWhereTheCarriedOneBegan) {
    // Span of two neighbours: C 100 wide at 200, D 60 wide ending at 499.
    const int start = 200;
    const int end = 499;
    // While C is at its start, D is still at home: 499 - 60 + 1 = 440.
    EXPECT_EQ(DisplacedPosition(start, end, start, 100, 60), end - 60 + 1);
    // C has arrived at column 400, its right edge on the span's end, and D has taken over column
    // 200. C travels 200 columns and D 240, so D's path has to be scaled to C's.
    EXPECT_EQ(DisplacedPosition(start, end, end - 100 + 1, 100, 60), start);
    const int mid = DisplacedPosition(start, end, 300, 100, 60);
    EXPECT_GT(mid, start);
    EXPECT_LT(mid, end - 60 + 1);
    // C fills the whole span, so its path is 0 long and cannot be divided by. The answer is the
    // position after arrival.
    EXPECT_EQ(DisplacedPosition(0, 9, 0, 10, 1), 0); // no room to travel
}

// Fills sym and key alike, as for a key that types its own character; a case where they differ has
// to change key afterwards.
TEvent KeyEvent(int sym, std::uint32_t state = ksPressed) {
    TEvent e;
    e.keyState = state;
    e.sym = sym;
    e.key = sym;
    return e;
}

// Sets the channels in one event, as when several switches are closed at once.
TEvent ChannelEvent(std::initializer_list<int> channels) {
    TEvent e;
    for (const int c : channels) {
        e.SetChannel(c, 0);
    }
    return e;
}

TEST(Input, KeysAndDirectSwitchesMapToTheLayoutsCommands) {
    struct Case {
        const char* what;
        TEvent event;
        InputMode mode;
        std::vector<int> row;
        std::vector<int> column;
    };
    const Case cases[] = {
        {"up", KeyEvent(key::Up), InputMode::Keys, {cmWithdraw}, {cmPrevious}},
        {"down", KeyEvent(key::Down), InputMode::Keys, {cmReach}, {cmNext}},
        {"right", KeyEvent(key::Right), InputMode::Keys, {cmNext}, {cmReach}},
        {"left repeat",
         KeyEvent(key::Left, ksRepeat | ksHeld),
         InputMode::Keys,
         {cmPrevious},
         {cmWithdraw}},
        {"left held only", KeyEvent(key::Left, ksHeld), InputMode::Keys, {}, {}},
        {"left released", KeyEvent(key::Left, ksReleased), InputMode::Keys, {}, {}},
        {"other key", KeyEvent('a'), InputMode::Keys, {}, {}},
        {"channel 5", ChannelEvent({5}), InputMode::Direct, {cmPrevious}, {cmWithdraw}},
        {"channel 3", ChannelEvent({3}), InputMode::Direct, {cmNext}, {cmReach}},
        {"channel 2", ChannelEvent({2}), InputMode::Direct, {cmWithdraw}, {cmPrevious}},
        {"channel 4", ChannelEvent({4}), InputMode::Direct, {cmReach}, {cmNext}},
        {"channels 5 and 3", ChannelEvent({3, 5}), InputMode::Direct, {cmPrevious}, {cmWithdraw}},
        {"channel 3 not direct", ChannelEvent({3}), InputMode::Keys, {}, {}},
        {"channel 3 scanning", ChannelEvent({3}), InputMode::Scanning, {}, {}},
    };
    // Each event is tried in both layouts, where the same direction means different things: right
    // is the next object in a row but a reach in a column. Presses and repeats act, while held or
    // released alone does not. Channels 5 and 3 together give one command, that of 5, whatever
    // order they were set in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InputCommands(c.event, MoverLayout::Row, c.mode, 0), c.row);
        EXPECT_EQ(InputCommands(c.event, MoverLayout::Column, c.mode, 0), c.column);
    }
    // A key and a channel in one event do not exclude each other: both commands come out, the
    // key's first. It also shows that the arrow keys still work in direct mode.
    TEvent both = KeyEvent(key::Right);
    both.SetChannel(4, 0);
    EXPECT_EQ(InputCommands(both, MoverLayout::Row, InputMode::Direct, 0),
              (std::vector<int>{cmNext, cmReach}));
}

TEST(Input, ScanningTakesTheCommandOfTheMarkersPosition) {
    // Position by position the two lists name the same directions as the arrow keys: right, up,
    // down, left, then the declaration. That is why one list of marker pictures fits both layouts.
    const int row[] = {cmNext, cmWithdraw, cmReach, cmPrevious, cmArrangementDone};
    const int column[] = {cmReach, cmPrevious, cmNext, cmWithdraw, cmArrangementDone};
    const int pictures[] = {1, 2, 3, 0, 4};
    for (int p = 0; p < kScanPositions; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(InputCommands(ChannelEvent({0}), MoverLayout::Row, InputMode::Scanning, p),
                  std::vector<int>{row[p]});
        EXPECT_EQ(InputCommands(ChannelEvent({0}), MoverLayout::Column, InputMode::Scanning, p),
                  std::vector<int>{column[p]});
        // Only channel 0 chooses the command under the marker; channel 1 must not carry anything
        // out.
        EXPECT_TRUE(
            InputCommands(ChannelEvent({1}), MoverLayout::Row, InputMode::Scanning, p).empty());
        EXPECT_EQ(ScanMarkerPicture(p), pictures[p]);
    }
}

TEST(Input, ScanPositionsThatWouldLeaveThePlacesAreSkipped) {
    struct Case {
        MoverLayout layout;
        int position, place, expected;
    };
    // There are four places, so 3 is the last. Next at the last place and previous at the first
    // lead nowhere, and the marker goes one position further: in a row at place 3, position 0
    // becomes 1. A reach stays possible at each end, so position 2 in a row is kept at place 3.
    const Case cases[] = {
        {MoverLayout::Row, 0, 3, 1},    {MoverLayout::Row, 0, 2, 0},
        {MoverLayout::Row, 3, 0, 4},    {MoverLayout::Row, 3, 1, 3},
        {MoverLayout::Row, 2, 3, 2},    {MoverLayout::Column, 2, 3, 3},
        {MoverLayout::Column, 2, 2, 2}, {MoverLayout::Column, 1, 0, 2},
        {MoverLayout::Column, 0, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdjustScanPosition(c.layout, c.position, c.place, 4), c.expected)
            << "position " << c.position << " at place " << c.place;
    }
}

TEST(Input, CheckInputDependsOnTheDevice) {
    TEvent enter = KeyEvent(key::Return);
    EXPECT_TRUE(IsCheckInput(enter, InputMode::Keys));
    // Enter must be recognised by sym, because key may be 0 for it.
    TEvent enterWithoutCharacter = KeyEvent(key::Return);
    enterWithoutCharacter.key = 0; // as the event layer reports a key that types nothing
    EXPECT_TRUE(IsCheckInput(enterWithoutCharacter, InputMode::Keys));
    // A repeat does not count, so holding Enter down declares the arrangement once.
    EXPECT_FALSE(IsCheckInput(KeyEvent(key::Return, ksRepeat), InputMode::Keys));
    EXPECT_FALSE(IsCheckInput(enter, InputMode::Direct));
    EXPECT_FALSE(IsCheckInput(enter, InputMode::Scanning));
    EXPECT_TRUE(IsCheckInput(ChannelEvent({0}), InputMode::Direct));
    // When scanning, channel 0 declares only through the marker's last position, not as a check
    // input of its own.
    EXPECT_FALSE(IsCheckInput(ChannelEvent({0}), InputMode::Scanning));
    EXPECT_FALSE(IsCheckInput(ChannelEvent({0}), InputMode::Keys));
    // The second argument matters only when the first is true; without the first, the keys are
    // used even if the second is set.
    EXPECT_EQ(InputModeOf(false, true), InputMode::Keys);
    EXPECT_EQ(InputModeOf(true, true), InputMode::Direct);
    EXPECT_EQ(InputModeOf(true, false), InputMode::Scanning);
}

TEST(Commands, TableOfStatesAndCommands) {
    using S = MoverState;
    using K = TCommandAction::Kind;
    const TCommandAction none{};
    const TCommandAction instruction{K::Instruction};
    // Built as the second state means that nothing is pending, so an action with a follow-up must
    // name another state there. The play loop further down relies on this too.
    const auto enter = [](S s, S p = S::Built) { return TCommandAction{K::Enter, s, p}; };
    struct Case {
        int command;
        S state;
        bool carrying;
        bool autoPlay;
        int place;
        TCommandAction expected;
    };
    // A carrier that is down has to withdraw before it moves, so next at the object gives
    // Withdrawing with MovingNext pending; at the last place only the withdrawal is left. An
    // opposite move replaces the one under way, the same move again does nothing. In automatic
    // play a reach that comes during a move or turn is dropped without the instruction a child
    // would hear. Declaring while carrying or moving only rearms the check.
    const Case cases[] = {
        {cmNext, S::Waiting, false, false, 1, enter(S::MovingNext)},
        {cmNext, S::Waiting, true, false, 3, none}, // last place
        {cmNext, S::MovingPrevious, false, false, 1, enter(S::MovingNext)},
        {cmNext, S::MovingNext, false, false, 1, none},
        {cmNext, S::AtObject, false, false, 2, enter(S::Withdrawing, S::MovingNext)},
        {cmNext, S::AtObject, false, false, 3, enter(S::Withdrawing)},
        {cmNext, S::Wrong, false, false, 1, instruction},
        {cmNext, S::Reaching, false, false, 1, none},
        {cmPrevious, S::Waiting, false, false, 0, none}, // first place
        {cmPrevious, S::Waiting, false, false, 2, enter(S::MovingPrevious)},
        {cmPrevious, S::MovingNext, true, false, 2, enter(S::MovingPrevious)},
        {cmPrevious, S::AtObject, true, false, 1, enter(S::Withdrawing, S::MovingPrevious)},
        {cmPrevious, S::AtObject, true, false, 0, enter(S::Withdrawing)},
        {cmPrevious, S::Wrong, false, false, 1, instruction},
        {cmReach, S::Waiting, false, false, 0, enter(S::Reaching)},
        {cmReach, S::Withdrawing, false, false, 0, enter(S::Reaching)},
        {cmReach, S::AtObject, true, false, 0, enter(S::Reaching)},
        {cmReach, S::Reaching, false, false, 0, none},
        {cmReach, S::MovingNext, false, false, 0, instruction},
        {cmReach, S::Wrong, false, false, 0, instruction},
        {cmReach, S::Waiting, false, true, 0, enter(S::Reaching)},
        {cmReach, S::Withdrawing, true, true, 0, enter(S::Reaching)},
        {cmReach, S::MovingPrevious, false, true, 0, none},
        {cmReach, S::TurningLeft, false, true, 0, none},
        {cmWithdraw, S::Waiting, false, false, 0, enter(S::Withdrawing)},
        {cmWithdraw, S::Reaching, false, false, 0, enter(S::Withdrawing)},
        {cmWithdraw, S::AtObject, false, false, 0, enter(S::Withdrawing)},
        {cmWithdraw, S::Withdrawing, false, false, 0, none},
        {cmWithdraw, S::Taken, false, false, 0, instruction},
        {cmArrangementDone, S::Waiting, false, false, 0, {K::Declare}},
        {cmArrangementDone, S::AtObject, false, false, 0, {K::Declare}},
        {cmArrangementDone, S::Waiting, true, false, 0, {K::Rearm}},
        {cmArrangementDone, S::MovingNext, false, false, 0, {K::Rearm}},
        {cmArrangementDone, S::Waiting, false, true, 0, none},
        {cmExerciseOver, S::Waiting, false, false, 0, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << " in state "
                                        << static_cast<int>(c.state) << " at place " << c.place);
        EXPECT_EQ(DecideCommand(c.command, c.state, c.carrying, c.autoPlay, c.place, 4),
                  c.expected);
    }
}

// The mover's logic without its animations: every move arrives at once.
struct TLogicalMover {
    // The right place of the object standing at each place, in the form AutoDecide and IsSolved
    // take.
    std::vector<int> at;
    MoverState state = MoverState::Waiting;
    int place = 0;
    bool carrying = false;

    void Enter(MoverState s) {
        switch (s) {
        case MoverState::MovingPrevious:
        case MoverState::MovingNext: {
            // Not checked against the ends: Enter relies on DecideCommand refusing a move that
            // would leave the places.
            const int to = place + (s == MoverState::MovingNext ? 1 : -1);
            if (carrying) {
                // The carried object changes places with its neighbour before place moves on, so
                // at[place] is still the carried one afterwards. From {2, 0, 1} at place 0, a move
                // to the next gives {0, 2, 1} with place 1.
                std::swap(at[static_cast<std::size_t>(place)], at[static_cast<std::size_t>(to)]);
            }
            place = to;
            state = MoverState::Waiting;
            break;
        }
        case MoverState::Reaching:
            // One reach serves both ways: it takes the object when nothing is carried and puts it
            // down otherwise. Withdrawing leaves carrying as it is.
            carrying = !carrying;
            state = MoverState::AtObject;
            break;
        case MoverState::Withdrawing:
            state = MoverState::Waiting;
            break;
        default:
            state = s;
        }
    }
};

TEST(AutoPlay, ReachesTheSolutionFromEveryStartAndThenReportsAllRight) {
    for (int count = 2; count <= kMaxObjects; ++count) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            TLogicalMover m;
            m.at = ArrangementOf(ShuffleOrder(count, seed % 2 == 0), count);
            // The carrier starts at the object that belongs in the first place. Even seeds keep
            // the ends, so from four objects on that is place 0 itself, already right.
            m.place = static_cast<int>(std::find(m.at.begin(), m.at.end(), 0) - m.at.begin());
            SCOPED_TRACE(testing::Message() << count << " objects, seed " << seed);
            int decisions = 0;
            for (; decisions < 200; ++decisions) {
                const TAutoDecision d = AutoDecide(m.state, m.carrying, m.place, m.at);
                if (d.allRight) {
                    break;
                }
                ASSERT_NE(d.command, 0);
                const TCommandAction a =
                    DecideCommand(d.command, m.state, m.carrying, true, m.place, count);
                // In each state that automatic play can get into, its own command must be
                // accepted. A refused one would leave the state as it was and the same decision
                // would come again without end.
                ASSERT_EQ(a.kind, TCommandAction::Kind::Enter);
                m.Enter(a.state);
                // The withdrawal has to be finished first, then the pending move follows, just as
                // the action orders them.
                if (a.pending != MoverState::Built) {
                    m.Enter(a.pending);
                }
            }
            // Leaving the loop at 200 means that play went round in circles; allRight has to break
            // it earlier.
            EXPECT_LT(decisions, 200);
            EXPECT_TRUE(IsSolved(m.at));
            EXPECT_FALSE(m.carrying);
        }
    }
}

TEST(AutoPlay, DecisionsAtTheObject) {
    const std::vector<int> at{1, 0, 2};
    // The object at place 2 belongs there, so a carried one is put down. At place 0 stands the
    // object for place 1, so when carried it is lifted again and taken further.
    EXPECT_EQ(AutoDecide(MoverState::AtObject, true, 2, at).command, cmReach);
    EXPECT_EQ(AutoDecide(MoverState::AtObject, true, 0, at).command, cmWithdraw);
    // Without a load the choice turns round: an object that is right is left alone, a wrong one is
    // taken.
    EXPECT_EQ(AutoDecide(MoverState::AtObject, false, 2, at).command, cmWithdraw);
    EXPECT_EQ(AutoDecide(MoverState::AtObject, false, 0, at).command, cmReach);
    // A move under way gets no decision; 0 means that there is no command yet.
    EXPECT_EQ(AutoDecide(MoverState::MovingNext, false, 0, at).command, 0);
    // The object at place 0 is wrong as well, yet the carrier goes on to place 1, where the object
    // for place 0 stands. From place 2 it comes back to it.
    EXPECT_EQ(AutoDecide(MoverState::Waiting, false, 0, at).command, cmNext);
    EXPECT_EQ(AutoDecide(MoverState::Waiting, false, 1, at).command, cmReach);
    EXPECT_EQ(AutoDecide(MoverState::Waiting, false, 2, at).command, cmPrevious);
}

TEST(Checks, SolvedAndErrorSounds) {
    EXPECT_TRUE(IsSolved(std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(IsSolved(std::vector<int>{0, 2, 1}));
    EXPECT_EQ(ErrorFeedbackId(1), 3);
    EXPECT_EQ(ErrorFeedbackId(2), 2);
    EXPECT_EQ(ErrorFeedbackId(3), 4);
}

TEST(MoverRules, TheTwoTallestShrinkTogetherOnlyWhenTheyWouldTouch) {
    struct Case {
        std::vector<int> heights;
        int room;
        std::vector<int> expected;
    };
    // The sum of the two tallest decides: 248 + 247 = 495 fits in 499. With 299 + 299 = 598, each
    // height is scaled by 499 / 598, the small one too, and rounded down: 249 + 249 = 498 stays
    // within the room.
    const std::vector<Case> cases{
        {{248, 247, 100}, 499, {248, 247, 100}}, // fits: unchanged
        {{299, 299, 150}, 499, {249, 249, 125}}, // all by 499 / 598
        {{100, 400}, 250, {50, 200}},            // proportions kept
        {{600}, 100, {600}},                     // one object is never carried over another
        {{}, 100, {}},
    };
    for (const Case& c : cases) {
        const std::vector<int> got = ClearingHeights(c.heights, c.room);
        EXPECT_EQ(got, c.expected) << c.room;
        if (got.size() >= 2) {
            std::vector<int> sorted = got;
            // Sorting through reverse iterators puts the tallest first, so the first two entries
            // are the pair that has to pass each other.
            std::sort(sorted.rbegin(), sorted.rend());
            EXPECT_LE(sorted[0] + sorted[1], std::max(c.room, c.heights[0] + c.heights[1]));
        }
    }
}

TEST(ListOrder, FirstHalfFirstThenTheRestEachLineOnce) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        TListOrder order;
        order.Reset(5);
        std::vector<int> taken;
        for (int played = 0; played < 5; ++played) {
            const std::optional<int> line = order.Take(played);
            // An empty result must stop the test here, since reading its value below would be
            // undefined.
            ASSERT_TRUE(line);
            taken.push_back(*line);
        }
        EXPECT_FALSE(order.Take(5));
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EXPECT_TRUE(
            std::is_permutation(taken.begin(), taken.begin() + 2, std::vector<int>{0, 1}.begin()));
        EXPECT_TRUE(
            std::is_permutation(taken.begin() + 2, taken.end(), std::vector<int>{2, 3, 4}.begin()));
    }
}

TEST(ListOrder, OneLineAndLongLists) {
    TListOrder one;
    // Half of one line is none, so the first draw must already come from the second part.
    one.Reset(1);
    EXPECT_EQ(one.Take(0), 0);
    // The count of played lines is still 0, yet nothing is left: the list ends by what was drawn,
    // not by what was played.
    EXPECT_FALSE(one.Take(0));

    TListOrder none;
    none.Reset(0);
    EXPECT_FALSE(none.Take(0));

    SeedRandom(7);
    TListOrder longList;
    longList.Reset(250);
    std::set<int> seen;
    for (int played = 0; played < 250; ++played) {
        const std::optional<int> line = longList.Take(played);
        ASSERT_TRUE(line);
        EXPECT_EQ(*line < 125, played < 125) << "draw " << played;
        seen.insert(*line);
    }
    EXPECT_EQ(seen.size(), 250u);
    EXPECT_EQ(longList.FreeCount(), 0);
}

TEST(ListOrder, SkippedLinesNeverHangAndEndTheList) {
    // Every exercise unreadable: nothing is ever played, yet every line is
    // drawn exactly once and then the list ends.
    for (const std::uint32_t value : {0u, 32767u}) {
        TConstantRandom source(value);
        RandomGuard guard(&source);
        TListOrder order;
        order.Reset(4);
        std::vector<int> taken;
        // The argument stays at 0, so the step into the second half has to come from the first one
        // being used up. The loop ends at the first empty result.
        while (const std::optional<int> line = order.Take(0)) {
            taken.push_back(*line);
            // Stops a list that hands out lines again, which would otherwise keep this loop
            // running for ever.
            ASSERT_LE(taken.size(), 4u);
        }
        EXPECT_TRUE(
            std::is_permutation(taken.begin(), taken.begin() + 2, std::vector<int>{0, 1}.begin()));
        EXPECT_EQ(taken.size(), 4u);
    }
}

} // namespace
} // namespace pelzo
