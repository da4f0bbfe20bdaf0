#pragma once

// How a carrier answers a child who points instead of pressing keys. Each
// carrier has one style in the carrier table (game/carriers/CarrierTable.cpp).

namespace pelzo {

enum class PointerStyle {
    // A row or a column of places (helicopter, UFO, elevator, magnet): a
    // pointed place sends the carrier there and it reaches (taking the
    // picture, or putting down the one it carries); the arrangement is
    // declared finished with the done button.
    Places,
    // The wizard: a pointed picture sends him under it to cast his spell.
    Spells,
    // The little man: a pointed card on the hooks sends him there to take
    // it (or to hang his card back on an empty hook), a pointed place below
    // to put his card down.
    HooksAndPlaces,
};

// Only the carriers whose arrangement is declared finished show the button.
[[nodiscard]] constexpr bool HasDoneButton(PointerStyle style) noexcept {
    return style == PointerStyle::Places;
}

} // namespace pelzo
