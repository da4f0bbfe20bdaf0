#pragma once

// A view that owns an ordered list of child views and routes events and the
// focus among them. The first child is drawn first and lies underneath.

#include "base/TList.h"
#include "graphics/Rect.h"
#include "gui/TView.h"

#include <concepts>
#include <memory>

namespace pelzo {

class TGroup : public TView {
public:
    TGroup(int x1, int y1, int x2, int y2, std::uint32_t options);
    ~TGroup() override;

    void Redraw() override;
    // Locks drawing, changes its own bits and the children's (low 16 bits),
    // unlocks and repaints once when the lock is free.
    void SetState(std::uint32_t bits, bool on) override;
    // Its own hover, then the current child, then every other child that is
    // visible, active and enabled.
    void HandleEvent(TEvent& event) override;
    void Open() override;
    void Close() override;
    void Idle() override;
    virtual void SelectPrevious();
    virtual void SelectNext();

    // Appends a child (drawn over the earlier ones); the group owns it.
    template <std::derived_from<TView> T> T* Insert(std::unique_ptr<T> view) {
        if (!view) {
            return nullptr;
        }
        view->m_owner = this;
        return children.Append(std::move(view));
    }
    // Moves the focus to view when it can be selected and is not current.
    void SelectChild(TView* view);

    // A rectangle from offsets against the group's bounds: non-negative
    // a, b count from the left and top edge, negative ones from the right and
    // bottom; non-positive c, d count from the right and bottom edge,
    // positive ones from the left and top.
    [[nodiscard]] Rect RelativeRect(int a, int b, int c, int d) const noexcept;

    [[nodiscard]] TView* Current() const noexcept { return current; }
    [[nodiscard]] TView* ChildAt(int i) const noexcept {
        return static_cast<TView*>(children.At(i));
    }
    [[nodiscard]] int ChildCount() const noexcept { return children.Count(); }
    [[nodiscard]] static TView* NextChild(const TView* view) noexcept {
        return static_cast<TView*>(view->Next());
    }
    [[nodiscard]] static TView* PreviousChild(const TView* view) noexcept {
        return static_cast<TView*>(view->Prev());
    }
    [[nodiscard]] TView* FirstChild() const noexcept {
        return static_cast<TView*>(children.Head());
    }
    [[nodiscard]] TView* LastChild() const noexcept { return static_cast<TView*>(children.Tail()); }

protected:
    // Sets the own bits and passes them on to every child, without painting.
    void SetStateOfAll(std::uint32_t bits, bool on);
    // Moves the focus one selectable child forwards or backwards.
    void MoveFocus(bool forwards);

    TList children;
    TView* current = nullptr;
};

} // namespace pelzo
