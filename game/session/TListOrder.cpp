#include "game/session/TListOrder.h"

#include "base/Random.h"

#include <algorithm>
#include <bit>

namespace pelzo {

void TListOrder::Reset(int lineCount) {
    const int n = std::max(lineCount, 0);
    m_taken.assign(static_cast<std::size_t>(n), false);
    // Every line free: node i covers the lines (i - lowbit(i), i].
    m_tree.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        m_tree[static_cast<std::size_t>(i)] = i & -i;
    }
    m_free = n;
}

bool TListOrder::Taken(int line) const noexcept {
    return line >= 0 && line < LineCount() && m_taken[static_cast<std::size_t>(line)];
}

int TListOrder::FreeCount() const noexcept {
    return m_free;
}

int TListOrder::FreeBefore(int end) const noexcept {
    int count = 0;
    for (int i = std::min(end, LineCount()); i > 0; i -= i & -i) {
        count += m_tree[static_cast<std::size_t>(i)];
    }
    return count;
}

int TListOrder::KthFree(int k) const noexcept {
    const int n = LineCount();
    int position = 0;
    for (int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(n))); step > 0;
         step >>= 1) {
        const int next = position + step;
        if (next <= n && m_tree[static_cast<std::size_t>(next)] <= k) {
            position = next;
            k -= m_tree[static_cast<std::size_t>(next)];
        }
    }
    return position; // the 1-based node after `position` holds it
}

void TListOrder::MarkTaken(int line) noexcept {
    m_taken[static_cast<std::size_t>(line)] = true;
    for (int i = line + 1; i <= LineCount(); i += i & -i) {
        --m_tree[static_cast<std::size_t>(i)];
    }
    --m_free;
}

std::optional<int> TListOrder::Take(int playedCount) {
    const int half = LineCount() / 2;
    // The free lines of the first half come first in line order, so the k-th
    // free line of the first half is the k-th free line of the list.
    int choices = playedCount < half ? FreeBefore(half) : 0;
    if (choices == 0) {
        choices = m_free;
    }
    if (choices == 0) {
        return std::nullopt;
    }
    const int line = KthFree(RandomInRange(0, choices - 1));
    MarkTaken(line);
    return line;
}

} // namespace pelzo
