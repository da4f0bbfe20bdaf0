/*
 * Shows a window of rows onto a borrowed list and keeps the selection visible in it. Selections
 * count from 1 with 0 for none, while topRow and list indices count from 0. The scroll bar is
 * given the address of topRow, so bar and list work on the same position. Keys and pointer go
 * through Select, and HandleEvent compares the selection before and after to decide on repainting
 * and calling SelectionChanged.
 */
#include "gui/TListBox.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"
#include "gui/TScrollBar.h"

#include <algorithm>
#include <string>

namespace pelzo {

TListBox::TListBox(int x1, int y1, int x2, int y2, std::uint32_t opts, std::int32_t* sel,
                   TStringList* list)
    : TGroup(x1, y1, x2, y2, opts), lines(list), selection(sel != nullptr ? sel : &m_ownSelection) {
    state |= sfSunken | sfDarkFill;
    kind = vkListBox;
    // The added 2 also keeps the divisor below from being zero when there is no font.
    rowHeight = (font != nullptr ? font->LineHeight() : 0) + 2;
    rows = std::max((bottom - top - 5) / rowHeight, 1);
    if ((opts & lbKeepHeight) == 0) {
        // Trims the height to whole rows: top 10, bottom 100 and row height 16 give 5 rows and a
        // bottom of 95. This must precede RelativeRect, which takes the bar's height from the
        // bounds.
        bottom = top + rows * rowHeight + 5;
    }
    const Rect r = RelativeRect(-ScreenWidth() / 32, 0, 0, 0);
    auto bar = std::make_unique<TScrollBar>(r.x1, r.y1, r.x2, r.y2, opts, &topRow, 0, 0, 1, 1);
    // DrawFrame draws one frame around text and bar together.
    bar->state &= ~sfFramed;
    bar->SetLinked(this);
    scrollBar = Insert(std::move(bar));
    current = scrollBar;
    textLeft = left;
    textTop = top;
    textRight = scrollBar->left - 1;
    textBottom = bottom;
    UpdateRange();
}

void TListBox::SetLines(TStringList* list) {
    lines = list;
    UpdateRange();
}

void TListBox::UpdateRange() {
    lineCount = LineCount();
    if (lineCount > rows) {
        // The largest topRow leaves the last page full: 12 lines in 5 rows scroll from 0 to 7.
        scrollBar->SetRange(0, lineCount - rows, 1, rows);
    } else {
        scrollBar->SetRange(0, 0, 1, 1);
    }
}

void TListBox::Select(int n) {
    *selection = n;
    if (n == 0) {
        return;
    }
    const int count = LineCount();
    *selection = count == 0 ? 0 : std::clamp(*selection, 1, count);
    if (*selection == 0) {
        return;
    }
    if (topRow >= *selection) {
        topRow = *selection - 1;
    }
    if (topRow + rows < *selection) {
        topRow = *selection - rows;
    }
}

void TListBox::MoveUp(int k) {
    Select(k >= *selection ? 1 : *selection - k);
}

void TListBox::MoveDown(int k) {
    Select(std::min(*selection + k, LineCount()));
}

void TListBox::Activate() {
    ClearHover();
    PostCommand(cmItemChosen);
}

void TListBox::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    // The borrowed list can change without notice, so the bar's range is refitted here.
    if (LineCount() != lineCount) {
        UpdateRange();
    }
    DrawBevel(textLeft, textTop, textRight, textBottom, 2, state);
    screen->SetFont(font);
    screen->SetAlignment(HAlign::Left, VAlign::Centre);
    const int maxWidth = textRight - textLeft - 16;
    const bool on = ActiveEnabled();
    for (int r = 1; r <= rows; ++r) {
        const int line = topRow + r - 1;
        std::string text = (lines != nullptr && line < lines->Count()) ? lines->TextAt(line) : "";
        // Shortens a copy, so the list keeps its full text.
        while (!text.empty() && TextWidth(*screen, text) > maxWidth) {
            text.pop_back();
        }
        const bool selected = *selection == line + 1;
        const int y1 = textTop + 3 + (r - 1) * rowHeight;
        const int bar = selected ? (on ? roListBar : roListBarInactive) : roDarkFill;
        FillBox(*screen, textLeft + 3, y1, textRight - 3, y1 + rowHeight - 2,
                screen->UiColour(bar));
        int role = on ? roListText : roListTextInactive;
        if (selected) {
            role = on ? roListSelectedText : roListText;
        }
        SetRoleColour(*screen, role);
        DrawText(*screen, textLeft + 10, y1 + (rowHeight - 1) / 2, text);
    }
}

void TListBox::DrawFrame() {
    if (TScreen* screen = GuiScreen()) {
        DrawRect(*screen, left - 1, top - 1, right + 1, bottom + 1);
    }
}

void TListBox::HandleEvent(TEvent& event) {
    const int before = *selection;
    // Runs before the group's handling, so keys used here are consumed before the children see the
    // event. A repeated Return is left alone, so holding it does not activate again.
    if (Focused() && (event.KeyDown() || event.KeyRepeated())) {
        bool handled = true;
        switch (event.key) {
        case key::Return:
            if (event.KeyDown()) {
                Activate();
            } else {
                handled = false;
            }
            break;
        case key::Up:
            MoveUp(1);
            break;
        case key::Down:
            MoveDown(1);
            break;
        case key::PageUp:
            MoveUp(rows);
            break;
        case key::PageDown:
            MoveDown(rows);
            break;
        default:
            handled = false;
        }
        if (handled) {
            event.ConsumeKey();
        }
    }
    TGroup::HandleEvent(event);
    if (event.Has(mbLeftReleased)) {
        ChangeBits(sfDragging, false);
    }
    if (event.Has(mbLeftHeld) || event.Has(mbLeftPressed)) {
        if (event.y >= textTop + 2 && event.y <= textBottom - 2) {
            const int row = (event.y - textTop - 3) / rowHeight;
            const int line = topRow + row;
            if (row >= 0 && row < rows && line < LineCount() && event.x >= textLeft + 2 &&
                event.x <= textRight - 2) {
                if (event.Has(mbLeftPressed)) {
                    ChangeBits(sfDragging, true);
                }
                // Dragging starts only with a press on a line, so a button held down from
                // elsewhere does not select.
                if (Has(sfDragging)) {
                    Select(line + 1);
                }
                if (event.Has(mbLeftDouble)) {
                    Activate();
                }
            }
        } else if (Has(sfDragging) && event.Has(mbLeftRepeat)) {
            if (event.y < textTop + 2) {
                MoveUp(1);
            } else {
                MoveDown(1);
            }
        }
    }
    if (*selection != before) {
        // Selecting again clamps and scrolls for changes that did not come through Select.
        Select(*selection);
        Redraw();
        SelectionChanged(event);
    }
}

} // namespace pelzo
