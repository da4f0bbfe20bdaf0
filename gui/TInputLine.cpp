/*
 * Edits a zero-terminated text directly in the caller's buffer and draws the part of it that fits.
 * A key first goes through FilterChar; a character it accepts is inserted at the cursor, and other
 * keys are tried as editing commands. The length is measured afresh from the buffer each time, so
 * the cursor is clamped before it is used for editing or drawing. Draw also updates firstVisible,
 * so scrolling happens there and not in the key handling.
 */
#include "gui/TInputLine.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace pelzo {

TInputLine::TInputLine(int x1, int y1, int x2, int y2, std::uint32_t opts, char* text, int maxLen,
                       int chars)
    : TView(x1, y1, x2, y2, opts), buffer(text), maxLength(std::max(maxLen, 0)), charset(chars) {
    state |= sfSunken | sfDarkFill;
    kind = vkInputLine;
    // Looking at maxLength + 1 bytes stays within the buffer. With maxLength 8, a result of 9
    // means that no terminator was found, and byte 8 becomes one.
    if (buffer != nullptr && ::strnlen(buffer, static_cast<std::size_t>(maxLength) + 1) >
                                 static_cast<std::size_t>(maxLength)) {
        buffer[maxLength] = '\0';
    }
}

int TInputLine::Length() const noexcept {
    return buffer != nullptr
               ? static_cast<int>(::strnlen(buffer, static_cast<std::size_t>(maxLength)))
               : 0;
}

void TInputLine::Clear() noexcept {
    if (buffer != nullptr) {
        buffer[0] = '\0';
    }
    cursor = 0;
    firstVisible = 0;
}

namespace {

// Codes 192 to 255 are letters in ISO 8859-1 but for × (215) and ÷ (247).
constexpr bool IsAccentedLetter(int c) noexcept {
    return c >= 192 && c <= 255 && c != 215 && c != 247;
}

} // namespace

// The tests run from special to general. A small letter with csUpcase becomes a capital even when
// csCapitals is not set.
int TInputLine::FilterChar(int c) const {
    if (c < 32 || c > 255 || (c > 126 && c < 161)) {
        return 0;
    }
    const auto allowed = [this](int flag) { return (charset & flag) != 0; };
    if (c >= 'a' && c <= 'z') {
        if (allowed(csUpcase)) {
            return c - 'a' + 'A';
        }
        return allowed(csSmall) ? c : 0;
    }
    if (c >= 'A' && c <= 'Z') {
        return allowed(csCapitals) ? c : 0;
    }
    if (c >= '0' && c <= '9') {
        return allowed(csDigits) ? c : 0;
    }
    // Without csAccentedLetters these letters fall through to the default case, so csOther still
    // admits them; csFileName relies on that.
    if (IsAccentedLetter(c) && allowed(csAccentedLetters)) {
        return c;
    }
    switch (c) {
    case '_':
        return allowed(csUnderscore) ? c : 0;
    case ' ':
        return allowed(csSpace) ? c : 0;
    case ',':
        return allowed(csComma) ? c : 0;
    case '\'':
        if (!allowed(csApostrophe)) {
            return 0;
        }
        // This conversion has an effect only together with csApostrophe, which is tested first.
        return allowed(csApostropheAsBackQuote) ? '`' : c;
    case '`':
        return allowed(csBackQuote) ? c : 0;
    case '-':
        return allowed(csMinus) ? c : 0;
    default:
        return allowed(csOther) ? c : 0;
    }
}

// Needs a cursor between 0 and the length; a full buffer leaves text and cursor unchanged.
void TInputLine::Insert(char c) {
    const int len = Length();
    if (buffer == nullptr || len >= maxLength) {
        return;
    }
    // The extra byte carries the terminator along: with length 5 and cursor 2, four bytes move,
    // three characters and the zero.
    std::memmove(buffer + cursor + 1, buffer + cursor, static_cast<std::size_t>(len - cursor + 1));
    buffer[cursor] = c;
    ++cursor;
}

void TInputLine::Remove(int at) {
    const int len = Length();
    if (buffer == nullptr || at < 0 || at >= len) {
        return;
    }
    // Moving len - at bytes includes the terminator, so the text closes up and stays terminated.
    std::memmove(buffer + at, buffer + at + 1, static_cast<std::size_t>(len - at));
}

bool TInputLine::EditKey(int k) {
    const int len = Length();
    switch (k) {
    case key::Backspace:
        if (cursor > 0) {
            // The character before the cursor goes first, then the cursor steps back onto the gap;
            // at position 0 the key does nothing but is still consumed.
            Remove(cursor - 1);
            --cursor;
        }
        return true;
    case key::Return:
        Activate();
        return true;
    case key::Delete:
        Remove(cursor);
        return true;
    case key::Right:
        cursor = std::min(cursor + 1, len);
        return true;
    case key::Left:
        cursor = std::max(cursor - 1, 0);
        return true;
    case key::Insert:
        options ^= ilOverwrite;
        return true;
    case key::Home:
        cursor = 0;
        return true;
    case key::End:
        cursor = len;
        return true;
    default:
        return false;
    }
}

void TInputLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // Repeats count as presses so that a held key keeps typing. Ctrl and Alt combinations are left
    // unconsumed for other views.
    if (!Focused() || !(event.KeyDown() || event.KeyRepeated()) ||
        event.ModifierHeld(mods::Ctrl | mods::Alt)) {
        return;
    }
    cursor = std::clamp(cursor, 0, Length());
    const int c = FilterChar(event.key);
    if (c != 0) {
        // Removing first makes room, so overwriting works in a full buffer. At the end of the text
        // Remove does nothing, and the character is appended if there is space.
        if (Overwrite()) {
            Remove(cursor);
        }
        Insert(static_cast<char>(c));
    } else if (!EditKey(event.key)) {
        return;
    }
    event.ConsumeKey();
    Redraw();
}

void TInputLine::Activate() {
    ClearHover();
    if (next != nullptr) {
        next->Focus();
    } else {
        PostCommand(cmItemChosen);
    }
}

void TInputLine::SetState(std::uint32_t bits, bool on) {
    if ((bits & sfFocused) != 0 && !on) {
        cursor = 0;
        firstVisible = 0;
    }
    TView::SetState(bits, on);
}

// Measures the DisplayChar form, so a subclass that shows other characters than it stores still
// gets a matching cursor and window.
int TInputLine::Width(int from, int to) const {
    if (font == nullptr || from >= to) {
        return 0;
    }
    std::string shown;
    for (int i = from; i < to; ++i) {
        shown.push_back(DisplayChar(buffer[i]));
    }
    return font->TextWidth(shown);
}

void TInputLine::Draw() {
    TView::Draw();
    TScreen* screen = GuiScreen();
    if (screen == nullptr || buffer == nullptr) {
        return;
    }
    screen->SetFont(font);
    const int len = Length();
    // The caller may have shortened the text since the last key, which would leave the cursor
    // beyond its end.
    cursor = std::clamp(cursor, 0, len);
    const int spaceWidth = font != nullptr ? font->TextWidth(" ") : 0;
    // The 16 pixels are a margin of 8 on each side. With the cursor behind the last character,
    // room for the cursor block, one space wide, is kept free too.
    const int available = right - left - 16 - (cursor == len ? spaceWidth : 0);
    const auto fitFrom = [&](int from) {
        int n = 0;
        while (from + n < len && Width(from, from + n + 1) <= available) {
            ++n;
        }
        return n;
    };
    firstVisible = std::clamp(firstVisible, 0, cursor);
    int shown = fitFrom(firstVisible);
    // Everything after the window fits with room to spare: take back one
    // character at the front per drawing.
    if (firstVisible + shown == len && firstVisible > 0 &&
        Width(firstVisible - 1, len) <= available) {
        --firstVisible;
        shown = len - firstVisible;
    }
    const bool cursorPastWindow =
        cursor < len ? cursor >= firstVisible + shown : firstVisible + shown < len;
    if (cursorPastWindow) {
        // Rebuilds the window backwards from the cursor's character. With cursor 12, 8-pixel
        // characters and 80 pixels available, end is 13 and firstVisible walks down to 3, so
        // characters 3 to 12 are shown.
        const int end = std::min(cursor + 1, len);
        firstVisible = end;
        while (firstVisible > 0 && Width(firstVisible - 1, end) <= available) {
            --firstVisible;
        }
        shown = end - firstVisible;
    }

    const int lineSkip = font != nullptr ? font->LineHeight() : 0;
    const int cy = (top + bottom) / 2;
    int textRole = roListTextInactive;
    if (ActiveEnabled()) {
        textRole = roListText;
        if (Focused()) {
            textRole = roListSelectedText;
            const int x = left + 8 + Width(firstVisible, cursor);
            int w = cursor < len ? Width(cursor, cursor + 1) : spaceWidth;
            // A character without width would otherwise make the cursor invisible.
            if (w == 0) {
                w = lineSkip / 2;
            }
            // Overwrite mode shows a block of full line height, insert mode only its lower half.
            // It is filled before the text is drawn, so the character stays readable on it.
            const int y1 = Overwrite() ? cy - lineSkip / 2 : cy;
            FillBox(*screen, x, y1, x + w - 2, cy + lineSkip / 2, screen->UiColour(roListBar));
        }
    }
    std::string text;
    for (int i = firstVisible; i < firstVisible + shown; ++i) {
        text.push_back(DisplayChar(buffer[i]));
    }
    SetRoleColour(*screen, textRole);
    screen->SetAlignment(HAlign::Left, VAlign::Centre);
    DrawText(*screen, left + 8, cy, text);
}

} // namespace pelzo
