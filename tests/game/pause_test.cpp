// The pause and the leave-the-game question, run modally over a game screen
// by the real application object: what answers them, that time and the
// effect sounds stand still while they are up, and what they leave behind.

#include "game/session/TPauseContext.h"
#include "game/session/TWantExitContext.h"

#include "base/Shapes.h"
#include "base/TJoinFile.h"
#include "core/MainLoop.h"
#include "core/TApp.h"
#include "core/TClock.h"
#include "core/TMouse.h"
#include "core/TSdlDisplay.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "sound/TSoundSystem.h"
#include "tests/core/LoopHarness.h"
#include "tests/core/ProgramFixture.h"

#include "FrameFolders.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

// Keeps the sound system alive for the application, as the program does.
class TSoundService final : public TRunningService {
public:
    explicit TSoundService(std::unique_ptr<TSoundSystem> sound) : m_sound(std::move(sound)) {}

private:
    std::unique_ptr<TSoundSystem> m_sound;
};

// A mono 16-bit WAV of `ms` milliseconds of a quiet square wave.
std::vector<std::uint8_t> Wav(int ms) {
    const std::uint32_t rate = 11025;
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(ms) / 1000;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + samples * 2);
    const auto text = [&bytes](const char* s) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(s[i]));
        }
    };
    const auto put = [&bytes](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    text("RIFF");
    put(36 + samples * 2, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    text("data");
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        put((i / 20) % 2 != 0 ? 0x0400U : 0xFC00U, 2);
    }
    return bytes;
}

// Runs the frame step of the application after the test's own look at each
// turn of the modal loop.
class TScript final : public TFrameStep {
public:
    explicit TScript(TApp& app) : m_app(&app) { SetFrameStep(this); }
    ~TScript() override { SetFrameStep(m_app); }
    TScript(const TScript&) = delete;
    TScript& operator=(const TScript&) = delete;

    void EndTurn() override {
        ++turns;
        if (onTurn) {
            onTurn(turns);
        }
        m_app->EndTurn();
        if (afterDrawing) {
            afterDrawing(turns);
        }
        if (turns == kGiveUp) {
            test::LoopHarness::Quit();
        }
    }

    static constexpr int kGiveUp = 200;
    int turns = 0;
    std::function<void(int)> onTurn;
    std::function<void(int)> afterDrawing;

private:
    TApp* m_app;
};

// Texts of the two questions as the program's string table gives them.
std::map<std::pair<int, int>, std::string> QuestionTexts() {
    auto texts = test::StandardTexts("en");
    texts[{0, 3}] = "~Y~es";
    texts[{0, 4}] = "~N~o";
    texts[{0, 5}] = "Do you really want to stop now?";
    texts[{0, 12}] = "Pause";
    return texts;
}

class Interruption : public testing::Test {
protected:
    void SetUp() override {
        test::ProgramFixture::WriteBytes(fixture.Shipped() / "en" / "pelzo.str",
                                         test::MakeStringTable(QuestionTexts()));
    }

    void StartApp() {
        app = std::make_unique<TApp>(
            "PELZO2", "resource.bin", "pelzo.str",
            [this](const TConfig&) -> std::unique_ptr<TRunningService> {
                SoundOptions options;
                options.clock = [] { return Ticks(); };
                auto started = TSoundSystem::Start(std::move(options));
                sound = started.get();
                return started ? std::make_unique<TSoundService>(std::move(started)) : nullptr;
            });
        (void)test::LoopHarness::Settle(*app);
    }
    void TearDown() override { app.reset(); }

    // The game's screen: a scene of coloured bands, the pointer hidden with
    // a picture of the game's own, a font and alignment of the game's.
    void GameScreen() {
        TScreen& screen = app->Screen();
        for (int band = 0; band < 8; ++band) {
            FillBox(screen, 0, band * 75, 799, band * 75 + 74,
                    static_cast<std::uint32_t>(5 + band));
        }
        HidePointer();
        gamePointer.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
        SetPointerShape(gamePointer.get());
        screen.SetFont(nullptr);
        screen.SetAlignment(HAlign::Right, VAlign::Top);
        const SDL_Surface& s = screen.Surface();
        const auto* p = static_cast<const std::uint8_t*>(s.pixels);
        before.assign(p, p + static_cast<std::size_t>(s.pitch * s.h));
    }
    [[nodiscard]] bool ScreenAsBefore() const {
        const SDL_Surface& s = app->Screen().Surface();
        return std::memcmp(s.pixels, before.data(), before.size()) == 0;
    }

    // Runs the context modally; `events` are queued at the first turn, and
    // the Pause key (or Esc for the question) ends a context they left open
    // at turn 20. The turn on which it ended.
    int Run(std::unique_ptr<TContext> context, const std::function<void()>& events,
            SDL_Keycode closer) {
        TScript script(*app);
        script.onTurn = [&](int turn) {
            if (turn == 1) {
                events();
            } else if (turn == 20) {
                test::LoopHarness::Key(true, closer);
                test::LoopHarness::Key(false, closer);
            }
            if (inside) {
                inside(turn);
            }
        };
        RunModal(*app, std::move(context));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return script.turns;
    }
    static std::function<void()> Press(SDL_Keycode key, const char* text = nullptr) {
        return [key, text] {
            test::LoopHarness::Key(true, key, 0, text);
            test::LoopHarness::Key(false, key);
        };
    }
    // The leave-the-game question writing into `answer`, or the pause.
    static std::unique_ptr<TContext> Interrupt(bool question, std::uint8_t* answer) {
        if (question) {
            return std::make_unique<TWantExitContext>(answer);
        }
        return std::make_unique<TPauseContext>();
    }
    static std::function<void()> Click(int x, int y) {
        return [x, y] {
            test::LoopHarness::Motion(x, y);
            test::LoopHarness::Button(true, SDL_BUTTON_LEFT, x, y);
            test::LoopHarness::Button(false, SDL_BUTTON_LEFT, x, y);
        };
    }

    test::ProgramFixture fixture;
    test::LoopHarness harness;
    std::unique_ptr<TApp> app;
    TSoundSystem* sound = nullptr;
    SurfacePtr gamePointer;
    std::vector<std::uint8_t> before;
    std::function<void(int)> inside;
};

// The pause ends on its button (Pause key, Enter, a click); the question on
// Yes or No (Enter on the focused one, their letters) or its close button
// (Esc), which leaves the flag as it was. Nothing else answers either.
TEST_F(Interruption, WhatAnswersThePauseAndTheQuestion) {
    StartApp();
    constexpr int kUntouched = 7;
    struct Case {
        const char* name;
        bool question;
        std::function<void()> events;
        bool ends;
        int answer;
    };
    // From No the focus goes round by the close button to Yes.
    const auto tabTabEnter = [] {
        Press(SDLK_TAB)();
        Press(SDLK_TAB)();
        Press(SDLK_RETURN)();
    };
    const Case cases[] = {
        {"pause: pause key", false, Press(SDLK_PAUSE), true, kUntouched},
        {"pause: enter", false, Press(SDLK_RETURN), true, kUntouched},
        {"pause: click on the button", false, Click(725, 562), true, kUntouched},
        {"pause: space", false, Press(SDLK_SPACE, " "), false, kUntouched},
        {"pause: letter", false, Press(SDLK_a, "a"), false, kUntouched},
        {"pause: escape", false, Press(SDLK_ESCAPE), false, kUntouched},
        {"pause: click beside the button", false, Click(400, 300), false, kUntouched},
        {"question: enter on no, focused first", true, Press(SDLK_RETURN), true, 0},
        {"question: y", true, Press(SDLK_y, "y"), true, 1},
        {"question: n", true, Press(SDLK_n, "n"), true, 0},
        {"question: tab, tab, enter on yes", true, tabTabEnter, true, 1},
        {"question: escape", true, Press(SDLK_ESCAPE), true, kUntouched},
        {"question: pause key", true, Press(SDLK_PAUSE), false, kUntouched},
        {"question: letter", true, Press(SDLK_a, "a"), false, kUntouched},
    };
    for (const Case& c : cases) {
        std::uint8_t answer = kUntouched;
        const int turns =
            Run(Interrupt(c.question, &answer), c.events, c.question ? SDLK_ESCAPE : SDLK_PAUSE);
        EXPECT_LT(turns, TScript::kGiveUp) << c.name;
        EXPECT_EQ(turns < 20, c.ends) << c.name << " ended on turn " << turns;
        EXPECT_EQ(answer, c.answer) << c.name;
    }
}

// While either is up the pointer shows the default picture, the program
// clock and the effect channel stand still (spoken feedback goes on, the
// pause also holds the music); afterwards everything is as the game left it.
TEST_F(Interruption, TimeAndSoundStandStillAndTheGameGetsItsScreenBack) {
    std::filesystem::create_directories(fixture.Home() / "music");
    fixture.WriteBytes(fixture.Home() / "music" / "tune.wav", Wav(3000));
    StartApp();
    ASSERT_NE(sound, nullptr);
    sound->LoadMusic("music\\tune.wav");
    ASSERT_TRUE(sound->HasMusic()) << Mix_GetError();
    auto effect = sound->LoadClip(Wav(3000), TSoundSystem::kEffectChannel);
    auto feedback = sound->LoadClip(Wav(3000), TSoundSystem::kFeedbackChannel);
    ASSERT_TRUE(effect && feedback);

    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "question");
        GameScreen();
        sound->PlayMusic();
        sound->PlayClip(*effect);
        sound->PlayClip(*feedback);
        const std::uint32_t start = Ticks();
        int looked = 0;
        inside = [&](int) {
            ++looked;
            EXPECT_EQ(Ticks(), start);
            EXPECT_TRUE(ActiveMouse()->Visible());
            EXPECT_EQ(ActiveMouse()->Shape(), app->DefaultPointer());
            EXPECT_EQ(Mix_Paused(TSoundSystem::kEffectChannel), 1);
            EXPECT_EQ(Mix_Paused(TSoundSystem::kFeedbackChannel), 0);
            EXPECT_EQ(Mix_PausedMusic() != 0, pause);
        };
        std::uint8_t answer = 0;
        const int turns = Run(Interrupt(!pause, &answer),
                              pause ? Press(SDLK_PAUSE) : Press(SDLK_n, "n"), SDLK_ESCAPE);
        inside = nullptr;
        EXPECT_LT(turns, 20);
        EXPECT_GT(looked, 0);
        // The clock runs again from where it stopped.
        harness.Clock().Advance(10);
        EXPECT_EQ(Ticks(), start + 10);
        EXPECT_FALSE(ActiveMouse()->Visible());
        EXPECT_EQ(ActiveMouse()->Shape(), gamePointer.get());
        EXPECT_EQ(app->Screen().Font(), nullptr);
        EXPECT_EQ(app->Screen().HAlignment(), HAlign::Right);
        EXPECT_EQ(app->Screen().VAlignment(), VAlign::Top);
        EXPECT_EQ(Mix_Paused(TSoundSystem::kEffectChannel), 0);
        EXPECT_FALSE(Mix_PausedMusic());
        EXPECT_TRUE(ScreenAsBefore());
        ShowPointer();
    }
    sound->DestroyClip(std::move(effect));
    sound->DestroyClip(std::move(feedback));
}

TEST_F(Interruption, APointerTheGameShowedStaysShown) {
    StartApp();
    ASSERT_TRUE(ActiveMouse()->Visible());
    Run(std::make_unique<TPauseContext>(), Press(SDLK_PAUSE), SDLK_PAUSE);
    EXPECT_TRUE(ActiveMouse()->Visible());
    HidePointer();
    HidePointer();
    Run(std::make_unique<TPauseContext>(), Press(SDLK_PAUSE), SDLK_PAUSE);
    EXPECT_FALSE(ActiveMouse()->Visible());
    // Both hide calls still count.
    ShowPointer();
    EXPECT_FALSE(ActiveMouse()->Visible());
    ShowPointer();
    EXPECT_TRUE(ActiveMouse()->Visible());
}

// Frames of the pause and of the question over the helicopter's scenery with
// the built program's fonts and texts, skipped when it has not been built.
// The PNG files go to PELZO_FRAMES_DIR when it is set.
TEST_F(Interruption, FramesOfThePauseAndTheQuestion) {
    const std::optional<std::string> program = test::BuiltProgramDir();
    if (!program) {
        GTEST_SKIP() << "no built program folder";
    }
    const test::EnvVar shipped("PELZO_PROGRAM_DIR", *program);
    StartApp();
    const test::TempFolder scratch;
    const std::filesystem::path frames = test::FramesDir(scratch.Path());

    SurfacePtr scenery = LoadShape(app->Archive(), 10, 31, kKeyOpaque);
    ASSERT_NE(scenery, nullptr);
    for (const bool pause : {true, false}) {
        app->Screen().PutImage(0, 0, *scenery);
        HidePointer();
        const std::string name = pause ? "pause.png" : "leave.png";
        TScript script(*app);
        script.afterDrawing = [&](int turn) {
            if (turn == 1) {
                EXPECT_TRUE(app->Display().SaveWindowPng((frames / name).string()));
                Press(pause ? SDLK_PAUSE : SDLK_ESCAPE)();
            }
        };
        std::uint8_t answer = 0;
        RunModal(*app, Interrupt(!pause, &answer));
        EXPECT_LT(script.turns, TScript::kGiveUp);
        ShowPointer();
    }
}

} // namespace
} // namespace pelzo
