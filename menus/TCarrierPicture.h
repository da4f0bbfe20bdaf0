#pragma once

// A carrier's picture on a small card beside the check boxes of the main
// menu, so that a child can point at the helicopter rather than read
// "Helicopter". A click on it
// ticks or unticks the carrier as the box does; an unticked carrier is shown
// greyed. A carrier whose pictures are not in the archive shows nothing.

#include "base/SdlHandles.h"
#include "gui/TView.h"

#include <cstdint>

namespace pelzo {

class TCarrierPicture final : public TView {
public:
    // `ticked` (the carrier's byte of the profile) and `boxes` (the check
    // boxes showing it, redrawn after a click) are borrowed.
    TCarrierPicture(int x1, int y1, int x2, int y2, int carrierKind, std::uint8_t* ticked,
                    TView* boxes);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    // Redraws when the byte changed behind its back (a click on the box).
    void Idle() override;

    [[nodiscard]] SDL_Surface* Picture() const noexcept { return m_picture.get(); }

private:
    SurfacePtr m_picture;
    std::uint8_t* m_ticked;
    TView* m_boxes;
    std::uint8_t m_shownTicked;
};

} // namespace pelzo
