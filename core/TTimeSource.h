#pragma once

// Where the program's time comes from and how a loop turn waits. The program
// uses the layer's millisecond counter; tests install a fake whose Sleep
// advances its own counter, so timing is stepped exactly and never waits.

#include <cstdint>
#include <memory>

namespace pelzo {

class TTimeSource {
public:
    virtual ~TTimeSource() = default;
    [[nodiscard]] virtual std::uint32_t Now() = 0;
    virtual void Sleep(std::uint32_t ms) = 0;
};

// SDL_GetTicks and SDL_Delay.
class TSdlTimeSource final : public TTimeSource {
public:
    [[nodiscard]] std::uint32_t Now() override;
    void Sleep(std::uint32_t ms) override;
};

// A counter that only moves when told to (or when a loop turn sleeps).
class TFakeTimeSource final : public TTimeSource {
public:
    explicit TFakeTimeSource(std::uint32_t start = 1000) : m_now(start) {}
    [[nodiscard]] std::uint32_t Now() override { return m_now; }
    void Sleep(std::uint32_t ms) override { m_now += ms; }
    void Advance(std::uint32_t ms) { m_now += ms; }

private:
    std::uint32_t m_now;
};

// The time source in use; the SDL one until another is installed.
[[nodiscard]] TTimeSource& TimeSource();
// Installs `source` (null restores the SDL one) and resets the program clock.
void SetTimeSource(std::unique_ptr<TTimeSource> source);

} // namespace pelzo
