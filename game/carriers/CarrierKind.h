#pragma once

// The six carriers. The numbers are stored in exercise lists (type digit =
// kind + 1), profiles (one tick per kind) and the results log, so they never
// change.

#include <cstdint>
#include <optional>

namespace pelzo {

enum class CarrierKind : std::int32_t {
    Helicopter = 0,
    Ufo = 1,
    Elevator = 2,
    Magnet = 3,
    LittleMan = 4,
    Wizard = 5,
};

inline constexpr int kCarrierKinds = 6;

[[nodiscard]] constexpr int KindNumber(CarrierKind kind) noexcept {
    return static_cast<int>(kind);
}

// The kind of a stored number; none outside 0..5.
[[nodiscard]] constexpr std::optional<CarrierKind> CarrierKindOf(int number) noexcept {
    if (number < 0 || number >= kCarrierKinds) {
        return std::nullopt;
    }
    return static_cast<CarrierKind>(number);
}

} // namespace pelzo
