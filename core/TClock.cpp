#include "core/TClock.h"

#include "core/TTimeSource.h"

#include <SDL.h>

#include <optional>

namespace pelzo {

std::uint32_t TSdlTimeSource::Now() {
    return SDL_GetTicks();
}

void TSdlTimeSource::Sleep(std::uint32_t ms) {
    SDL_Delay(ms);
}

std::uint32_t TClock::Ticks() const {
    // While paused the clock stands at the moment of the pause.
    const std::uint32_t now = m_paused ? m_pausedAt : m_source->Now();
    return now - m_pausedTotal;
}

bool TClock::Elapsed(std::uint32_t since, std::uint32_t ms) const {
    // Signed difference, so a `since` slightly ahead of now is not "long ago".
    const auto passed = static_cast<std::int32_t>(Ticks() - since);
    return passed > 0 && static_cast<std::uint32_t>(passed) > ms;
}

void TClock::Pause() {
    if (!m_paused) {
        m_pausedAt = m_source->Now();
        m_paused = true;
    }
}

void TClock::Resume() {
    if (m_paused) {
        m_pausedTotal += m_source->Now() - m_pausedAt;
        m_paused = false;
    }
}

namespace {

struct ClockState {
    TSdlTimeSource sdl;
    std::unique_ptr<TTimeSource> injected;
    std::optional<TClock> clock;
};

ClockState& State() {
    static ClockState state;
    if (!state.clock) {
        state.clock.emplace(state.sdl);
    }
    return state;
}

} // namespace

TTimeSource& TimeSource() {
    ClockState& state = State();
    if (state.injected) {
        return *state.injected;
    }
    return state.sdl;
}

void SetTimeSource(std::unique_ptr<TTimeSource> source) {
    ClockState& state = State();
    state.injected = std::move(source);
    state.clock.emplace(TimeSource());
}

std::uint32_t Ticks() {
    return State().clock->Ticks();
}

bool Elapsed(std::uint32_t since, std::uint32_t ms) {
    return State().clock->Elapsed(since, ms);
}

void PauseClock() {
    State().clock->Pause();
}

void ResumeClock() {
    State().clock->Resume();
}

} // namespace pelzo
