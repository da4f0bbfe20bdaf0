#pragma once

// The program clock: milliseconds with paused time removed. All animation and
// repeat timing uses it, never wall time, so a pause freezes every animation.
//
// The clock also collects when the loop must turn again. Code that waits for
// a time asks Elapsed() (or calls WakeAt/WakeAfter when it waits some other
// way), and the loop then sleeps until the earliest such time or until input
// arrives: a screen where nothing moves only wakes for input.

#include <cstdint>
#include <optional>

namespace pelzo {

class TTimeSource;

class TClock final {
public:
    explicit TClock(TTimeSource& source) : m_source(&source) {}

    [[nodiscard]] std::uint32_t Ticks() const;
    // True when more than `ms` (strictly) passed since `since`. A false
    // answer asks for a loop turn at the moment it turns true; a true one
    // asks for another look a millisecond later, since the caller usually
    // starts its next interval and asks again then.
    [[nodiscard]] bool Elapsed(std::uint32_t since, std::uint32_t ms);
    // Asks for a loop turn at program-clock time `ticks` at the latest.
    void WakeAt(std::uint32_t ticks);
    // The earliest time asked for since the last call, which forgets them.
    [[nodiscard]] std::optional<std::uint32_t> TakeWake();
    // A second pause while paused is ignored; nested pauses are not counted.
    void Pause();
    void Resume();
    [[nodiscard]] bool Paused() const { return m_paused; }

private:
    TTimeSource* m_source;
    std::uint32_t m_pausedTotal = 0;
    std::uint32_t m_pausedAt = 0;
    bool m_paused = false;
    std::optional<std::uint32_t> m_wake;
};

// The process-wide program clock.
[[nodiscard]] std::uint32_t Ticks();
[[nodiscard]] bool Elapsed(std::uint32_t since, std::uint32_t ms);
void PauseClock();
void ResumeClock();
[[nodiscard]] bool ClockPaused();

// Asks the loop to turn again by program-clock time `ticks`.
void WakeAt(std::uint32_t ticks);
// Asks for the turn in which Elapsed(since, ms) first holds.
inline void WakeAfter(std::uint32_t since, std::uint32_t ms) {
    WakeAt(since + ms + 1);
}
// For the loop: the earliest wake asked for since the last call.
[[nodiscard]] std::optional<std::uint32_t> TakeWake();

} // namespace pelzo
