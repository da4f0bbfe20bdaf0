/*
 * Runs the main menu and hands over between it and a game. Entering may load the saved profile
 * before opening the dialog on it. A start command still set after the base class has handled the
 * event swaps this context for a game, whose end callback builds a new menu. Leaving saves the
 * profile.
 */
#include "menus/TMainMenuContext.h"

#include "base/FileAccess.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "core/TeacherNotices.h"
#include "game/session/TPelzoGameContext.h"
#include "menus/TMainDialog.h"
#include "users/CurrentProfile.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace pelzo {

TMainMenuContext::TMainMenuContext(TMenuServices services, LastProfile last)
    : m_services(std::move(services)), m_last(last) {}

void TMainMenuContext::Enter() {
    TKestMenuContext::Enter();
    if (m_last == LastProfile::Read) {
        (void)ReadLastProfile();
    }
    PushDialog(std::make_unique<TMainDialog>(m_services));
}

void TMainMenuContext::HandleEvent(TEvent& event) {
    TKestMenuContext::HandleEvent(event);
    if (event.command == cmStart) {
        return ReplaceWith(this, MakeGameReturningToMenu(m_services));
    }
}

void TMainMenuContext::Leave() {
    // Cleared first so that an older error is not reported as this one. The value is copied right
    // after the write, before the path and string calls below can change it; if it is still 0, the
    // message gives no reason.
    errno = 0;
    if (WriteLastProfile()) {
        return;
    }
    const int error = errno;
    // The menu is closing (the program quits or a game starts): standard
    // error hears of it now and the next menu shows it to the teacher.
    const std::filesystem::path file = LastProfilePath();
    std::string diagnostic = "the last child and settings could not be saved in " +
                             (file.empty() ? DataDir() : file).string();
    if (error != 0) {
        diagnostic += std::string(": ") + std::strerror(error);
    }
    PostTeacherNotice({4, 29, DataDir().string()}, diagnostic);
}

std::unique_ptr<TContext> MakeGameReturningToMenu(const TMenuServices& services) {
    // Captured by value, because the callback runs when the game ends, after the menu whose
    // services were passed in has been replaced.
    TPelzoGameContext::NextScreen next = [services] {
        return std::make_unique<TMainMenuContext>(services, LastProfile::Keep);
    };
    if (services.makeGame) {
        return services.makeGame(std::move(next));
    }
    return std::make_unique<TPelzoGameContext>(std::move(next));
}

} // namespace pelzo
