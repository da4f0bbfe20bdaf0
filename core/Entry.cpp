/*
 * Runs the program from the command line to shutdown in a fixed order: folders are tidied before
 * the profile is looked up, and the profile is settled before the application and its first
 * context are made. Parts left empty are skipped, except that a named profile without a lookup
 * counts as not found.
 */
#include "core/Entry.h"

#include "core/FatalError.h"
#include "core/MainLoop.h"
#include "core/TApp.h"

namespace pelzo {

std::string JoinArguments(int argc, const char* const* argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            joined += ' ';
        }
        joined += argv[i];
    }
    return joined;
}

int RunPelzo(int argc, const char* const* argv, const TProgramParts& parts) {
    if (parts.tidyFolders) {
        parts.tidyFolders();
    }
    const bool profileNamed = argc > 1;
    if (profileNamed) {
        const std::string name = JoinArguments(argc, argv);
        const bool found = parts.lookupProfile && parts.lookupProfile(name);
        if (!found) {
            // FatalError does not return, so no application is ever created for an unknown
            // profile.
            FatalError("Non esiste il profilo di ", name);
        }
    }
    auto app = std::make_unique<TApp>("PELZO2", "resource.bin", "pelzo.str", parts.startAudio);
    if (parts.applyConfig) {
        parts.applyConfig(app->Config());
    }
    const auto& make = profileNamed ? parts.gameContext : parts.menuContext;
    if (make) {
        SetInner(*app, make(*app));
    }
    RunMainLoop(*app);
    app.reset();
    return 0;
}

} // namespace pelzo
