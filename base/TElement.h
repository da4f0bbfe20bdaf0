#pragma once

// The element of every intrusive list in the program. An element may own one
// block of bytes: a string element keeps its text there, an archive entry its
// loaded contents.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace pelzo {

class TList;

class TElement {
public:
    TElement() = default;
    virtual ~TElement();
    TElement(const TElement&) = delete;
    TElement& operator=(const TElement&) = delete;

    // Frees the data block; Data() is null and Len() is 0 afterwards.
    void ClearData() noexcept;
    // Replaces the data block by n zeroed bytes; a negative n clears instead.
    std::uint8_t* AllocData(std::int32_t n);
    // Takes over a block of len bytes (null block or len < 0 clears).
    void AdoptData(std::unique_ptr<std::uint8_t[]> block, std::int32_t len) noexcept;
    // Stores a copy of text with its terminating zero; null clears the block.
    void SetText(const char* text);

    [[nodiscard]] std::uint8_t* Data() noexcept { return m_data.get(); }
    [[nodiscard]] const std::uint8_t* Data() const noexcept { return m_data.get(); }
    [[nodiscard]] std::int32_t Len() const noexcept { return m_len; }
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const noexcept;

    [[nodiscard]] TList* Owner() const noexcept { return m_owner; }
    [[nodiscard]] TElement* Prev() const noexcept { return m_prev; }
    [[nodiscard]] TElement* Next() const noexcept { return m_next; }

private:
    friend class TList;

    TList* m_owner{nullptr};
    TElement* m_prev{nullptr};
    TElement* m_next{nullptr};
    std::unique_ptr<std::uint8_t[]> m_data;
    // Size of m_data in bytes; for text the length plus the terminating zero.
    std::int32_t m_len{0};
};

} // namespace pelzo
