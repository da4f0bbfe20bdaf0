/*
 * Passes drawing, state, events and idle turns from a view to its children and tracks which child
 * is current. Events reach the current child first, then the others. SelectChild moves the current
 * place and the focus together, and MoveFocus searches for the next candidate and hands it over.
 * State changes are made under a drawing lock, then shown by one redraw of the whole group.
 */
#include "gui/TGroup.h"

#include "core/TEvent.h"

namespace pelzo {

TGroup::TGroup(int x1, int y1, int x2, int y2, std::uint32_t opts) : TView(x1, y1, x2, y2, opts) {}

TGroup::~TGroup() {
    // Cleared first so that it does not point at a destroyed child while the others are being
    // deleted.
    current = nullptr;
    children.DeleteAll();
}

void TGroup::Redraw() {
    if (DrawingLocked() || !Visible()) {
        return;
    }
    // The group paints first, since its own drawing would cover the children.
    TView::Redraw();
    for (TView* child = FirstChild(); child != nullptr; child = NextChild(child)) {
        child->Redraw();
    }
}

void TGroup::SetStateOfAll(std::uint32_t bits, bool on) {
    // Held for the whole loop, so children change state without each redrawing. It ends on return,
    // before SetState tests for an outer lock.
    const TDrawingLock lock;
    ChangeBits(bits, on);
    for (TView* child = FirstChild(); child != nullptr; child = NextChild(child)) {
        child->SetState(bits & 0xFFFFU, on);
    }
}

void TGroup::SetState(std::uint32_t bits, bool on) {
    SetStateOfAll(bits, on);
    if (!DrawingLocked()) {
        Redraw();
    }
}

void TGroup::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // The child that was current when the event came gets it once only, even
    // when another child takes the focus while the event goes round.
    TView* first = current;
    if (first != nullptr) {
        first->HandleEvent(event);
    }
    for (TView* child = FirstChild(); child != nullptr; child = NextChild(child)) {
        // Skipping focused children keeps one that gained the focus during this event from acting
        // on it as well.
        if (child != first && child->Has(sfVisible | sfActive | sfEnabled) && !child->Focused()) {
            child->HandleEvent(event);
        }
    }
}

void TGroup::Open() {
    for (TView* child = FirstChild(); child != nullptr; child = NextChild(child)) {
        child->Open();
    }
}

void TGroup::Close() {
    for (TView* child = FirstChild(); child != nullptr; child = NextChild(child)) {
        child->Close();
    }
}

void TGroup::Idle() {
    for (TView* child = FirstChild(); child != nullptr; child = NextChild(child)) {
        child->Idle();
    }
}

void TGroup::SelectChild(TView* view) {
    if (view == nullptr || view == current || !view->CanSelect()) {
        return;
    }
    TView* old = current;
    // Changed before the focus bits, so code reached through SetState already sees the new current
    // child.
    current = view;
    if (old != nullptr) {
        old->SetState(sfFocused, false);
    }
    view->SetState(sfFocused, true);
}

void TGroup::MoveFocus(bool forwards) {
    const auto step = [forwards](const TView* v) {
        return forwards ? NextChild(v) : PreviousChild(v);
    };
    TView* wrapTo = forwards ? FirstChild() : LastChild();
    TView* found = nullptr;
    if (current != nullptr) {
        for (TView* v = step(current); v != nullptr; v = step(v)) {
            if (v->CanSelect()) {
                found = v;
                break;
            }
        }
        // Reached when no selectable child follows in this direction. Without sfWrapFocus the
        // focus then stays where it is.
        if (found == nullptr && Has(sfWrapFocus)) {
            found = wrapTo;
        }
    } else {
        found = wrapTo;
    }
    // The wrap target was taken unchecked, so it is tested here; if it cannot be selected, nothing
    // moves.
    if (found != nullptr && found != current && found->CanSelect()) {
        SelectChild(found);
    }
}

void TGroup::SelectPrevious() {
    MoveFocus(false);
}

void TGroup::SelectNext() {
    MoveFocus(true);
}

Rect TGroup::RelativeRect(int a, int b, int c, int d) const noexcept {
    // Signs choose the edge, and zero means the near edge for a and b but the far one for c and d.
    // With left 100 and right 300, a = 10 gives 110 and a = -30 gives 270, while c = 0 gives 300
    // and c = 50 gives 150.
    Rect r;
    r.x1 = a >= 0 ? a + left : a + right;
    r.y1 = b >= 0 ? b + top : b + bottom;
    r.x2 = c <= 0 ? c + right : c + left;
    r.y2 = d <= 0 ? d + bottom : d + top;
    return r;
}

} // namespace pelzo
