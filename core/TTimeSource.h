#pragma once

// Where the program's time comes from and how a loop turn waits. The program
// uses the layer's millisecond counter and waits on its event queue; tests
// install a fake whose wait advances its own counter by one millisecond per
// turn, so timing is stepped exactly and never waits.

#include <algorithm>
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
        if (!m_followWaits) {
            m_now += 1;
        } else if (ms) {
            m_now += std::max<std::uint32_t>(*ms, 1);
        } else {
            ++m_waitsForInputAlone;
            m_now += m_untilInput;
        }
    }
    void Advance(std::uint32_t ms) { m_now += ms; }
    // From now on a turn's wait moves the counter on by what it asked for,
    // as a program that nobody touches sleeps: a wait for input alone moves
    // it on by `untilInput` (someone came back to the keyboard) and is
    // counted, so a test sees a program that would sleep until a key.
    void FollowWaits(std::uint32_t untilInput) {
        m_followWaits = true;
        m_untilInput = untilInput;
    }
    [[nodiscard]] int WaitsForInputAlone() const { return m_waitsForInputAlone; }
    // The wait the last turn asked for (empty: until input).
    [[nodiscard]] std::optional<std::uint32_t> LastWait() const { return m_lastWait; }
    [[nodiscard]] int Waits() const { return m_waits; }

private:
    std::uint32_t m_now;
    std::optional<std::uint32_t> m_lastWait;
    int m_waits = 0;
    bool m_followWaits = false;
    std::uint32_t m_untilInput = 0;
    int m_waitsForInputAlone = 0;
};

// The time source in use; the SDL one until another is installed.
[[nodiscard]] TTimeSource& TimeSource();
// Installs `source` (null restores the SDL one) and resets the program clock.
void SetTimeSource(std::unique_ptr<TTimeSource> source);

} // namespace pelzo
