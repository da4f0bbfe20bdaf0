#pragma once

// An owning, doubly linked list of heap elements. The list deletes its
// elements (through their virtual destructor) when they are removed with
// Delete/DeleteAt/DeleteAll or when the list itself goes. A list is itself an
// element, so lists can be nested.

#include "base/TElement.h"

#include <concepts>
#include <cstdint>
#include <memory>

namespace pelzo {

class TList : public TElement {
public:
    TList() = default;
    ~TList() override;

    // Ordering hook for sorted lists; the plain list considers all equal.
    [[nodiscard]] virtual int Compare(const TElement* a, const TElement* b) const;

    [[nodiscard]] TElement* At(int i) const noexcept;
    [[nodiscard]] int IndexOf(const TElement* e) const noexcept;
    [[nodiscard]] int Count() const noexcept { return m_count; }
    [[nodiscard]] bool Empty() const noexcept { return m_count == 0; }
    [[nodiscard]] TElement* Head() const noexcept { return m_head; }
    [[nodiscard]] TElement* Tail() const noexcept { return m_tail; }

    // Links e at the tail and returns it (borrowed); nothing for null.
    template <std::derived_from<TElement> T> T* Append(std::unique_ptr<T> e) {
        T* raw = e.get();
        LinkAfter(m_tail, std::move(e));
        return raw;
    }
    // Links e right after pos (pos must be in this list; null pos = at the head).
    template <std::derived_from<TElement> T> T* InsertAfter(TElement* pos, std::unique_ptr<T> e) {
        T* raw = e.get();
        if (pos == nullptr) {
            LinkFirst(std::move(e));
        } else {
            LinkAfter(pos, std::move(e));
        }
        return raw;
    }

    // Unlinks e and hands ownership back to the caller; null when e is not here.
    [[nodiscard]] std::unique_ptr<TElement> Extract(TElement* e) noexcept;
    void Delete(TElement* e) noexcept;
    void DeleteAt(int i) noexcept;
    void DeleteAll() noexcept;
    // Exchanges the elements at positions i and j by relinking.
    void Swap(int i, int j) noexcept;

    // First element for which test(list, element, index) is true, or null.
    template <typename F> TElement* FirstThat(F&& test) {
        int index = 0;
        for (TElement* e = m_head; e != nullptr; e = e->Next(), ++index) {
            if (test(*this, *e, index)) {
                return e;
            }
        }
        return nullptr;
    }
    // Calls fn(list, element, index) from the head. The next element is taken
    // before each call, so fn may delete the element it was given.
    template <typename F> void ForEach(F&& fn) {
        int index = 0;
        for (TElement* e = m_head; e != nullptr; ++index) {
            TElement* next = e->Next();
            fn(*this, *e, index);
            e = next;
        }
    }

private:
    void LinkAfter(TElement* pos, std::unique_ptr<TElement> e) noexcept;
    void LinkFirst(std::unique_ptr<TElement> e) noexcept;
    void Unlink(TElement* e) noexcept;

    TElement* m_head{nullptr};
    TElement* m_tail{nullptr};
    // Always the number of elements reachable from m_head.
    int m_count{0};
};

} // namespace pelzo
