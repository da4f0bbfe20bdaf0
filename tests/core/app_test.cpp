/*
 * Runs the real application against a temporary program folder, SDL events pushed by the test and
 * a clock that does not follow real time. RunningApp sets this up: folder, harness, application,
 * then a one-colour page as the inner context, with the start-up events worked off. The tests push
 * events, run a limited number of loop turns and look at the screen, the pointer or a log. The
 * application registers itself, its screen and its pointer process-wide, so one RunningApp has to
 * end before the next begins.
 */
#include "base/TStringTable.h"
#include "core/KeyCodes.h"
#include "core/MainLoop.h"
#include "core/TApp.h"
#include "core/TMouse.h"
#include "core/TSdlDisplay.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"
#include "tests/core/LoopHarness.h"
#include "tests/core/ProgramFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace pelzo {
namespace {

using test::LoopHarness;
using test::ProgramFixture;

// A page of one colour with a text on it, the application's first screen here.
class TPageContext final : public TContext {
public:
    static constexpr int kColour = 21; // blue, no red

    explicit TPageContext(TScreen& screen) : m_screen(&screen) {}
    // Draws only on entry, so later changes on the screen come from the application itself, such
    // as the pointer.
    void Enter() override {
        m_screen->Clear(kColour);
        m_screen->SetColour(15);
        DrawText(*m_screen, 400, 300, GetText(0, 1));
    }

private:
    TScreen* m_screen;
};

// The application with a page, on a fake clock.
struct RunningApp {
    explicit RunningApp(const test::FixtureOptions& options = {}) : fixture(options) {
        // Created in the body, when the folder, the environment variables and the fake clock are
        // all in place.
        app = std::make_unique<TApp>("PELZO2", "resource.bin", "pelzo.str");
        SetInner(*app, std::make_unique<TPageContext>(app->Screen()));
        (void)LoopHarness::Settle(*app);
    }
    // Ends the application while SDL, the clock and the folders still exist.
    ~RunningApp() { app.reset(); }

    // Order matters: members are built from top to bottom and destroyed from bottom to top, so the
    // application comes last.
    ProgramFixture fixture;
    LoopHarness harness;
    std::unique_ptr<TApp> app;
};

TEST(App, StartsWithEveryProcessWideObject) {
    RunningApp running;
    TApp& app = *running.app;
    EXPECT_EQ(Application(), &app);
    EXPECT_EQ(ActiveScreen(), &app.Screen());
    EXPECT_EQ(ActiveMouse(), &app.Mouse());
    EXPECT_EQ(app.Screen().Font(), &app.DefaultFont());
    EXPECT_TRUE(app.DefaultFont().IsBitmap()); // no fonts/menu.ttf in the fixture
    EXPECT_FALSE(app.Config().fullScreen);
    EXPECT_EQ(app.StringTablePath(), "en\\pelzo.str");
    EXPECT_STREQ(GetText(0, 1), "pelzo en");
    EXPECT_STREQ(SDL_GetWindowTitle(app.Display().Window()), "pelzo en");
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    // The pointer starts at the centre of the screen.
    EXPECT_EQ(app.Mouse().X(), 400);
    EXPECT_EQ(app.Mouse().Y(), 300);
    // Start-up makes the user folder the current one. The canonical form resolves links in the
    // temporary path, which current_path() may report already resolved.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(running.fixture.Home()));
}

TEST(App, ShutdownRemovesEveryProcessWideObject) {
    { RunningApp running; }
    // The inner braces have ended the application by now, and each global accessor must be back to
    // null.
    EXPECT_EQ(Application(), nullptr);
    EXPECT_EQ(ActiveScreen(), nullptr);
    EXPECT_EQ(ActiveMouse(), nullptr);
    EXPECT_EQ(StringTable(), nullptr);
}

TEST(App, QuitKeysAndWindowClose) {
    struct Case {
        const char* name;
        SDL_Keycode sym;
        Uint16 mod;
        bool quits;
    };
    // Alt or Ctrl, from either side of the keyboard, quits with F4 or Q, but the two held together
    // do not. Shift makes no difference.
    const Case cases[] = {
        {"Alt+F4", SDLK_F4, KMOD_LALT, true},
        {"AltGr+F4", SDLK_F4, KMOD_RALT, true},
        {"Ctrl+F4", SDLK_F4, KMOD_LCTRL, true},
        {"Ctrl+Q", SDLK_q, KMOD_RCTRL, true},
        {"Alt+Q", SDLK_q, KMOD_LALT, true},
        {"Alt+Ctrl+F4", SDLK_F4, KMOD_LALT | KMOD_LCTRL, false},
        {"Alt+Ctrl+Q", SDLK_q, KMOD_LALT | KMOD_RCTRL, false},
        {"F4", SDLK_F4, 0, false},
        {"Q", SDLK_q, 0, false},
        {"Alt+W", SDLK_w, KMOD_LALT, false},
        {"Shift+Alt+F4", SDLK_F4, KMOD_LALT | KMOD_LSHIFT, true},
    };
    for (const Case& c : cases) {
        // A fresh application for each row, because a quitting row ends its loop.
        RunningApp running;
        LoopHarness::Key(true, c.sym, c.mod);
        const int turns = LoopHarness::RunTurns(*running.app, 10);
        // RunTurns returns the number of the turn that ended the loop, or 10 if none did, so a
        // quit has to take effect before the tenth turn.
        EXPECT_EQ(turns < 10, c.quits) << c.name;
    }
    RunningApp running;
    LoopHarness::Quit();
    EXPECT_LT(LoopHarness::RunTurns(*running.app, 10), 10);
}

TEST(App, QuitRunsInOrder) {
    // Declared outside the block because the context still writes to it from its destructor.
    std::string log;
    {
        RunningApp running;
        SetInner(*running.app, std::make_unique<test::LogContext>("menu", log));
        LoopHarness::Key(true, SDLK_F4, KMOD_LALT);
        RunMainLoop(*running.app);
        log += "loop ended;";
    }
    // The quit record reaches the inner context, which leaves with the loop
    // and is deleted with the application.
    EXPECT_EQ(log, "enter menu;menu cmd 1;leave menu;loop ended;delete menu;");
}

TEST(App, PointerIsDrawnOnTheDisplayButNeverLeftOnTheScreen) {
    RunningApp running;
    TApp& app = *running.app;
    TScreen& screen = app.Screen();
    (void)LoopHarness::RunTurns(app, 2);
    // This point lies 2 right of and 10 below the pointer at its starting place, and 7 right and
    // 10 below after the motion.
    const std::uint32_t under = screen.ReadPixel(402, 310);
    LoopHarness::Motion(395, 300);
    (void)LoopHarness::RunTurns(app, 2);
    // Between turns the surface holds the page, not the pointer.
    EXPECT_EQ(screen.ReadPixel(402, 310), under);
    EXPECT_FALSE(screen.IsDirty());
    EXPECT_EQ(app.Mouse().X(), 395);
    // The restored area is shown at the next turn.
    EXPECT_FALSE(app.Mouse().OwnDirty().IsEmpty());
    // Drawing the pointer for a test shot changes exactly its area.
    app.Mouse().Show();
    // One right and two down from the pointer's position falls on the white inside of the arrow.
    EXPECT_NE(screen.ReadPixel(396, 302), under);
    // Takes the pointer off again, so the screen is left with the page alone.
    app.Mouse().RestoreBackground();
}

TEST(App, PointerHidesOutsideTheWindowUntilTheFirstMotionBack) {
    RunningApp running;
    TApp& app = *running.app;
    LoopHarness::Window(SDL_WINDOWEVENT_LEAVE);
    (void)LoopHarness::RunTurns(app, 1);
    EXPECT_FALSE(app.Mouse().Inside());
    LoopHarness::Window(SDL_WINDOWEVENT_ENTER);
    (void)LoopHarness::RunTurns(app, 3);
    EXPECT_FALSE(app.Mouse().Inside());
    // Entering the window tells no position; the motion event brings one, and with it the pointer
    // returns.
    LoopHarness::Motion(100, 100);
    (void)LoopHarness::RunTurns(app, 1);
    EXPECT_TRUE(app.Mouse().Inside());
    EXPECT_EQ(app.Mouse().X(), 100);
}

TEST(App, ScreenSavesAsPng) {
    RunningApp running;
    (void)LoopHarness::RunTurns(*running.app, 3);
    const auto file = running.fixture.Data() / "page.png";
    ASSERT_TRUE(running.app->Screen().SavePng(file.string()));
    SurfacePtr saved(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->w, 800);
    EXPECT_EQ(saved->h, 600);
    // The saved picture is the page: its corner has the page colour.
    SDL_Color corner{};
    SDL_LockSurface(saved.get());
    Uint32 pixel = 0;
    // Copies only the bytes one pixel has, into a zeroed word, so a PNG loaded with 3 or 4 bytes
    // per pixel works alike.
    std::memcpy(&pixel, saved->pixels, saved->format->BytesPerPixel);
    SDL_UnlockSurface(saved.get());
    SDL_GetRGB(pixel, saved->format, &corner.r, &corner.g, &corner.b);
    EXPECT_EQ(corner.b, 255);
    EXPECT_LT(corner.r, 8);
}

TEST(App, TrueTypeMenuFontIsPreferred) {
    const std::filesystem::path ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(ttf)) {
        GTEST_SKIP() << "no DejaVu font installed";
    }
    // RunningApp would start the application at once, but the font has to be in the shipped folder
    // before TApp is constructed, so the parts are set up by hand in the same order.
    ProgramFixture fixture;
    std::filesystem::create_directories(fixture.Shipped() / "fonts");
    std::filesystem::copy_file(ttf, fixture.Shipped() / "fonts" / "menu.ttf");
    LoopHarness harness;
    TApp app("PELZO2", "resource.bin", "pelzo.str");
    EXPECT_FALSE(app.DefaultFont().IsBitmap());
    // Point size ScaleLen(16) = 20.
    EXPECT_GT(app.DefaultFont().LineHeight(), 18);
}

} // namespace
} // namespace pelzo
