#include "menus/TMainMenuContext.h"

#include "core/Commands.h"
#include "core/TEvent.h"
#include "game/session/TPelzoGameContext.h"
#include "menus/TMainDialog.h"
#include "users/CurrentProfile.h"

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
    (void)WriteLastProfile();
}

std::unique_ptr<TContext> MakeGameReturningToMenu(const TMenuServices& services) {
    TPelzoGameContext::NextScreen next = [services] {
        return std::make_unique<TMainMenuContext>(services, LastProfile::Keep);
    };
    if (services.makeGame) {
        return services.makeGame(std::move(next));
    }
    return std::make_unique<TPelzoGameContext>(std::move(next));
}

} // namespace pelzo
