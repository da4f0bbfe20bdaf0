#include "game/session/TListOrder.h"

#include "base/Random.h"

#include <algorithm>

namespace pelzo {

void TListOrder::Reset(int lineCount) {
    m_taken.assign(static_cast<std::size_t>(std::max(lineCount, 0)), false);
}

bool TListOrder::Taken(int line) const noexcept {
    return line >= 0 && line < LineCount() && m_taken[static_cast<std::size_t>(line)];
}

int TListOrder::FreeCount() const noexcept {
    return static_cast<int>(std::count(m_taken.begin(), m_taken.end(), false));
}

std::optional<int> TListOrder::Take(int playedCount) {
    const int half = LineCount() / 2;
    std::vector<int> free;
    if (playedCount < half) {
        for (int i = 0; i < half; ++i) {
            if (!m_taken[static_cast<std::size_t>(i)]) {
                free.push_back(i);
            }
        }
    }
    if (free.empty()) {
        for (int i = 0; i < LineCount(); ++i) {
            if (!m_taken[static_cast<std::size_t>(i)]) {
                free.push_back(i);
            }
        }
    }
    if (free.empty()) {
        return std::nullopt;
    }
    const int line =
        free[static_cast<std::size_t>(RandomInRange(0, static_cast<int>(free.size()) - 1))];
    m_taken[static_cast<std::size_t>(line)] = true;
    return line;
}

} // namespace pelzo
