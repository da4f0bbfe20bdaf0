#pragma once

// The entry function of the main program. The executable hands in the parts
// that live in higher subsystems (the registry lookup and the first
// contexts), so the core depends on none of them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pelzo {

class TApp;
struct TConfig;
class TContext;
class TRunningService;

struct TProgramParts {
    // Puts right what a save cut off by a kill left behind; runs first.
    std::function<void()> tidyFolders;
    // Looks a profile name up in the user registry and makes it the current
    // profile; false when it is not registered.
    std::function<bool(std::string_view)> lookupProfile;
    // The game for the profile named on the command line.
    std::function<std::unique_ptr<TContext>(TApp&)> gameContext;
    // Starts the sound system with the configuration's AUDIO switch and
    // language (see TApp::AudioStarter); empty: the bare device.
    std::function<std::unique_ptr<TRunningService>(const TConfig&)> startAudio;
    // Hands the rest of config.ini (the serial port devices) to the
    // subsystems that use it, once the application object exists.
    std::function<void(const TConfig&)> applyConfig;
    // The first screen without a profile.
    std::function<std::unique_ptr<TContext>(TApp&)> menuContext;
};

// The command-line words after the program name joined with single blanks
// (a profile name with blanks needs no quoting).
[[nodiscard]] std::string JoinArguments(int argc, const char* const* argv);

// Starts the program, runs it until it quits and shuts it down; returns the
// exit code. Start-up failures end the process with exit code 1.
int RunPelzo(int argc, const char* const* argv, const TProgramParts& parts);

} // namespace pelzo
