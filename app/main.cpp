// The pelzo executable: assembles the subsystems and hands over to the
// entry function.

#include "core/Entry.h"
#include "core/TApp.h"
#include "core/TStandInContext.h"
#include "users/CurrentProfile.h"

#include <memory>

int main(int argc, char** argv)
{
    pelzo::TProgramParts parts;
    parts.lookupProfile = [](std::string_view name) { return pelzo::LookupProfile(name); };
    // Until the game and the title screen exist, both start the stand-in.
    const auto standIn = [](pelzo::TApp& app) -> std::unique_ptr<pelzo::TContext> {
        return std::make_unique<pelzo::TStandInContext>(app.Screen());
    };
    parts.gameContext = standIn;
    parts.menuContext = standIn;
    return pelzo::RunPelzo(argc, argv, parts);
}
