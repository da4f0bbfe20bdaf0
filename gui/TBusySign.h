#pragma once

// Tells the teacher that the program is working on what was asked for (a
// child's years of results, say): a small box with "Please wait..." in the
// middle of the screen. It shows only once the work has taken longer than a
// moment, and goes again, with the screen under it put back, when the work
// ends. The work calls Tick() now and then; the sign goes to the display at
// once, since no loop turn comes until the work is done.

#include "base/SdlHandles.h"
#include "graphics/Rect.h"

#include <cstdint>

namespace pelzo {

class TBusySign final {
public:
    // Work that ends within this many milliseconds shows no sign.
    static constexpr std::uint32_t kDelay = 200;

    explicit TBusySign(std::uint32_t delay = kDelay);
    ~TBusySign();
    TBusySign(const TBusySign&) = delete;
    TBusySign& operator=(const TBusySign&) = delete;

    // Shows the sign when the delay has passed (once).
    void Tick();
    [[nodiscard]] bool Shown() const noexcept { return m_under != nullptr; }
    [[nodiscard]] const Rect& Area() const noexcept { return m_area; }

private:
    void Show();

    std::uint32_t m_start;
    std::uint32_t m_delay;
    Rect m_area;
    // The screen under the sign while it is shown.
    SurfacePtr m_under;
};

} // namespace pelzo
