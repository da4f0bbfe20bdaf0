#pragma once

// The order in which the lines of an activity list are played: each line
// once, first the first half (L/2 lines, rounded down) in random order, then
// the rest in random order.
//
// One flag per line, whatever the list's length. A line is drawn only among
// those not yet taken, so lines whose exercise cannot be read (taken but
// never played) can never make the draw loop: from the first half while it
// still has a free line and fewer than L/2 exercises were played, else from
// every free line. When no line is left, Take says so and the list ends.
// The free lines are counted in a binary indexed tree, so a draw takes time
// growing with the logarithm of the list's length: a long list of missing
// exercises is passed through at once.

#include <optional>
#include <vector>

namespace pelzo {

class TListOrder final {
public:
    // Starts a list of lineCount lines with no line taken.
    void Reset(int lineCount);

    // The next line to play, marked as taken; nullopt when every line was
    // taken. playedCount is the number of exercises finished in this list.
    [[nodiscard]] std::optional<int> Take(int playedCount);

    [[nodiscard]] int LineCount() const noexcept { return static_cast<int>(m_taken.size()); }
    [[nodiscard]] bool Taken(int line) const noexcept;
    [[nodiscard]] int FreeCount() const noexcept;

private:
    // Free lines among 0 .. end-1.
    [[nodiscard]] int FreeBefore(int end) const noexcept;
    // The line that is the k-th free one (0-based) in line order.
    [[nodiscard]] int KthFree(int k) const noexcept;
    void MarkTaken(int line) noexcept;

    std::vector<bool> m_taken;
    // Binary indexed tree of the free counts (1-based).
    std::vector<int> m_tree;
    int m_free{0};
};

} // namespace pelzo
