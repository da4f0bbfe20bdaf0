#pragma once

// The program clock: milliseconds with paused time removed. All animation and
// repeat timing uses it, never wall time, so a pause freezes every animation.

#include <cstdint>

namespace pelzo {

class TTimeSource;

class TClock final {
public:
    explicit TClock(TTimeSource& source) : m_source(&source) {}

    [[nodiscard]] std::uint32_t Ticks() const;
    // True when more than `ms` (strictly) passed since `since`.
    [[nodiscard]] bool Elapsed(std::uint32_t since, std::uint32_t ms) const;
    // A second pause while paused is ignored; nested pauses are not counted.
    void Pause();
    void Resume();
    [[nodiscard]] bool Paused() const { return m_paused; }

private:
    TTimeSource* m_source;
    std::uint32_t m_pausedTotal = 0;
    std::uint32_t m_pausedAt = 0;
    bool m_paused = false;
};

// The process-wide program clock.
[[nodiscard]] std::uint32_t Ticks();
[[nodiscard]] bool Elapsed(std::uint32_t since, std::uint32_t ms);
void PauseClock();
void ResumeClock();

} // namespace pelzo
