/*
 * Shows the title dialog and, when a start command remains after the base class has handled the
 * event, replaces itself with a main menu that first reads the last saved profile.
 */
#include "menus/TProjectContext.h"

#include "core/Commands.h"
#include "core/TEvent.h"
#include "menus/TMainMenuContext.h"
#include "menus/TProjectDialog.h"

namespace pelzo {

TProjectContext::TProjectContext(TMenuServices services) : m_services(std::move(services)) {}

void TProjectContext::Enter() {
    TKestMenuContext::Enter();
    PushDialog(std::make_unique<TProjectDialog>(m_services));
}

void TProjectContext::HandleEvent(TEvent& event) {
    TKestMenuContext::HandleEvent(event);
    if (event.command == cmStart) {
        return ReplaceWith(this, std::make_unique<TMainMenuContext>(m_services, LastProfile::Read));
    }
}

} // namespace pelzo
