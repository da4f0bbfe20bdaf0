#pragma once

// What the objects of the demonstration film share with the film while it
// runs: the slot columns of the shuffled and the ordered row, the wizard
// film's chosen objects and its circle. One film runs at a time; the context
// owns this state and its objects read it.

#include <array>
#include <cstddef>

namespace pelzo {

struct TDemoFilm {
    static constexpr int kMaxObjects = 6;

    // Left column of each slot of the ordered and of the shuffled row; for
    // the elevator film the rows of the slots.
    std::array<int, kMaxObjects> sortedX{};
    std::array<int, kMaxObjects> shuffledX{};
    // Wizard film: the objects chosen so far, by rank.
    std::array<bool, kMaxObjects> chosen{};
    // Wizard film: where each rank stands in the closing circle, and whether
    // it got there in each direction.
    std::array<int, kMaxObjects> circleX{};
    std::array<int, kMaxObjects> circleY{};
    std::array<bool, kMaxObjects> arrivedX{};
    std::array<bool, kMaxObjects> arrivedY{};
    bool circleMode = false;
    bool circleDone = false;
    // The rank of the object now moving.
    int currentOrder = 0;

    [[nodiscard]] static constexpr bool ValidRank(int rank) noexcept {
        return rank >= 0 && rank < kMaxObjects;
    }
    // The slot of this rank stands at the same column in both rows (always so
    // when every object has the same width).
    [[nodiscard]] bool SameColumn(int rank) const noexcept {
        if (!ValidRank(rank)) {
            return false;
        }
        const auto r = static_cast<std::size_t>(rank);
        return sortedX[r] == shuffledX[r];
    }
    [[nodiscard]] bool Chosen(int rank) const noexcept {
        return ValidRank(rank) && chosen[static_cast<std::size_t>(rank)];
    }
};

} // namespace pelzo
