#include "core/CommandQueue.h"
#include "core/KeyCodes.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "tests/core/LoopHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace pelzo {
namespace {

using test::LoopHarness;

TEST(TEvent, RecordLayoutAndClearedState) {
    TEvent record;
    record.key = 5;
    record.Clear();
    EXPECT_EQ(record.key, 0);
    EXPECT_EQ(record.reserved1, -1);
    EXPECT_EQ(record.reserved2, -1);
    record.SetChannel(5, 2);
    EXPECT_EQ(record.device, 1U << 17);
    EXPECT_TRUE(record.ChannelReleased(5));
    EXPECT_FALSE(record.ChannelPressed(5));
    EXPECT_FALSE(record.ChannelReleased(6));
}

TEST(PollEvent, FirstRecordReportsMovedAndAnEmptyQueueGivesNoEvent) {
    LoopHarness harness;
    const TEvent first = LoopHarness::Poll();
    EXPECT_EQ(first.moved, 1);
    EXPECT_EQ(first.sdl.type, 0U);
    EXPECT_EQ(first.reserved1, -1);
    const TEvent second = LoopHarness::Poll();
    EXPECT_EQ(second.moved, 0);
    LoopHarness::Motion(10, 20);
    const TEvent third = LoopHarness::Poll();
    EXPECT_EQ(third.moved, 1);
    EXPECT_EQ(third.x, 10);
    EXPECT_EQ(third.y, 20);
    // Motion is absorbed: it never takes a record's one layer event.
    EXPECT_EQ(third.sdl.type, 0U);
}

TEST(PollEvent, HeldKeyRepeatsAfter200msThenEvery50ms) {
    LoopHarness harness;
    LoopHarness::Key(true, SDLK_a, 0, "a");
    const TEvent press = LoopHarness::Poll();
    EXPECT_EQ(press.keyState, ksPressed);
    EXPECT_EQ(press.key, 'a');
    EXPECT_EQ(press.sym, 'a');

    // Each step is one poll 10 ms after the previous one.
    std::vector<std::uint32_t> states;
    std::vector<std::uint32_t> repeatTimes;
    for (std::uint32_t t = 10; t <= 400; t += 10) {
        harness.Clock().Advance(10);
        const TEvent record = LoopHarness::Poll();
        EXPECT_EQ(record.key, 'a');
        states.push_back(record.keyState);
        if (record.keyState & ksRepeat) {
            repeatTimes.push_back(t);
        }
    }
    EXPECT_EQ(states.front(), ksHeld);
    // More than 200 ms: first tick at 210, then strictly more than 50 ms later.
    EXPECT_EQ(repeatTimes, (std::vector<std::uint32_t>{210, 270, 330, 390}));
    for (std::uint32_t s : states) {
        EXPECT_TRUE(s == ksHeld || s == (ksHeld | ksRepeat));
    }
}

TEST(PollEvent, SecondKeyTakesOverAndAnyReleaseEndsTheRepeat) {
    LoopHarness harness;
    LoopHarness::Key(true, SDLK_a);
    (void)LoopHarness::Poll();
    LoopHarness::Key(true, SDLK_b);
    const TEvent second = LoopHarness::Poll();
    EXPECT_EQ(second.keyState, ksPressed);
    EXPECT_EQ(second.sym, 'b');
    EXPECT_EQ(LoopHarness::Poll().sym, 'b');
    LoopHarness::Key(false, SDLK_a);
    const TEvent release = LoopHarness::Poll();
    EXPECT_EQ(release.keyState, ksReleased);
    EXPECT_EQ(release.sym, 'a');
    harness.Clock().Advance(500);
    EXPECT_EQ(LoopHarness::Poll().keyState, 0U);
}

TEST(PollEvent, TypedTextJoinsOnlyThePressItFollows) {
    LoopHarness harness;
    LoopHarness::Key(true, SDLK_e, KMOD_LSHIFT, "\xC3\x88"); // È from a layout
    const TEvent press = LoopHarness::Poll();
    EXPECT_EQ(press.key, 0xC8);
    EXPECT_EQ(press.sym, 'e');
    EXPECT_EQ(press.mods, mods::LShift);
    // The text event was taken with the press; the next record has no event.
    EXPECT_EQ(LoopHarness::Poll().sdl.type, 0U);

    // A press without text keeps its own number even when a later press has text.
    LoopHarness::Key(true, SDLK_q, KMOD_LCTRL);
    LoopHarness::Key(false, SDLK_q, KMOD_LCTRL);
    LoopHarness::Key(true, SDLK_x, 0, "x");
    const TEvent ctrlQ = LoopHarness::Poll();
    EXPECT_EQ(ctrlQ.key, 'q');
    EXPECT_EQ(ctrlQ.mods, mods::LCtrl);
    (void)LoopHarness::Poll();
    EXPECT_EQ(LoopHarness::Poll().key, 'x');

    // Characters outside ISO 8859-1 give none: the key number stands.
    LoopHarness::Key(true, SDLK_e, 0, "\xE2\x82\xAC");
    EXPECT_EQ(LoopHarness::Poll().key, 'e');
}

TEST(PollEvent, TextWithoutAPressOfItsOwnIsTypedOnce) {
    LoopHarness harness;
    const auto text = [](const char* utf8) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        std::strncpy(typed.text.text, utf8, sizeof(typed.text.text) - 1);
        SDL_PushEvent(&typed);
    };
    // A character the keyboard map lacks comes as text alone (an input
    // tool's "e" with a grave accent): it is a press, never held.
    LoopHarness::Key(true, SDLK_a, 0, "a");
    EXPECT_EQ(LoopHarness::Poll().key, 'a');
    LoopHarness::Key(false, SDLK_a);
    (void)LoopHarness::Poll();
    text("\xC3\xA8");
    const TEvent accent = LoopHarness::Poll();
    EXPECT_EQ(accent.keyState, ksPressed);
    EXPECT_EQ(accent.key, 0xE8);
    EXPECT_EQ(accent.sym, 0);
    EXPECT_EQ(LoopHarness::Poll().keyState, 0U);

    // An input method's late text after a press that typed its character
    // already is not typed twice.
    LoopHarness::Key(true, SDLK_b);
    EXPECT_EQ(LoopHarness::Poll().key, 'b');
    LoopHarness::Key(false, SDLK_b);
    text("b");
    (void)LoopHarness::Poll();
    EXPECT_EQ(LoopHarness::Poll().sdl.type, 0U);

    // Nothing for control characters, several characters or one outside
    // ISO 8859-1.
    for (const char* other : {"\x7F", "ab", "\xE2\x82\xAC"}) {
        text(other);
        EXPECT_EQ(LoopHarness::Poll().sdl.type, 0U) << other;
    }
}

TEST(PollEvent, KeypadWithoutTextFollowsNumLock) {
    LoopHarness harness;
    LoopHarness::Key(true, SDLK_KP_7);
    EXPECT_EQ(LoopHarness::Poll().key, key::Home);
    LoopHarness::Key(true, SDLK_KP_5);
    EXPECT_EQ(LoopHarness::Poll().key, key::Kp0 + 5);
    LoopHarness::Key(false, SDLK_KP_7, KMOD_NUM);
    const TEvent release = LoopHarness::Poll();
    EXPECT_EQ(release.key, '7');
    EXPECT_EQ(release.mods & mods::Num, mods::Num);
}

TEST(PollEvent, LayerKeyRepeatsAreIgnored) {
    LoopHarness harness;
    LoopHarness::Key(true, SDLK_a, 0, "a");
    (void)LoopHarness::Poll();
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_a;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    const TEvent record = LoopHarness::Poll();
    EXPECT_EQ(record.sdl.type, 0U);
    EXPECT_EQ(record.keyState, ksHeld);
}

TEST(PollEvent, DoubleClickWithin250ms) {
    struct Case {
        std::uint32_t gap;
        bool doubleClick;
    };
    const Case cases[] = {{200, true}, {250, true}, {251, false}, {300, false}};
    for (const Case& c : cases) {
        LoopHarness harness;
        LoopHarness::Button(true, SDL_BUTTON_LEFT);
        const TEvent first = LoopHarness::Poll();
        EXPECT_EQ(first.buttons, mbLeftPressed | mbLeftHeld);
        LoopHarness::Button(false, SDL_BUTTON_LEFT);
        EXPECT_EQ(LoopHarness::Poll().buttons, static_cast<std::uint32_t>(mbLeftReleased));
        harness.Clock().Advance(c.gap);
        LoopHarness::Button(true, SDL_BUTTON_LEFT);
        const TEvent second = LoopHarness::Poll();
        EXPECT_TRUE(second.Has(mbLeftPressed));
        EXPECT_EQ(second.Has(mbLeftDouble), c.doubleClick) << "gap " << c.gap;
    }
}

TEST(PollEvent, HeldRightButtonRepeatsLikeKeys) {
    LoopHarness harness;
    LoopHarness::Button(true, SDL_BUTTON_RIGHT);
    const TEvent press = LoopHarness::Poll();
    EXPECT_TRUE(press.Has(mbRightPressed));
    EXPECT_TRUE(press.Has(mbRightHeld));
    EXPECT_FALSE(press.Has(mbRightDouble));
    harness.Clock().Advance(200);
    EXPECT_FALSE(LoopHarness::Poll().Has(mbRightRepeat));
    harness.Clock().Advance(1);
    EXPECT_TRUE(LoopHarness::Poll().Has(mbRightRepeat));
    harness.Clock().Advance(50);
    EXPECT_FALSE(LoopHarness::Poll().Has(mbRightRepeat));
    harness.Clock().Advance(1);
    EXPECT_TRUE(LoopHarness::Poll().Has(mbRightRepeat));
    // The middle button is ignored.
    LoopHarness::Button(true, SDL_BUTTON_MIDDLE);
    EXPECT_EQ(LoopHarness::Poll().buttons, static_cast<std::uint32_t>(mbRightHeld));
}

TEST(PollEvent, FirstClickAfterStartIsNeverADoubleClick) {
    LoopHarness harness;
    harness.Clock().Advance(0);
    LoopHarness::Button(true, SDL_BUTTON_LEFT);
    EXPECT_FALSE(LoopHarness::Poll().Has(mbLeftDouble));
}

TEST(PollEvent, ATapIsALeftClickWhereTheFingerTouched) {
    LoopHarness harness;
    (void)LoopHarness::Poll();
    // Without a window mapping a touch spans the 800 x 600 screen.
    LoopHarness::Finger(SDL_FINGERDOWN, 7, 0.25F, 0.5F);
    const TEvent down = LoopHarness::Poll();
    EXPECT_EQ(down.sdl.type, static_cast<std::uint32_t>(SDL_MOUSEBUTTONDOWN));
    EXPECT_EQ(down.sdl.detail, static_cast<std::uint32_t>(SDL_BUTTON_LEFT));
    EXPECT_EQ(down.sdl.x, 200);
    EXPECT_EQ(down.sdl.y, 300);
    EXPECT_EQ(down.buttons, mbLeftPressed | mbLeftHeld);
    // The pointer jumps to the finger: no hover is needed first.
    EXPECT_EQ(down.moved, 1);
    EXPECT_EQ(down.x, 200);
    EXPECT_EQ(down.y, 300);
    // Sliding moves the pointer without a record of its own; lifting
    // releases the button where the finger left the screen.
    LoopHarness::Finger(SDL_FINGERMOTION, 7, 0.5F, 0.75F);
    LoopHarness::Finger(SDL_FINGERUP, 7, 0.5F, 0.75F);
    const TEvent up = LoopHarness::Poll();
    EXPECT_EQ(up.sdl.type, static_cast<std::uint32_t>(SDL_MOUSEBUTTONUP));
    EXPECT_EQ(up.sdl.x, 400);
    EXPECT_EQ(up.sdl.y, 450);
    EXPECT_EQ(up.buttons, static_cast<std::uint32_t>(mbLeftReleased));
    EXPECT_EQ(up.x, 400);
    EXPECT_EQ(up.y, 450);
    // Two taps in quick succession are a double click, as with a mouse.
    harness.Clock().Advance(100);
    LoopHarness::Finger(SDL_FINGERDOWN, 8, 0.5F, 0.75F);
    EXPECT_TRUE(LoopHarness::Poll().Has(mbLeftDouble));
}

TEST(PollEvent, OnlyTheFirstFingerOnTheScreenClicks) {
    LoopHarness harness;
    (void)LoopHarness::Poll();
    LoopHarness::Finger(SDL_FINGERDOWN, 1, 0.1F, 0.1F);
    EXPECT_TRUE(LoopHarness::Poll().Has(mbLeftPressed));
    // A second finger (a palm, a neighbour's hand) neither clicks nor moves
    // the pointer, and its lifting releases nothing.
    LoopHarness::Finger(SDL_FINGERDOWN, 2, 0.9F, 0.9F);
    LoopHarness::Finger(SDL_FINGERMOTION, 2, 0.8F, 0.8F);
    LoopHarness::Finger(SDL_FINGERUP, 2, 0.8F, 0.8F);
    const TEvent others = LoopHarness::Poll();
    EXPECT_EQ(others.sdl.type, 0U);
    EXPECT_EQ(others.buttons, static_cast<std::uint32_t>(mbLeftHeld));
    EXPECT_EQ(others.x, 80);
    EXPECT_EQ(others.y, 60);
    LoopHarness::Finger(SDL_FINGERUP, 1, 0.1F, 0.1F);
    EXPECT_TRUE(LoopHarness::Poll().Has(mbLeftReleased));
    // Once the first has gone, the next finger down is the one that clicks.
    LoopHarness::Finger(SDL_FINGERDOWN, 2, 0.5F, 0.5F);
    const TEvent next = LoopHarness::Poll();
    EXPECT_TRUE(next.Has(mbLeftPressed));
    EXPECT_EQ(next.sdl.x, 400);
}

TEST(PollEvent, PostedCommandsArriveOnePerRecordInOrder) {
    LoopHarness harness;
    PostCommand(7);
    PostCommand(8);
    LoopHarness::Key(true, SDLK_a);
    const TEvent first = LoopHarness::Poll();
    EXPECT_EQ(first.command, 7);
    EXPECT_EQ(first.keyState, ksPressed); // a layer event and a command share a record
    EXPECT_EQ(LoopHarness::Poll().command, 8);
    EXPECT_EQ(LoopHarness::Poll().command, 0);
}

TEST(PollEvent, BurstOfEventsIsSpreadOverRecords) {
    LoopHarness harness;
    LoopHarness::Key(true, SDLK_a);
    LoopHarness::Key(false, SDLK_a);
    LoopHarness::Quit();
    EXPECT_EQ(LoopHarness::Poll().sdl.type, static_cast<std::uint32_t>(SDL_KEYDOWN));
    EXPECT_EQ(LoopHarness::Poll().sdl.type, static_cast<std::uint32_t>(SDL_KEYUP));
    EXPECT_EQ(LoopHarness::Poll().sdl.type, static_cast<std::uint32_t>(SDL_QUIT));
}

TEST(ProgramClock, PausedTimeDoesNotCount) {
    LoopHarness harness;
    const std::uint32_t t = Ticks();
    PauseClock();
    PauseClock(); // nested pauses are not counted
    harness.Clock().Advance(5000);
    EXPECT_EQ(Ticks(), t);
    EXPECT_FALSE(Elapsed(t, 1000));
    ResumeClock();
    ResumeClock();
    EXPECT_EQ(Ticks(), t);
    harness.Clock().Advance(1000);
    EXPECT_FALSE(Elapsed(t, 1000)); // strictly more than
    harness.Clock().Advance(1);
    EXPECT_TRUE(Elapsed(t, 1000));
}

} // namespace
} // namespace pelzo
