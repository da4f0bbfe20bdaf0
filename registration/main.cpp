#include "registration/TRegistration.h"

#include <string_view>
#include <vector>

// dravimo INSTALL | REMOVE: run by pelzo's installer and uninstaller. The
// exit code is 0 whatever happens, so that no installer stops over the
// launcher catalogue.
int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        pelzo::RunRegistration(arguments);
    } catch (...) {
        // Only building the argument list can throw, and only for lack of memory.
    }
    return 0;
}
