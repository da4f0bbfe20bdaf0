/*
 * Runs one game around the exercise sequence. Enter opens the device and the data file, then hands
 * this object to the sequence as its results log, so what the sequence records comes back through
 * Append and goes to the data file. The sequence also reads the exitConfirmed flag kept here.
 * HandleEvent looks at that flag and at cmGameOver after the base class has handled the event, and
 * both endings go through ReturnToMenu. Failed writes meet in ResultsNotSaved.
 */
#include "game/session/TPelzoGameContext.h"

#include "base/DateTime.h"
#include "base/FileAccess.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "core/TeacherNotices.h"
#include "devices/TExtDevice.h"
#include "game/movers/TMover.h"
#include "users/CurrentProfile.h"
#include "users/TDataFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace pelzo {

namespace {

constexpr int kKeyP = 'p';

std::span<const std::uint8_t> ProfileBytes() {
    return {reinterpret_cast<const std::uint8_t*>(&currentProfile), sizeof currentProfile};
}

} // namespace

// The base class is initialised before the members, so services.sound is read before services is
// moved from.
TPelzoGameContext::TPelzoGameContext(NextScreen next, TSequenceServices services)
    : TGameContext(*services.sound), m_next(std::move(next)), m_services(std::move(services)) {}

TPelzoGameContext::~TPelzoGameContext() = default;

TPelzoContext* TPelzoGameContext::Sequence() const noexcept {
    return dynamic_cast<TPelzoContext*>(Inner());
}

void TPelzoGameContext::Append(LogCode code, std::span<const std::uint8_t> data) {
    // Records are dropped silently without a data file, with logging off or with no user selected,
    // so callers need no checks of their own.
    if (!m_log || !m_log->Logging() || m_log->CurrentUser() == 0) {
        return;
    }
    // Cleared so that an error left by an earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    if (!m_log->AppendLog(code, data)) {
        ResultsNotSaved(m_log->LogPath());
    }
}

void TPelzoGameContext::ResultsNotSaved(const std::filesystem::path& file) {
    // Read before anything else, because the calls below may change errno.
    const int error = errno;
    if (m_resultsLost) {
        return; // the teacher hears of it once a game
    }
    m_resultsLost = true;
    // The child plays on undisturbed; the main menu tells the teacher when
    // the game is over.
    const std::string folder = DataDir().string();
    std::string diagnostic = "the results of this game could not be saved in " + file.string();
    if (error != 0) {
        diagnostic += std::string(": ") + std::strerror(error);
    }
    PostTeacherNotice({4, 26, folder}, diagnostic);
}

void TPelzoGameContext::AppendText(LogCode code, const std::string& text) {
    // The text and its terminating zero.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.c_str());
    // For example, "ab" is written as three bytes.
    Append(code, {bytes, text.size() + 1});
}

void TPelzoGameContext::Enter() {
    m_device = TExtDevice::Start(currentProfile.deviceSettings);
    const bool keepResults = currentProfile.saveResults != 0 && profileName[0] != '\0';
    m_log = TDataFile::Open(sizeof(TProfileSettings), DataDir());
    if (!m_log && keepResults) {
        ResultsNotSaved(DataDir() / "DATA");
    }
    if (m_log) {
        if (keepResults) {
            m_log->SetLogging(true);
            if (!m_log->Update(profileName, ProfileBytes())) {
                m_log->Add(profileName, ProfileBytes());
            }
            // Comes before the header records below, since Append drops them while CurrentUser()
            // is 0.
            m_log->SelectUser(profileName);
            errno = 0;
            if (!m_log->Save()) {
                ResultsNotSaved(m_log->RegistryPath());
            }
        } else {
            m_log->SetLogging(false);
        }
    }
    AppendText(LogCode::Date, DateText());
    AppendText(LogCode::Time, TimeText());
    Append(LogCode::Profile, ProfileBytes());
    Sound().LoadArchive();
    // The makeMover wrapper goes into this copy, and m_services keeps the plain function.
    TSequenceServices services = m_services;
    if (!m_device && currentProfile.deviceSettings.enabled != 0 && services.makeMover) {
        // The profile's device could not be opened (unplugged, no joystick):
        // the grown-up plays on with the keyboard, where Enter declares.
        services.makeMover = [make = services.makeMover](CarrierKind kind,
                                                         TCarrierPictures& pictures) {
            std::unique_ptr<TMover> mover = make(kind, pictures);
            if (mover) {
                mover->SetInputMode(InputMode::Keys);
            }
            return mover;
        };
    }
    // The sequence keeps the pointers to this log and to the flag, so both must outlive it.
    SetInner(*this, std::make_unique<TPelzoContext>(static_cast<TResultsLog*>(this), &exitConfirmed,
                                                    std::move(services)));
}

void TPelzoGameContext::HandleEvent(TEvent& event) {
    if (m_device) {
        m_device->Poll(event);
    }
    TGameContext::HandleEvent(event);
    // With no next screen this context stays in place and may get more events before the quit is
    // handled; without this test it could end the game a second time.
    if (m_ended) {
        return;
    }
    // Tested before cmGameOver, so a confirmed exit gets its EndOfPlay record even when both
    // arrive with the same event.
    if (exitConfirmed != 0) {
        Append(LogCode::EndOfPlay, {});
        return ReturnToMenu();
    }
    if (event.command == cmGameOver) {
        return ReturnToMenu();
    }
    if (event.KeyPressed(kKeyP) && event.ModifierHeld(mods::Ctrl)) {
        PostCommand(cmPrintScreen);
    }
}

void TPelzoGameContext::ReturnToMenu() {
    m_ended = true;
    std::unique_ptr<TContext> next = m_next ? m_next() : nullptr;
    if (!next) {
        // Nowhere to return to: the program ends.
        PostCommand(cmQuit);
        return;
    }
    return ReplaceWith(this, std::move(next));
}

void TPelzoGameContext::Leave() {
    Sound().StopAll();
    // From here on Append finds no log and returns, so a later record is lost without a notice.
    m_log.reset();
    m_device.reset();
}

} // namespace pelzo
