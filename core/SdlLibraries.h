#pragma once

// Start-up and shutdown of the multimedia libraries as owned objects, so the
// application object can hold them in start-up order and shut them down in
// reverse order by itself.

#include <SDL.h>

namespace pelzo {

// SDL_Init / SDL_Quit.
class TSdlLibrary final {
public:
    // Running() tells whether SDL_Init succeeded (SDL_GetError says why not).
    explicit TSdlLibrary(Uint32 flags);
    ~TSdlLibrary();
    TSdlLibrary(const TSdlLibrary&) = delete;
    TSdlLibrary& operator=(const TSdlLibrary&) = delete;
    [[nodiscard]] bool Running() const { return m_running; }

private:
    bool m_running = false;
};

// Something started at start-up and stopped when destroyed; lets the
// executable hand in services of higher subsystems (the sound system).
class TRunningService {
public:
    virtual ~TRunningService() = default;
};

// The audio device: 11025 Hz, signed 16-bit little-endian, mono. Closing
// halts every channel first.
class TAudioDevice final : public TRunningService {
public:
    static constexpr int kFrequency = 11025;
    static constexpr Uint16 kFormat = AUDIO_S16LSB;
    static constexpr int kChannels = 1;

    TAudioDevice();
    ~TAudioDevice() override;
    TAudioDevice(const TAudioDevice&) = delete;
    TAudioDevice& operator=(const TAudioDevice&) = delete;
    [[nodiscard]] bool Open() const { return m_open; }

private:
    bool m_open = false;
};

} // namespace pelzo
