#include "registration/TRegistration.h"

#include <cstdio>
#include <string_view>
#include <vector>

// dravimo INSTALL | REMOVE: run by pelzo's installer and uninstaller. The
// exit status says whether the catalogue now is as asked (see
// kRegistrationUsage); a failure also gives one line on standard error.
int main(int argc, char** argv) {
    pelzo::RegistrationOutcome outcome;
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        outcome = pelzo::RunRegistration(arguments);
    } catch (...) {
        // Only building the argument list can throw, and only for lack of memory.
        outcome = {pelzo::RegistrationStatus::CatalogueFailed, "out of memory"};
    }
    if (outcome.status != pelzo::RegistrationStatus::Done) {
        std::fprintf(stderr, "dravimo: %s\n", outcome.message.c_str());
    }
    return static_cast<int>(outcome.status);
}
