#pragma once

// A text held in memory with the order in which its lines are shown. A line
// ends at "\n"; a "\r" before it is not part of the line, and a text that
// ends with a line end has no empty line after it. The text is kept once;
// the order is a list of where each shown line starts, so even a text of
// millions of lines can be shown in another order without a second copy.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TTextLines final {
public:
    TTextLines() = default;
    // Every line of `text`, in order.
    explicit TTextLines(std::string text);
    // The lines of `text` block by block, the last block first; within a
    // block the lines keep their order. Block k starts at blockStarts[k]
    // (ascending; one inside a line starts at the next line); text before
    // the first start is the first block.
    [[nodiscard]] static TTextLines LastBlockFirst(std::string text,
                                                   std::span<const std::size_t> blockStarts);

    [[nodiscard]] std::size_t Count() const noexcept { return m_starts.size(); }
    [[nodiscard]] bool Empty() const noexcept { return m_starts.empty(); }
    // Shown line k (k < Count()), without its line end.
    [[nodiscard]] std::string_view Line(std::size_t k) const;
    // The shown lines, each ended by "\n".
    [[nodiscard]] std::string ShownText() const;

private:
    // Appends the starts of the lines in text[from, to).
    void AddLines(std::size_t from, std::size_t to);

    std::string m_text;
    std::vector<std::size_t> m_starts;
};

} // namespace pelzo
