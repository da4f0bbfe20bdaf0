/*
 * Scales 15-bit numbers, drawn from an installed source or else from a lazily created Mersenne
 * Twister, to a range of integers.
 */
#include "base/Random.h"

#include <random>

namespace pelzo {

namespace {

class TBuiltinRandom final : public TRandomSource {
public:
    // Dropping 17 of the 32 bits leaves 0 to 32767.
    std::uint32_t Next15() override { return static_cast<std::uint32_t>(m_engine() >> 17); }
    void Seed(std::uint32_t seed) { m_engine.seed(seed); }

private:
    std::mt19937 m_engine{std::random_device{}()};
};

TBuiltinRandom& Builtin() {
    static TBuiltinRandom builtin;
    return builtin;
}

TRandomSource* g_source = nullptr;

} // namespace

void SetRandomSource(TRandomSource* src) noexcept {
    g_source = src;
}

void SeedRandom(std::uint32_t seed) noexcept {
    Builtin().Seed(seed);
}

int RandomInRange(int a, int b) noexcept {
    if (b < a) {
        return a;
    }
    TRandomSource& source = g_source != nullptr ? *g_source : Builtin();
    // The mask holds any source to 15 bits, so the result cannot pass b.
    const std::int64_t r = source.Next15() & 0x7FFF;
    const std::int64_t span = static_cast<std::int64_t>(b) - a + 1;
    // For 1 to 6, r = 32767 gives 1 + 196602 / 32768 = 6.
    return static_cast<int>(a + span * r / 32768);
}

} // namespace pelzo
