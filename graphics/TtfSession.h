#pragma once

// One reference on SDL_ttf's start-up count. SDL_ttf counts TTF_Init and
// TTF_Quit calls, so the screen and every open TrueType font each hold one:
// a font closed after the screen is gone still finds the library running.

namespace pelzo {

class TtfSession final {
public:
    TtfSession() noexcept;
    ~TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;

    [[nodiscard]] bool IsRunning() const noexcept { return m_running; }

private:
    bool m_running = false;
};

} // namespace pelzo
