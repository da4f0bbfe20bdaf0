/*
 * Fills a TProgramParts with the functions the entry function runs: folder tidying, profile
 * lookup, sound start-up, serial port settings and the two first contexts. Building the parts
 * starts no sound and opens no port; that work waits until the stored function is called. The menu
 * services are collected once and shared by both contexts, so the game's return to the menu offers
 * the same dialogs as the menu itself.
 */
#include "app/ProgramParts.h"

#include "base/FileAccess.h"
#include "core/Entry.h"
#include "core/SdlLibraries.h"
#include "core/TApp.h"
#include "core/TClock.h"
#include "devices/TSerialPort.h"
#include "editors/EditorMakers.h"
#include "gui/TDialog.h"
#include "help/HelpDialogs.h"
#include "menus/TMainMenuContext.h"
#include "menus/TProjectContext.h"
#include "sound/TSoundSystem.h"
#include "userdialogs/UserDialogs.h"
#include "users/CurrentProfile.h"
#include "users/InterruptedSaves.h"

#include <cstdio>
#include <memory>

namespace {

// Keeps the program's sound system running for the application's lifetime.
class TSoundService final : public pelzo::TRunningService {
public:
    explicit TSoundService(std::unique_ptr<pelzo::TSoundSystem> sound)
        : m_sound(std::move(sound)) {}

private:
    std::unique_ptr<pelzo::TSoundSystem> m_sound;
};

// Says on standard error what an interrupted save had left behind.
void TidyFolders() {
    const pelzo::TidyReport report =
        pelzo::TidyInterruptedSaves(pelzo::UserDir(), pelzo::DataDir());
    // Each message depends on its own finding, so a start with nothing left behind prints nothing.
    if (report.temporaryFilesRemoved > 0) {
        std::fprintf(stderr, "pelzo: removed %zu temporary file(s) of an interrupted save\n",
                     report.temporaryFilesRemoved);
    }
    if (report.logTailCut) {
        std::fprintf(stderr, "pelzo: removed a results record cut off by an interrupted save\n");
    }
}

} // namespace

namespace pelzo {

TProgramParts MakeProgramParts() {
    pelzo::TProgramParts parts;
    parts.tidyFolders = TidyFolders;
    parts.lookupProfile = [](std::string_view name) { return pelzo::LookupProfile(name); };
    parts.startAudio = [](const pelzo::TConfig& config) -> std::unique_ptr<pelzo::TRunningService> {
        pelzo::SoundOptions options;
        options.clock = [] { return pelzo::Ticks(); };
        options.openDevice = config.audio;
        options.language = config.language;
        auto sound = pelzo::TSoundSystem::Start(std::move(options));
        // A failed start is passed on as a null service, so a TSoundService made here always holds
        // a sound system.
        if (!sound) {
            return nullptr;
        }
        return std::make_unique<TSoundService>(std::move(sound));
    };
    parts.applyConfig = [](const pelzo::TConfig& config) {
        // Ports count from 1 but the vector from 0: serialDevices[0] is set for port 1,
        // serialDevices[1] for port 2.
        for (std::size_t port = 1; port <= config.serialDevices.size(); ++port) {
            pelzo::SetConfiguredSerialDevice(static_cast<int>(port),
                                             config.serialDevices[port - 1]);
        }
    };
    pelzo::TMenuServices services;
    services.makeHelp = pelzo::MakeHelpBrowser;
    services.makeControlDialog = pelzo::MakeControlDialog;
    services.makeProfileMenu = pelzo::MakeProfileMenu;
    services.makeResultsArchive = pelzo::MakeResultsArchive;
    services.makeListEditor = pelzo::MakeListEditor;
    // Captured by copy, because the local services object is gone by the time either context
    // function runs.
    parts.gameContext = [services](pelzo::TApp&) {
        return pelzo::MakeGameReturningToMenu(services);
    };
    parts.menuContext = [services](pelzo::TApp&) {
        return std::make_unique<pelzo::TProjectContext>(services);
    };
    return parts;
}

} // namespace pelzo
