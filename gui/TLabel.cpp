/*
 * Hands the focus to a linked control through the owning group. A hot key and a left press while
 * hovered both end in Activate.
 */
#include "gui/TLabel.h"

#include "core/TEvent.h"
#include "gui/TGroup.h"

namespace pelzo {

TLabel::TLabel(int x1, int y1, int x2, int y2, std::string_view text, int hot, TView* link,
               std::uint32_t opts)
    : TStaticText(x1, y1, x2, y2, text, opts), hotKey(hot == -1 ? HotKeyOf(text) : hot),
      linked(link) {
    kind = vkLabel;
    if (linked != nullptr) {
        // Copied once, so the linked view must already have its state; later changes to it are not
        // followed here.
        state = linked->state & ~sfSelectable;
    }
}

void TLabel::Activate() {
    ClearHover();
    if (OwnerGroup() != nullptr) {
        OwnerGroup()->SelectChild(linked);
    }
}

void TLabel::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.KeyDown() && MatchesHotKey(event, hotKey)) {
        Activate();
    }
    if (event.Has(mbLeftPressed) && Hover()) {
        Activate();
    }
}

} // namespace pelzo
