#include "core/TClock.h"

#include "core/TTimeSource.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace pelzo {

std::uint32_t TSdlTimeSource::Now() {
    return SDL_GetTicks();
}

void TSdlTimeSource::WaitForInput(std::optional<std::uint32_t> ms) {
    if (ms && *ms == 0) {
        return;
    }
    // Only waits: the event, if any, stays queued for the loop's own poll.
    constexpr std::uint32_t kLongest = 0x7fffffff;
    SDL_WaitEventTimeout(nullptr, ms ? static_cast<int>(std::min(*ms, kLongest)) : -1);
}

std::uint32_t TClock::Ticks() const {
    // While paused the clock stands at the moment of the pause.
    const std::uint32_t now = m_paused ? m_pausedAt : m_source->Now();
    return now - m_pausedTotal;
}

bool TClock::Elapsed(std::uint32_t since, std::uint32_t ms) {
    const std::uint32_t now = Ticks();
    // Signed difference, so a `since` slightly ahead of now is not "long ago".
    const auto passed = static_cast<std::int32_t>(now - since);
    const bool elapsed = passed > 0 && static_cast<std::uint32_t>(passed) > ms;
    WakeAt(elapsed ? now + 1 : since + ms + 1);
    return elapsed;
}

void TClock::WakeAt(std::uint32_t ticks) {
    // Earlier by signed difference, so the 49-day wrap does not matter.
    if (!m_wake || static_cast<std::int32_t>(ticks - *m_wake) < 0) {
        m_wake = ticks;
    }
}

std::optional<std::uint32_t> TClock::TakeWake() {
    return std::exchange(m_wake, std::nullopt);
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

bool ClockPaused() {
    return State().clock->Paused();
}

void WakeAt(std::uint32_t ticks) {
    State().clock->WakeAt(ticks);
}

std::optional<std::uint32_t> TakeWake() {
    return State().clock->TakeWake();
}

} // namespace pelzo
