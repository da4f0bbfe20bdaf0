/*
 * Turns a chain of item descriptions into evenly spaced child views, leaving their making to the
 * CreateItem override. Open does this once and picks the current item; afterwards HandleEvent
 * turns cursor keys into line commands, and those commands move the focus through TGroup. Focus
 * and enabling changes run under a drawing lock and end in a single redraw unless an outer lock is
 * still held.
 */
#include "gui/TCustomSelector.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

namespace pelzo {

TCustomSelector::TCustomSelector(int x1, int y1, int x2, int y2, std::string_view text,
                                 std::uint32_t opts, std::unique_ptr<TItemNode> chain)
    : TGroup(x1, y1, x2, y2, opts), title(text), items(std::move(chain)) {
    state |= sfSunken | sfRounded;
    kind = vkSelector;
}

void TCustomSelector::Draw() {
    TGroup::Draw();
    TScreen* screen = GuiScreen();
    if (title.empty() || screen == nullptr) {
        return;
    }
    screen->SetFont(font);
    screen->SetAlignment(HAlign::Centre, VAlign::Centre);
    SetRoleColour(*screen, roText);
    DrawHotText(*this, (left + right) / 2, top + titleSlot, title);
}

void TCustomSelector::DrawFrame() {
    if (TScreen* screen = GuiScreen()) {
        DrawRoundRect(*screen, left + 5, top + 5, right - 5, bottom - 5, ScaleLen(10));
    }
}

void TCustomSelector::SetState(std::uint32_t bits, bool on) {
    // Only switching the focus on is special. TGroup::SetState would give the bit to every child,
    // leaving several items focused at once.
    if ((bits & sfFocused) == 0 || !on) {
        TGroup::SetState(bits, on);
        return;
    }
    {
        const TDrawingLock lock;
        // ChangeBits alters the selector's own bits only; the current item then gets the low 16
        // bits.
        ChangeBits(bits, on);
        if (current != nullptr) {
            current->SetState(bits & 0xFFFFU, on);
        }
    }
    if (!DrawingLocked()) {
        Redraw();
    }
}

void TCustomSelector::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    // A selector inside a group reacts only while focused; one without an owner needs no focus.
    if ((OwnerGroup() != nullptr && !Focused()) || ChildCount() == 0) {
        return;
    }
    if (event.KeyDown() || event.KeyRepeated()) {
        // Keys only post a command. The move happens below when an event carries that command, so
        // commands posted elsewhere work too.
        if (event.key == key::Up) {
            PostCommand(cmLineUp);
        } else if (event.key == key::Down) {
            PostCommand(cmLineDown);
        }
    }
    if (event.command == cmLineUp) {
        SelectPrevious();
    } else if (event.command == cmLineDown) {
        SelectNext();
    }
}

void TCustomSelector::Open() {
    TGroup::Open();
    if (m_laidOut) {
        return;
    }
    m_laidOut = true;
    int n = 0;
    for (const TItemNode* node = items.get(); node != nullptr; node = node->next.get()) {
        ++n;
    }
    const int h = bottom - top;
    if (!title.empty()) {
        // The title takes the first of n + 1 positions, hence n + 2 intervals instead of n + 1.
        titleSlot = h / (n + 2);
    }
    const int l = ScreenWidth() / 80;
    const int wanted = InitialItem();
    TView* chosen = nullptr;
    int k = 1;
    while (items) {
        // The node is detached before its successor becomes the head, so each node is freed at the
        // end of its pass and the chain ends up empty.
        std::unique_ptr<TItemNode> node = std::move(items);
        items = std::move(node->next);
        // With h = 120 and three items, a title sits at 24 and the items at 48, 72 and 96 below
        // top; untitled items sit at 30, 60 and 90.
        const int centre = title.empty() ? top + h * k / (n + 1) : top + h * (k + 1) / (n + 2);
        auto item =
            CreateItem(left + l + 1, centre - l - 2, right - l - 1, centre + l + 2, *node, k);
        if (item) {
            // Items start with the selector's activity and availability.
            item->state = (item->state & ~kActiveEnabled) | (state & kActiveEnabled);
            item->font = font;
            TSelectorItem* added = Insert(std::move(item));
            if (k == wanted) {
                chosen = added;
            }
        }
        ++k;
    }
    // InitialItem's default 0 never equals k, which starts at 1, so the first child is taken. The
    // same happens when the wanted number made no item.
    if (chosen == nullptr) {
        chosen = FirstChild();
    }
    if (chosen != nullptr) {
        const TDrawingLock lock;
        current = chosen;
        if (Focused()) {
            chosen->SetState(sfFocused, true);
        }
    }
}

std::unique_ptr<TSelectorItem> TCustomSelector::CreateItem(int, int, int, int, const TItemNode&,
                                                           int) {
    return nullptr;
}

void TCustomSelector::EnableItem(int n, bool on) {
    TView* item = ChildAt(n - 1);
    if (item == nullptr) {
        return;
    }
    item->SetState(sfEnabled, on);
    TView* first = FirstChild();
    // The current place moves only when the current item is being disabled and is not itself the
    // first.
    if (on || item != current || first == item) {
        return;
    }
    {
        const TDrawingLock lock;
        // Read before the bit is cleared, so the first item receives the focus only if the
        // disabled one had it.
        const bool focused = item->Focused();
        item->SetState(sfFocused, false);
        current = first;
        if (focused) {
            first->SetState(sfFocused, true);
        }
    }
    if (!DrawingLocked()) {
        Redraw();
    }
}

} // namespace pelzo
