#pragma once

// The game's one route to sound: effects and spoken feedback for the movers
// and the demonstration, the session's channels and the music. The program's
// output (ProgramSound) forwards to the running TSoundSystem and does nothing
// without one; contexts and movers get it passed in, so tests put recorders
// in its place. A recorder overrides what it checks; the session and music
// operations do nothing unless overridden.

#include <string_view>

namespace pelzo {

// The spoken feedback every carrier and the demonstration share (praise,
// errors, the last chance), on the feedback channel.
inline constexpr int kFeedbackGroup = 7;

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    virtual void PlayEffect(int group, int id) = 0;
    virtual void PlayFeedback(int group, int id) = 0;
    virtual void StopEffect() = 0;
    // An effect or spoken feedback is still playing.
    [[nodiscard]] virtual bool Busy() = 0;

    // Game start: opens the sound archive anew and takes the switches from
    // the current profile. For the program's output an archive that cannot
    // be opened is a fatal error.
    virtual void LoadArchive() {}
    virtual void StopAll() {}
    virtual void HaltAllChannels() {}
    virtual void PauseAll() {}
    virtual void ResumeAll() {}

    virtual void LoadMusic(std::string_view /*storedPath*/) {}
    virtual void PlayMusic() {}
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
    virtual void HaltMusic() {}
    virtual void FreeMusic() {}
};

// The program's sound system behind the interface.
[[nodiscard]] TSoundOutput& ProgramSound() noexcept;

} // namespace pelzo
