/*
 * Provides the layout, drawing and input handling shared by selector items. Draw paints the
 * background, the mark and the text, and leaves the mark's shape and state to the virtual DrawMark
 * and IsChecked. HandleEvent reduces mouse, hot key and focus keys to one call of Activate.
 */
#include "gui/TSelectorItem.h"

#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "gui/TGroup.h"

namespace pelzo {

TSelectorItem::TSelectorItem(int x1, int y1, int x2, int y2, std::string_view text, int hot)
    : TView(x1, y1, x2, y2, 0), hotKey(hot == -1 ? HotKeyOf(text) : hot), m_text(text) {
    state &= ~sfOutlined;
    kind = vkSelectorItem;
    markSize = ScreenWidth() / 48 + 2;
    // An even size lets the mark extend equally on both sides of its centre. On a screen 640 wide,
    // 640 / 48 + 2 = 15 becomes 16.
    if (markSize % 2 != 0) {
        ++markSize;
    }
    markLeft = left + markSize;
    markRight = left + 2 * markSize;
    markTop = (top + bottom) / 2 - markSize / 2;
    markBottom = markTop + markSize;
}

bool TSelectorItem::HasSiblings() const noexcept {
    return OwnerGroup() != nullptr && OwnerGroup()->ChildCount() >= 2;
}

void TSelectorItem::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    FillBox(*screen, left, top, right, bottom, BackgroundColor());
    // The pressed bit is refreshed from the caller's variable on each drawing, before the mark is
    // painted.
    ChangeBits(sfPressed, IsChecked());
    DrawMark(markLeft, markTop, markRight, markBottom, screen->Width() / 320);
    screen->SetFont(font);
    screen->SetAlignment(HAlign::Left, VAlign::Centre);
    int role = roText;
    if (!Enabled()) {
        role = Active() ? roFaceInactive : roFace;
    }
    SetRoleColour(*screen, role);
    DrawHotText(*this, markRight + markSize, (markTop + markBottom) / 2, m_text);
}

// The base item has no mark and is never checked; derived classes supply both.
void TSelectorItem::DrawMark(int, int, int, int, int) {}

bool TSelectorItem::IsChecked() const {
    return false;
}

void TSelectorItem::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.Has(mbLeftPressed) && Hover() && Enabled()) {
        Activate();
    }
    bool chosen = false;
    if (event.KeyDown()) {
        chosen = MatchesHotKey(event, hotKey) ||
                 (Focused() && (event.key == key::Return || event.key == key::Space));
    }
    if (chosen && CanSelect()) {
        // The outer focus moves to this group first; an item without a group, or whose group has
        // no owner, skips this.
        if (TGroup* group = OwnerGroup(); group != nullptr && group->OwnerGroup() != nullptr) {
            group->OwnerGroup()->SelectChild(group);
        }
        Focus();
        Activate();
    }
}

} // namespace pelzo
