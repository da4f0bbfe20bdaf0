#pragma once

// The program's one random source. Game code draws through RandomInRange;
// tests install a seeded or scripted source with SetRandomSource.

#include <cstdint>

namespace pelzo {

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // Next number from 0 to 32767.
    [[nodiscard]] virtual std::uint32_t Next15() = 0;
};

// Installs src (borrowed; it must outlive its use). Null restores the built-in
// generator.
void SetRandomSource(TRandomSource* src) noexcept;
// Reseeds the built-in generator (deterministic sequences in tests and demos).
void SeedRandom(std::uint32_t seed) noexcept;

// A value from a to b inclusive: a + floor((b - a + 1) * r / 32768) for the
// source's next r, computed without overflow. Gives a when b < a.
[[nodiscard]] int RandomInRange(int a, int b) noexcept;

} // namespace pelzo
