/*
 * Keeps a borrowed int, the bar's geometry and the picture in step. Geometry derives the buttons,
 * track and thumb size from the bounds and range, and PlaceThumb derives the thumb's position from
 * the value. HandleEvent turns mouse and key input into a new value, either through Increment and
 * Decrement or directly while dragging, and repaints at the end if something visible changed.
 * Changes to the range must go through SetRange, or the stored geometry no longer matches.
 */
#include "gui/TScrollBar.h"

#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

TScrollBar::TScrollBar(int x1, int y1, int x2, int y2, std::uint32_t opts, std::int32_t* val,
                       int min, int max, int stepSize, int pageSize)
    : TView(x1, y1, x2, y2, opts), value(val), minimum(min), maximum(max), step(stepSize),
      page(pageSize) {
    kind = vkScrollBar;
    // The value is clamped before Geometry, which places the thumb from it.
    Clamp();
    Geometry();
}

void TScrollBar::Clamp() noexcept {
    // The upper bound is raised to at least minimum, because std::clamp is undefined when the
    // bounds are reversed. A maximum below minimum therefore pins the value to minimum.
    if (value != nullptr) {
        *value = std::clamp(*value, minimum, std::max(minimum, maximum));
    }
}

void TScrollBar::Geometry() noexcept {
    // The direction is settled from the bounds as given, before the thickness is adjusted below.
    horizontal = (right - left) > (bottom - top);
    const int size = ScreenWidth() / 48 + 4;
    if ((options & sbKeepThickness) != 0) {
        buttonSize = horizontal ? bottom - top : right - left;
    } else {
        // The bottom or right edge stays put and the opposite edge moves. On a screen 640 wide the
        // thickness is 640 / 48 + 4 = 17.
        buttonSize = size;
        if (horizontal) {
            top = bottom - size;
        } else {
            left = right - size;
        }
    }
    if (horizontal) {
        button1 = Rect{left, top, left + buttonSize, bottom};
        button2 = Rect{right - buttonSize, top, right, bottom};
        trackStart = left + buttonSize + 1;
        trackEnd = right - buttonSize;
    } else {
        button1 = Rect{left, top, right, top + buttonSize};
        button2 = Rect{left, bottom - buttonSize, right, bottom};
        trackStart = top + buttonSize + 1;
        trackEnd = bottom - buttonSize;
    }
    const int track = std::max(trackEnd - trackStart, 0);
    const int range = maximum + page - minimum;
    // The thumb takes the page's share of the track but is never shorter than a button. For range
    // 0 to 90, page 10 and track 200 that is 10 * 200 / 100 = 20, leaving freeTrack 180.
    thumbLength = range <= 0 ? buttonSize : std::max(page * track / range, buttonSize);
    // A step below 1 would never move the value; it is taken as 1.
    const int stepSize = std::max(step, 1);
    // At least 1, since the thumb position and stepPixels are divided by it.
    steps = std::max((maximum - minimum) / stepSize, 1);
    freeTrack = std::max(track - thumbLength, 0);
    stepPixels = freeTrack / steps;
    PlaceThumb();
}

void TScrollBar::PlaceThumb() noexcept {
    const int stepSize = std::max(step, 1);
    // Multiplying before dividing keeps the rounding error below one pixel. With freeTrack 180 and
    // 90 steps of 1 from 0, value 45 gives offset 90. A value between two steps is shown at the
    // lower one.
    const int offset =
        minimum == maximum ? 0 : freeTrack * ((Value() - minimum) / stepSize) / steps;
    const int start = trackStart + offset;
    const int end = start + thumbLength - 1;
    if (horizontal) {
        thumb = Rect{start, top, end, bottom};
        trackBefore = Rect{trackStart, top, start - 1, bottom};
        trackAfter = Rect{end + 1, top, trackEnd - 1, bottom};
    } else {
        thumb = Rect{left, start, right, end};
        trackBefore = Rect{left, trackStart, right, start - 1};
        trackAfter = Rect{left, end + 1, right, trackEnd - 1};
    }
}

void TScrollBar::SetRange(int min, int max, int stepSize, int pageSize) {
    minimum = min;
    maximum = max;
    step = stepSize;
    page = pageSize;
    Clamp();
    Geometry();
    // Called even if clamping left the value as it was. Nothing is redrawn here, so the caller
    // must repaint.
    ValueChanged();
}

// The last step may be shorter than the others: from 95 with step 10 and maximum 100, the value
// becomes 100.
void TScrollBar::Increment() {
    if (value != nullptr) {
        *value = std::min(*value + std::max(step, 1), std::max(minimum, maximum));
        ValueChanged();
    }
}

void TScrollBar::Decrement() {
    if (value != nullptr) {
        *value = std::max(*value - std::max(step, 1), minimum);
        ValueChanged();
    }
}

void TScrollBar::DrawArrow(int x1, int y1, int x2, int y2, int direction, std::uint32_t bits) {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    const int t = screen->Width() / 320;
    DrawBevel(x1, y1, x2, y2, t, bits);
    // Keeps the arrow clear of the bevel, which is t pixels thick; a button too small to leave
    // room gets no arrow.
    const int i = 2 * t + 1;
    const Rect in{x1 + i, y1 + i, x2 - i, y2 - i};
    const int along = (direction == adUp || direction == adDown) ? in.y2 - in.y1 : in.x2 - in.x1;
    const int across = (direction == adUp || direction == adDown) ? in.x2 - in.x1 : in.y2 - in.y1;
    if (along < 0 || across < 0) {
        return;
    }
    const int cx = (in.x1 + in.x2) / 2;
    const int cy = (in.y1 + in.y2) / 2;
    const std::uint32_t black = screen->UiColour(roDarkFill);
    // u runs from the tail edge (0) to the point's edge (along); v across.
    const auto span = [&](int u, int halfWidth) {
        switch (direction) {
        case adUp:
            FillBox(*screen, cx - halfWidth, in.y2 - u, cx + halfWidth, in.y2 - u, black);
            break;
        case adDown:
            FillBox(*screen, cx - halfWidth, in.y1 + u, cx + halfWidth, in.y1 + u, black);
            break;
        case adLeft:
            FillBox(*screen, in.x2 - u, cy - halfWidth, in.x2 - u, cy + halfWidth, black);
            break;
        default:
            FillBox(*screen, in.x1 + u, cy - halfWidth, in.x1 + u, cy + halfWidth, black);
            break;
        }
    };
    const int half = across / 4; // the base is half the inner size wide
    const int head = half;       // a right-angled point
    // The head narrows by one pixel per side and row: with across 16 the half widths run 4, 3, 2,
    // 1, 0.
    for (int u = along - head; u <= along; ++u) {
        span(u, along - u);
    }
    // The shaft runs on into the head until the head is about as narrow as the shaft, so no gap
    // shows between them.
    for (int u = 0; u <= along - head / 2; ++u) {
        span(u, half / 2);
    }
}

void TScrollBar::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    // The owner may have changed its int since the last event, so the thumb is placed again before
    // drawing.
    PlaceThumb();
    const std::uint32_t track = screen->UiColour(ActiveEnabled() ? roFaceInactive : roDarkFill);
    if (horizontal) {
        FillBox(*screen, trackStart, top, trackEnd - 1, bottom, track);
    } else {
        FillBox(*screen, left, trackStart, right, trackEnd - 1, track);
    }
    // The bar's own look bits are removed so that an arrow appears sunken only while its held bit
    // is set.
    const std::uint32_t bits = state & ~(sfFramed | sfSunken | sfPressed | sfRounded | sfDarkFill);
    DrawArrow(button1.x1, button1.y1, button1.x2, button1.y2, horizontal ? adLeft : adUp,
              bits | ((options & sbButton1Held) != 0 ? std::uint32_t{sfSunken} : 0U));
    DrawArrow(button2.x1, button2.y1, button2.x2, button2.y2, horizontal ? adRight : adDown,
              bits | ((options & sbButton2Held) != 0 ? std::uint32_t{sfSunken} : 0U));
    DrawBevel(thumb.x1, thumb.y1, thumb.x2, thumb.y2, screen->Width() / 320, bits);
    SetRoleColour(*screen, roOutline);
    DrawRect(*screen, left, top, right, bottom);
}

void TScrollBar::DrawFrame() {
    // Sets no colour and so uses the screen's current one.
    if (TScreen* screen = GuiScreen()) {
        DrawRect(*screen, left - 1, top - 1, right + 1, bottom + 1);
    }
}

void TScrollBar::HandleButton(const TEvent& event, const Rect& button, std::uint32_t heldBit,
                              bool up) {
    if (!button.Contains(event.x, event.y)) {
        // Moving off the button with the mouse held ends the hold, so returning to it does not
        // resume the repeats; a new press is needed.
        if (event.Has(mbLeftHeld) && !event.Has(mbLeftPressed)) {
            options &= ~heldBit;
        }
        return;
    }
    const auto stepOnce = [this, up] { up ? Decrement() : Increment(); };
    if (event.Has(mbLeftPressed)) {
        options |= heldBit;
        stepOnce();
    } else if (event.Has(mbLeftReleased)) {
        options &= ~heldBit;
    } else if ((options & heldBit) != 0 && event.Has(mbLeftRepeat)) {
        stepOnce();
    }
}

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // The value and held bits are remembered here to decide at the end whether to repaint.
    const int before = Value();
    const std::uint32_t heldBefore = options & (sbButton1Held | sbButton2Held);
    const int pointer = Along(event.x, event.y);
    if (Has(sfDragging)) {
        // A drag ends on release or when the bar loses the focus.
        if (!Focused() || event.Has(mbLeftReleased)) {
            ChangeBits(sfDragging, false);
        } else if (value != nullptr) {
            // Turns the thumb's offset back into a value. Half of stepPixels rounds to the nearest
            // step, and dividing before multiplying by stepSize lands on a whole step. With
            // freeTrack 180, 10 steps of 5 and offset 50, 10 * (50 + 9) / 180 is 3, so the value
            // is minimum + 15. Without free track it is minimum, which avoids a division by zero.
            const int stepSize = std::max(step, 1);
            *value = freeTrack == 0
                         ? minimum
                         : minimum + steps * (pointer + stepPixels / 2 - trackStart - dragOffset) /
                                         freeTrack * stepSize;
            Clamp();
            ValueChanged();
        }
    } else if (Focused()) {
        HandleButton(event, button1, sbButton1Held, true);
        HandleButton(event, button2, sbButton2Held, false);
        // The arrow buttons may just have moved the value, so the thumb is placed again before it
        // is hit-tested.
        PlaceThumb();
        if (thumb.Contains(event.x, event.y)) {
            if (event.Has(mbLeftPressed)) {
                // Remembers where the thumb was gripped, so that it does not jump to the pointer.
                dragOffset = pointer - Along(thumb.x1, thumb.y1) - 1;
                ChangeBits(sfDragging, true);
            }
        } else if (event.Has(mbLeftPressed) || event.Has(mbLeftRepeat)) {
            // A click in the track moves by one step, not by a page; page only sets the thumb's
            // length.
            if (trackBefore.Contains(event.x, event.y)) {
                Decrement();
            } else if (trackAfter.Contains(event.x, event.y)) {
                Increment();
            }
        }
    }
    if (Focused()) {
        // Only the cursor keys along the bar's direction act; the other pair is ignored.
        const int upKey = horizontal ? key::Left : key::Up;
        const int downKey = horizontal ? key::Right : key::Down;
        if (event.key == upKey || event.key == downKey) {
            const std::uint32_t bit = event.key == upKey ? sbButton1Held : sbButton2Held;
            if (event.KeyDown() || event.KeyRepeated()) {
                // Keys share the held bits with the mouse, so the matching arrow looks pressed
                // while its key is down.
                options |= bit;
                event.key == upKey ? Decrement() : Increment();
            } else if (event.KeyUp()) {
                options &= ~bit;
            }
        }
    }
    if (Value() != before || (options & (sbButton1Held | sbButton2Held)) != heldBefore) {
        Redraw();
        // The linked view is also repainted when only a held bit changed.
        if (linked != nullptr) {
            linked->Redraw();
        }
    }
}

} // namespace pelzo
