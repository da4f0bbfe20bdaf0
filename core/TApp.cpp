/*
 * Brings the program up in one constructor, handles events as the root context and draws at the
 * end of a loop turn. The start-up steps lean on one another: the archive and the configuration
 * come before the string table, and the table before the window, whose title it holds. TUndo
 * members clear global registrations as the members are destroyed in reverse, so a registration is
 * gone before its object. Once running, the loop calls HandleEvent, which updates the mouse and
 * queues the quit command, and later EndTurn, which draws the pointer, flushes and presents.
 */
#include "core/TApp.h"

#include "base/FileAccess.h"
#include "base/Language.h"
#include "base/Random.h"
#include "base/Shapes.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/FatalError.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "core/TEventPoller.h"
#include "core/TMouse.h"
#include "core/TSdlDisplay.h"
#include "core/TeacherNotices.h"
#include "core/WindowIcon.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pelzo {

namespace {

TApp* g_app = nullptr;

// Fixed English text, because it is also needed before and while the string table loads, when
// GetText has no table to read.
constexpr const char* kCantLoadResources = "Can't load resources:";

// How long the program runs before a requested screenshot is taken.
constexpr std::uint32_t kScreenshotDelay = 700;

} // namespace

TApp* Application() {
    return g_app;
}

TApp::TApp(std::string appId, std::string archivePath, std::string stringTablePath,
           AudioStarter startAudio)
    : m_appId(std::move(appId)), m_archivePath(std::move(archivePath)),
      m_stringTablePath(std::move(stringTablePath)) {
    // Set before the first step, so Application() already answers during start-up. Accessors such
    // as Screen() dereference their member and may be used only after the step that fills it.
    g_app = this;
    // 1. The user folder becomes the working directory; the data folder is
    //    the user folder when it is writable.
    OpenFolders();
    // 2. Resource archive.
    OpenArchive();
    // 3, 4. The configuration comes first here: its LANGUAGE key chooses
    //    the string table.
    m_config = TConfig::Read();
    // Must come before SDL starts: the error texts and the window title below are read from this
    // table.
    LoadStringTable();
    // 5. The multimedia layer.
    Uint32 flags = SDL_INIT_VIDEO | SDL_INIT_TIMER;
    if (m_config.audio) {
        flags |= SDL_INIT_AUDIO;
    }
    if (m_config.joystick) {
        flags |= SDL_INIT_JOYSTICK;
    }
    m_sdl = std::make_unique<TSdlLibrary>(flags);
    if (!m_sdl->Running()) {
        FatalError(GetText(1, 1), SDL_GetError());
    }
    // 6. Window and screen.
    OpenDisplay();
    // 7. Audio device.
    if (startAudio) {
        // A starter is called even with audio switched off, so it can set up what needs no device.
        // A null result is then accepted; it is fatal only when the configuration asks for audio.
        m_audio = startAudio(m_config);
    } else if (m_config.audio) {
        auto device = std::make_unique<TAudioDevice>();
        // A device that failed to open is dropped here, which leaves m_audio null for the check
        // below.
        if (device->Open()) {
            m_audio = std::move(device);
        }
    }
    if (m_config.audio && !m_audio) {
        FatalError(GetText(1, 2), SDL_GetError());
    }
    // 8. Random seed.
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    // 9. Typed characters arrive as text input.
    SDL_StartTextInput();
    m_textInput = TUndo([] { SDL_StopTextInput(); });
    // 10. Window title.
    m_display->SetTitle(GetText(0, 1));
    // 11 .. 15.
    SetPalette();
    SetWindowIcon();
    LoadPointer();
    LoadDefaultFont();
    // The input state starts afresh; the pointer then starts at the centre.
    EventPoller().Reset();
    CreateMouse();
    // 16. An empty command queue; the loops draw through this object.
    ClearCommands();
    SetFrameStep(this);
    // Declared after the mouse, screen and display, so it runs before they go and no loop can call
    // EndTurn on a half-destroyed object.
    m_loopInstalled = TUndo([] {
        SetFrameStep(nullptr);
        ClearCommands();
    });
    if (const char* shot = std::getenv("PELZO_SCREENSHOT"); shot != nullptr && *shot != '\0') {
        m_screenshotPath = shot;
        // Asked at tick 1000, this gives 1700. EndTurn tests for strictly more than 0 ms past it,
        // so the picture is taken at 1701 at the earliest.
        m_screenshotAt = Ticks() + kScreenshotDelay;
    }
}

TApp::~TApp() {
    // The inner chain goes first; the members then shut down in reverse
    // order of their start-up.
    SetInner(*this, nullptr);
    // Contexts may have queued commands while leaving; these have no receiver any more.
    ClearCommands();
    if (m_screen) {
        // The last picture of the program is a black screen.
        m_screen->ResetClip();
        m_screen->Clear(0);
        m_screen->Flush();
        if (m_display) {
            m_display->Present();
        }
    }
    // Cleared only after the contexts have left, so their Leave can still use Application(). The
    // undo actions of the members run later, when it is already null.
    g_app = nullptr;
}

void TApp::OpenFolders() {
    if (!EnterUserDir()) {
        FatalError("Can't use the user folder:", UserDirName().string());
    }
    m_dataDir = DataDir();
    // A folder that cannot be written (a read-only mount, wrong permissions)
    // is said now, naming it, rather than each save failing later. The child
    // can still play, so the program goes on.
    const fs::path user = UserDir();
    if (!CanCreateFilesIn(user)) {
        PostTeacherNotice({4, 28, user.string()},
                          "cannot write in the user folder " + user.string() +
                              ": exercises, lists and settings made now will not be kept");
    }
    if (!CanCreateFilesIn(m_dataDir)) {
        PostTeacherNotice({4, 27, m_dataDir.string()},
                          "cannot write in the data folder " + m_dataDir.string() +
                              ": profiles and results will not be kept");
    }
}

void TApp::OpenArchive() {
    m_archive = TJoinFile::Load(m_archivePath);
    if (!m_archive) {
        FatalError(kCantLoadResources, m_archivePath);
    }
    // The registration borrows the pointer while m_archive keeps ownership, so the undo must stay
    // declared after m_archive.
    SetMainArchive(m_archive.get());
    m_archiveInstalled = TUndo([] { SetMainArchive(nullptr); });
}

void TApp::LoadStringTable() {
    std::unique_ptr<TStringTable> table;
    if (!m_stringTablePath.empty()) {
        // A plain file name lives in the folder of the chosen language.
        if (m_stringTablePath.find('\\') == std::string::npos) {
            // The resolved path replaces the plain name, so StringTablePath() and the error below
            // give the file really used. A path that contains a backslash is taken as it is.
            m_stringTablePath = LanguagePath(ChooseLanguage(m_config.language), m_stringTablePath);
        }
        table = TStringTable::FromFile(m_stringTablePath);
        if (!table) {
            FatalError(kCantLoadResources, m_stringTablePath);
        }
    } else {
        const auto bytes = m_archive->ReadEntry(1, 0);
        // A missing entry and unusable bytes both leave the table null and share one fatal error.
        if (bytes) {
            table = TStringTable::FromBytes(*bytes);
        }
        if (!table) {
            FatalError(kCantLoadResources, m_archivePath);
        }
    }
    SetStringTable(std::move(table));
    m_stringTableInstalled = TUndo([] { SetStringTable(nullptr); });
}

void TApp::OpenDisplay() {
    m_display =
        TSdlDisplay::Open(kWidth, kHeight, m_config.fullScreen, GetText(0, 1), m_config.renderer);
    if (!m_display) {
        FatalError("Couldn't set video mode:", SDL_GetError());
    }
    m_screen = TScreen::Create(kWidth, kHeight);
    if (!m_screen) {
        FatalError("Couldn't set video mode:", SDL_GetError());
    }
    // The screen only borrows the display as its sink. The undo detaches both links while screen
    // and display still exist, which their member order guarantees.
    m_screen->SetSink(m_display.get());
    SetActiveScreen(m_screen.get());
    m_screenInstalled = TUndo([this] {
        SetActiveScreen(nullptr);
        m_screen->SetSink(nullptr);
    });
}

void TApp::SetPalette() {
    if (const auto bytes = m_archive->ReadEntry(2, 0)) {
        // Three bytes make one colour: 768 bytes fill all 256 entries, while 100 bytes fill 33 and
        // the odd byte is ignored. Entries not filled stay black, and surplus data is cut off at
        // the array's size.
        const std::size_t count = std::min<std::size_t>(bytes->size() / 3, m_palette.size());
        for (std::size_t i = 0; i < count; ++i) {
            m_palette[i] = SDL_Color{(*bytes)[3 * i], (*bytes)[3 * i + 1], (*bytes)[3 * i + 2], 0};
        }
    }
    m_screen->SetPalette(m_palette);
    m_paletteCleared = TUndo([this] {
        m_palette.fill(SDL_Color{0, 0, 0, 0});
        m_screen->SetPalette(m_palette);
    });
}

void TApp::SetWindowIcon() {
    const auto bytes = m_archive->ReadEntry(3, 0);
    if (!bytes) {
        return; // the window keeps the system's icon
    }
    TIconResult made = MakeWindowIcon(*bytes);
    // An absent icon is allowed, but one that is present and cannot be converted stops the
    // program.
    if (!made.icon) {
        FatalError(GetText(1, 3), made.error);
    }
    m_icon = std::move(made.icon);
    m_display->SetIcon(*m_icon);
}

void TApp::LoadPointer() {
    m_pointerShape = LoadShape(*m_archive, 4, 0, kPointerKey);
    if (!m_pointerShape) {
        FatalError(GetText(1, 4), "App Default Cursor");
    }
    // The system cursor is hidden because EndTurn draws the program's own pointer.
    SDL_ShowCursor(SDL_DISABLE);
}

void TApp::LoadDefaultFont() {
    if (const auto file = FindForRead("fonts\\menu.ttf")) {
        // The designed size 16 becomes 20 on this screen (16 * 5 / 4). If the file is missing or
        // does not load, the bitmap font in the archive is tried before giving up.
        m_font = TFont::OpenTrueType(file->string(), ScaleLen(16));
    }
    if (!m_font) {
        if (const auto bytes = m_archive->ReadEntry(5, 0)) {
            m_font = TFont::FromBitmapBytes(*bytes);
        }
    }
    if (!m_font) {
        FatalError(GetText(1, 5), "App Default Font");
    }
    m_screen->SetFont(m_font.get());
}

void TApp::CreateMouse() {
    // The mouse borrows the screen and the pointer shape; both are declared before it and so
    // outlive it.
    m_mouse = std::make_unique<TMouse>(*m_screen, m_pointerShape.get());
    SetActiveMouse(m_mouse.get());
    EventPoller().SetMouse(m_mouse.get());
    EventPoller().SetWindow(m_display->Window());
    EventPoller().SetWindowMapping(m_display.get());
    m_mouseInstalled = TUndo([] {
        EventPoller().SetMouse(nullptr);
        EventPoller().SetWindow(nullptr);
        EventPoller().SetWindowMapping(nullptr);
        SetActiveMouse(nullptr);
    });
    WarpPointer(kWidth / 2, kHeight / 2);
}

void TApp::HandleEvent(TEvent& event) {
    switch (event.sdl.type) {
    case SDL_KEYDOWN: {
        const bool alt = event.ModifierHeld(mods::Alt);
        const bool ctrl = event.ModifierHeld(mods::Ctrl);
        // Exactly one of Alt and Ctrl must be held: Alt+F4 and Ctrl+Q quit, while plain F4 and
        // Ctrl+Alt+F4 do not. Quitting goes through the command queue, and a queued command keeps
        // the loop from waiting for input.
        if ((event.sym == key::F4 || event.sym == 'q') && alt != ctrl) {
            PostCommand(cmQuit);
        }
        break;
    }
    case SDL_QUIT:
        PostCommand(cmQuit);
        break;
    case SDL_WINDOWEVENT:
        switch (event.sdl.detail) {
        case SDL_WINDOWEVENT_ENTER:
            EventPoller().SetReentered();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // This changes the pointer's shown state, so the next EndTurn sees a difference and
            // redraws without it.
            m_mouse->SetInside(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window shows the whole picture anew (and its bars).
            m_display->Repaint();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    // Outside the switch, since movement is a field of the record and is applied whatever the
    // event type.
    if (event.moved != 0) {
        m_mouse->MoveTo(event.x, event.y);
    }
}

void TApp::EndTurn() {
    const PointerState pointer{m_mouse->X(), m_mouse->Y(), m_mouse->Shape(),
                               m_mouse->Inside() && m_mouse->Visible()};
    // Nothing is drawn only if all four conditions hold. A pending screenshot must prevent the
    // early return, or an idle program would never reach the Elapsed() call below, which also asks
    // the loop to wake in time.
    if (pointer == m_drawnPointer && !m_screen->IsDirty() && !m_display->Pending() &&
        m_screenshotPath.empty()) {
        return;
    }
    m_drawnPointer = pointer;
    // The pointer goes on before the flush and the background comes back after it, so the pointer
    // is shown without staying in the screen's own picture.
    m_mouse->Show();
    m_screen->Flush();
    m_mouse->FlushPointer();
    m_mouse->RestoreBackground();
    if (!m_screenshotPath.empty() && Elapsed(m_screenshotAt, 0)) {
        if (!m_display->SaveWindowPng(m_screenshotPath)) {
            std::fprintf(stderr, "Could not save the screenshot %s: %s\n", m_screenshotPath.c_str(),
                         SDL_GetError());
        }
        // Cleared whether or not saving worked, so there is one attempt, and idle turns can be
        // skipped again until the quit command arrives.
        m_screenshotPath.clear();
        PostCommand(cmQuit);
    }
    m_display->Present();
}

} // namespace pelzo
