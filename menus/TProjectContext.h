#pragma once

// The title screen, the program's first screen without a profile name:
// the title dialog, and on command 14 (Start, Enter) the main menu.

#include "menus/TKestMenuContext.h"
#include "menus/TMenuServices.h"

namespace pelzo {

class TProjectContext final : public TKestMenuContext {
public:
    explicit TProjectContext(TMenuServices services = {});

    void Enter() override;
    void HandleEvent(TEvent& event) override;

private:
    TMenuServices m_services;
};

} // namespace pelzo
