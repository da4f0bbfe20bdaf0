#pragma once

// What every view of the toolkit shares: the state and style bits, the
// colour roles, the drawing lock, the hot-key text convention ("~" before and
// after a letter highlights it and makes it the hot key) and small geometry
// helpers. Views draw on the active screen; without one they draw nothing.

#include "graphics/Bevel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

struct TEvent;
class TFont;
class TScreen;
class TView;

// Bits of TView::state.
enum StateBits : std::uint32_t {
    sfVisible = 0x1,
    sfActive = 0x2,
    sfSelectable = 0x4,
    sfFramed = 0x8,
    sfFocused = 0x10,
    sfEnabled = 0x20,
    sfDragging = 0x80, // scroll bars dragging their thumb, list boxes tracking a press
    sfOutlined = 0x100,
    sfSunken = 0x200,
    sfDarkFill = 0x400,
    sfPressed = 0x800,
    sfRounded = 0x1000,
    sfTransparent = 0x2000,
    sfHover = 0x4000,
    sfWrapFocus = 0x10000,
    sfOpened = 0x40000,
};

// Visible, active, selectable, framed, enabled and outlined.
inline constexpr std::uint32_t kDefaultState = 0x12F;
inline constexpr std::uint32_t kActiveEnabled = sfActive | sfEnabled;

// Colour roles of the toolkit (TScreen::UiColour).
enum Role : int {
    roDarkFill = 0,
    roOutline = 2,
    roFace = 3,
    roLight = 4,
    roDark = 5,
    roFaceInactive = 6,
    roLightInactive = 7,
    roDarkInactive = 8,
    roFocusFrame = 9,
    roHotActive = 10,
    roHotInactive = 11,
    roText = 12,
    roListBar = 13,
    roListBarInactive = 14,
    roListSelectedText = 15,
    roListText = 16,
    roListTextInactive = 17,
};

// The hot-key marker character inside texts.
inline constexpr char kHotMarker = '~';

// The screen views draw on (the active screen; may be null).
[[nodiscard]] TScreen* GuiScreen() noexcept;
// Width and height of that screen, 800 x 600 without one, for layouts
// computed in advance.
[[nodiscard]] int ScreenWidth() noexcept;
[[nodiscard]] int ScreenHeight() noexcept;
// Sets the current colour to a role's pixel value.
void SetRoleColour(TScreen& screen, int role) noexcept;

// The global drawing lock: while it is held Redraw and SetState change state
// but paint nothing. Unlocking never repaints by itself.
void LockDrawing() noexcept;
void UnlockDrawing() noexcept;
[[nodiscard]] bool DrawingLocked() noexcept;

// Holds the drawing lock for a scope.
class TDrawingLock final {
public:
    TDrawingLock() noexcept { LockDrawing(); }
    ~TDrawingLock() { UnlockDrawing(); }
    TDrawingLock(const TDrawingLock&) = delete;
    TDrawingLock& operator=(const TDrawingLock&) = delete;
};

[[nodiscard]] constexpr bool PointInRect(int x, int y, int x1, int y1, int x2, int y2) noexcept {
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

// The bevel look that a set of state bits asks for.
[[nodiscard]] BevelStyle StyleOf(std::uint32_t bits) noexcept;

// The character after the first marker, an ASCII capital lowered; 0 without one.
[[nodiscard]] int HotKeyOf(std::string_view text) noexcept;
// A letter hot key is compared with the key symbol (so it works whatever the
// shift state), anything else with the typed character: 13 matches Enter and
// 27 Esc. 0 is no hot key and matches nothing, and no hot key matches while
// Ctrl or the system (Meta) key is held; Shift and Alt do not matter.
[[nodiscard]] bool MatchesHotKey(const TEvent& event, int letter) noexcept;
// Width of the text without its markers, in the given font or the screen's.
[[nodiscard]] int PlainTextWidth(const TFont* font, std::string_view text);
[[nodiscard]] int PlainTextWidth(std::string_view text);
// The text cut into lines no wider than `width` in the font: after the last
// blank or path separator that fits, else (a long word or file name) after
// the last character that fits. At most `maxLines` lines; when the text
// needs more, the last one ends in "...".
[[nodiscard]] std::vector<std::string> WrapPlainText(const TFont* font, std::string_view text,
                                                     int width, std::size_t maxLines);
// Draws a text with its markers removed and its marked letters highlighted,
// aligned on (x, y) by the screen's alignment. Normal pieces use the current
// colour; the view's state picks the highlight.
void DrawHotText(const TView& view, int x, int y, std::string_view text);

} // namespace pelzo
