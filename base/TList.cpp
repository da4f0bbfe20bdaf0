/*
 * Keeps elements in a doubly linked chain of raw pointers that the list owns. Ownership comes in
 * as a unique_ptr, is released into the chain by LinkFirst or LinkAfter, and goes back out through
 * Extract. The deleting methods and Swap are built on Extract, so the links, the owner field and
 * the count change together in a few places.
 */
#include "base/TList.h"

namespace pelzo {

TList::~TList() {
    DeleteAll();
}

int TList::Compare(const TElement* /*a*/, const TElement* /*b*/) const {
    return 0;
}

// Walks from the head, so the cost grows with i; index loops over long lists are better written
// with Next.
TElement* TList::At(int i) const noexcept {
    if (i < 0 || i >= m_count) {
        return nullptr;
    }
    TElement* e = m_head;
    for (; i > 0; --i) {
        e = e->m_next;
    }
    return e;
}

int TList::IndexOf(const TElement* e) const noexcept {
    if (e == nullptr || e->m_owner != this) {
        return -1;
    }
    int index = 0;
    for (const TElement* p = m_head; p != nullptr; p = p->m_next, ++index) {
        if (p == e) {
            return index;
        }
    }
    return -1;
}

void TList::LinkFirst(std::unique_ptr<TElement> owned) noexcept {
    if (owned == nullptr) {
        return;
    }
    TElement* e = owned.release();
    e->m_owner = this;
    e->m_prev = nullptr;
    e->m_next = m_head;
    if (m_head != nullptr) {
        m_head->m_prev = e;
    } else {
        m_tail = e;
    }
    m_head = e;
    ++m_count;
}

void TList::LinkAfter(TElement* pos, std::unique_ptr<TElement> owned) noexcept {
    if (owned == nullptr) {
        return;
    }
    if (pos == nullptr) {
        // Only an empty list has no tail to append after.
        LinkFirst(std::move(owned));
        return;
    }
    if (pos->m_owner != this) {
        // A position in another list cannot take the element; it goes at the tail.
        pos = m_tail;
        if (pos == nullptr) {
            LinkFirst(std::move(owned));
            return;
        }
    }
    TElement* e = owned.release();
    e->m_owner = this;
    e->m_prev = pos;
    e->m_next = pos->m_next;
    // The old successor must be updated while pos still points to it, before pos->m_next is
    // overwritten below.
    if (pos->m_next != nullptr) {
        pos->m_next->m_prev = e;
    } else {
        m_tail = e;
    }
    pos->m_next = e;
    ++m_count;
}

// The caller must know that e is in this list; Extract checks it. Clearing the owner makes a later
// Extract of the same element return null.
void TList::Unlink(TElement* e) noexcept {
    if (e->m_prev != nullptr) {
        e->m_prev->m_next = e->m_next;
    } else {
        m_head = e->m_next;
    }
    if (e->m_next != nullptr) {
        e->m_next->m_prev = e->m_prev;
    } else {
        m_tail = e->m_prev;
    }
    e->m_owner = nullptr;
    e->m_prev = nullptr;
    e->m_next = nullptr;
    --m_count;
}

std::unique_ptr<TElement> TList::Extract(TElement* e) noexcept {
    if (e == nullptr || e->m_owner != this) {
        return nullptr;
    }
    Unlink(e);
    return std::unique_ptr<TElement>(e);
}

// Dropping the unique_ptr that Extract returns destroys the element. Null or an element of another
// list is left alone.
void TList::Delete(TElement* e) noexcept {
    (void)Extract(e);
}

void TList::DeleteAt(int i) noexcept {
    Delete(At(i));
}

void TList::DeleteAll() noexcept {
    // Each Delete moves m_head on to the next element, which ends the loop.
    while (m_head != nullptr) {
        Delete(m_head);
    }
}

void TList::Swap(int i, int j) noexcept {
    if (i == j) {
        return;
    }
    TElement* a = At(i);
    TElement* b = At(j);
    if (a == nullptr || b == nullptr) {
        return;
    }
    if (i > j) {
        std::swap(a, b);
    }
    // a comes before b. Take b out and put it where a was, then put a where b was.
    TElement* afterB = b->m_next;
    // Both neighbours are noted before any relinking. Swapping 0 and 2 in A B C D: C is taken out
    // and put first, giving C A B D; then A is taken out and linked after B, the element now
    // before D, giving C B A D.
    TElement* beforeA = a->m_prev;
    std::unique_ptr<TElement> ownedB = Extract(b);
    if (beforeA == nullptr) {
        LinkFirst(std::move(ownedB));
    } else {
        LinkAfter(beforeA, std::move(ownedB));
    }
    std::unique_ptr<TElement> ownedA = Extract(a);
    // b now stands before afterB, so afterB always has a predecessor.
    LinkAfter(afterB != nullptr ? afterB->m_prev : m_tail, std::move(ownedA));
}

} // namespace pelzo
