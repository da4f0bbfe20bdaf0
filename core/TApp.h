#pragma once

// The application object: the root of the context chain and the owner of the
// process-wide resources. Constructing it performs the whole start-up (every
// failure is fatal); destroying it shuts everything down in reverse order,
// which the member order below gives by itself.

#include "base/SdlHandles.h"
#include "core/MainLoop.h"
#include "core/SdlLibraries.h"
#include "core/TConfig.h"
#include "core/TContext.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace pelzo {

class TFont;
class TJoinFile;
class TMouse;
class TScreen;
class TSdlDisplay;

class TApp final : public TContext, public TFrameStep {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    // The pointer picture's transparent pixel value.
    static constexpr std::uint32_t kPointerKey = 24;

    // Opens the audio device (when `open`, else only what works without one)
    // and keeps it until destroyed; null when the device could not be opened.
    using AudioStarter = std::function<std::unique_ptr<TRunningService>(const TConfig&)>;

    // An empty string table path takes the table from archive entry (1,0);
    // "pelzo.str" is looked up in the folder of the chosen language. Without
    // an audio starter the device is opened here and nothing more.
    TApp(std::string appId, std::string archivePath, std::string stringTablePath,
         AudioStarter startAudio = {});
    ~TApp() override;

    void HandleEvent(TEvent& event) override;
    // Pointer, flush and present: the drawing step of every loop turn.
    void EndTurn() override;

    [[nodiscard]] TScreen& Screen() const { return *m_screen; }
    [[nodiscard]] TJoinFile& Archive() const { return *m_archive; }
    [[nodiscard]] TMouse& Mouse() const { return *m_mouse; }
    [[nodiscard]] TSdlDisplay& Display() const { return *m_display; }
    [[nodiscard]] const TConfig& Config() const { return m_config; }
    [[nodiscard]] TFont& DefaultFont() const { return *m_font; }
    [[nodiscard]] SDL_Surface* DefaultPointer() const { return m_pointerShape.get(); }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return m_dataDir; }
    [[nodiscard]] const std::string& AppId() const { return m_appId; }
    [[nodiscard]] const std::string& StringTablePath() const { return m_stringTablePath; }

private:
    // Runs an undo action when destroyed: each process-wide registration sits
    // right after the member it registers, so it is undone before that member
    // goes.
    class TUndo final {
    public:
        TUndo() = default;
        explicit TUndo(std::function<void()> undo) : m_undo(std::move(undo)) {}
        TUndo(TUndo&&) = default;
        TUndo& operator=(TUndo&& other) noexcept {
            Run();
            m_undo = std::move(other.m_undo);
            other.m_undo = nullptr;
            return *this;
        }
        ~TUndo() { Run(); }

    private:
        void Run() {
            if (m_undo) {
                std::exchange(m_undo, nullptr)();
            }
        }
        std::function<void()> m_undo;
    };

    // The user folder becomes the working directory (fatal when it cannot be
    // made) and the data folder is chosen; a folder that cannot be written
    // gives the teacher a notice.
    void OpenFolders();
    void OpenArchive();
    void LoadStringTable();
    void OpenDisplay();
    void SetPalette();
    void SetWindowIcon();
    void LoadPointer();
    void LoadDefaultFont();
    void CreateMouse();

    std::string m_appId;
    std::string m_archivePath;
    std::string m_stringTablePath;
    std::filesystem::path m_dataDir;
    std::unique_ptr<TJoinFile> m_archive;
    TUndo m_archiveInstalled;
    TUndo m_stringTableInstalled;
    TConfig m_config;
    std::unique_ptr<TSdlLibrary> m_sdl;
    std::unique_ptr<TSdlDisplay> m_display;
    std::unique_ptr<TScreen> m_screen;
    TUndo m_screenInstalled;
    std::unique_ptr<TRunningService> m_audio;
    TUndo m_textInput;
    std::array<SDL_Color, 256> m_palette{};
    TUndo m_paletteCleared;
    SurfacePtr m_icon;
    SurfacePtr m_pointerShape;
    std::unique_ptr<TFont> m_font;
    std::unique_ptr<TMouse> m_mouse;
    TUndo m_mouseInstalled;
    TUndo m_loopInstalled;
    // Where and how the pointer was last drawn: an idle turn with nothing
    // drawn and the pointer unchanged leaves the display as it is.
    struct PointerState {
        int x = -1;
        int y = -1;
        SDL_Surface* shape = nullptr;
        bool shown = false;
        bool operator==(const PointerState&) const = default;
    };
    PointerState m_drawnPointer;
    // Debug aid: PELZO_SCREENSHOT names a PNG file the window is saved to
    // once the program has run for a moment; the program then quits.
    std::string m_screenshotPath;
    std::uint32_t m_screenshotAt = 0;
};

// The application object while it exists (null before and after).
[[nodiscard]] TApp* Application();

} // namespace pelzo
