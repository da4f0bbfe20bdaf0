#pragma once

// Where the program's time comes from and how a loop turn waits. The program
// uses the layer's millisecond counter and waits on its event queue; tests
// install a fake whose wait advances its own counter by one millisecond per
// turn, so timing is stepped exactly and never waits.

#include <cstdint>
#include <memory>
#include <optional>

namespace pelzo {

class TTimeSource {
public:
    virtual ~TTimeSource() = default;
    [[nodiscard]] virtual std::uint32_t Now() = 0;
    // Ends a loop turn: returns when input arrives, or once `ms` milliseconds
    // passed; without `ms` only input (or a wake-up posted from another
    // thread) ends the wait.
    virtual void WaitForInput(std::optional<std::uint32_t> ms) = 0;
};

// SDL_GetTicks and SDL_WaitEventTimeout.
class TSdlTimeSource final : public TTimeSource {
public:
    [[nodiscard]] std::uint32_t Now() override;
    void WaitForInput(std::optional<std::uint32_t> ms) override;
};

// A counter that only moves when told to, or by one millisecond when a loop
// turn waits (whatever the wait asked for), which keeps tests stepping turn
// by turn. It remembers what the last turn asked to wait for.
class TFakeTimeSource final : public TTimeSource {
public:
    explicit TFakeTimeSource(std::uint32_t start = 1000) : m_now(start) {}
    [[nodiscard]] std::uint32_t Now() override { return m_now; }
    void WaitForInput(std::optional<std::uint32_t> ms) override {
        m_lastWait = ms;
        ++m_waits;
        m_now += 1;
    }
    void Advance(std::uint32_t ms) { m_now += ms; }
    // The wait the last turn asked for (empty: until input).
    [[nodiscard]] std::optional<std::uint32_t> LastWait() const { return m_lastWait; }
    [[nodiscard]] int Waits() const { return m_waits; }

private:
    std::uint32_t m_now;
    std::optional<std::uint32_t> m_lastWait;
    int m_waits = 0;
};

// The time source in use; the SDL one until another is installed.
[[nodiscard]] TTimeSource& TimeSource();
// Installs `source` (null restores the SDL one) and resets the program clock.
void SetTimeSource(std::unique_ptr<TTimeSource> source);

} // namespace pelzo
