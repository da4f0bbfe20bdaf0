/*
 * Holds the program-wide drawing lock and the helpers that views share: colour roles, bevel styles
 * made from state bits, hot keys, and the measuring, wrapping and drawing of marked text. Widths
 * are taken with the markers stripped, so they match what DrawHotText paints piece by piece.
 * WrapPlainText builds each line from the longest prefix that fits and then moves the cut back to
 * a better place.
 */
#include "gui/Toolkit.h"

#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"
#include "gui/TView.h"

#include <algorithm>
#include <string>

namespace pelzo {
namespace {

// A count and not a flag, so locks nest: with two TDrawingLock scopes open it is 2, and painting
// is possible again only when both have ended.
int g_drawingLock = 0;

constexpr std::uint32_t kNotHotKeyModifiers = mods::Ctrl | mods::LMeta | mods::RMeta;

[[nodiscard]] int LowerAscii(int c) noexcept {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

[[nodiscard]] std::string WithoutMarkers(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text) {
        if (c != kHotMarker) {
            plain.push_back(c);
        }
    }
    return plain;
}

} // namespace

TScreen* GuiScreen() noexcept {
    return ActiveScreen();
}

int ScreenWidth() noexcept {
    const TScreen* screen = ActiveScreen();
    return screen != nullptr ? screen->Width() : TScreen::kDefaultWidth;
}

int ScreenHeight() noexcept {
    const TScreen* screen = ActiveScreen();
    return screen != nullptr ? screen->Height() : TScreen::kDefaultHeight;
}

void SetRoleColour(TScreen& screen, int role) noexcept {
    screen.SetColourPixel(screen.UiColour(role));
}

void LockDrawing() noexcept {
    ++g_drawingLock;
}

void UnlockDrawing() noexcept {
    // An unlock without a lock is ignored. A negative count would read as locked, since
    // DrawingLocked tests for anything but 0.
    if (g_drawingLock > 0) {
        --g_drawingLock;
    }
}

bool DrawingLocked() noexcept {
    return g_drawingLock != 0;
}

BevelStyle StyleOf(std::uint32_t bits) noexcept {
    BevelStyle style;
    style.activeEnabled = (bits & kActiveEnabled) == kActiveEnabled;
    style.sunken = (bits & sfSunken) != 0;
    style.pressed = (bits & sfPressed) != 0;
    style.outlined = (bits & sfOutlined) != 0;
    style.rounded = (bits & sfRounded) != 0;
    style.transparent = (bits & sfTransparent) != 0;
    style.darkFill = (bits & sfDarkFill) != 0;
    return style;
}

int HotKeyOf(std::string_view text) noexcept {
    const auto at = text.find(kHotMarker);
    // A marker at the very end has no letter after it: "Exit~" gives 0, while "~Open~" gives 'o'.
    if (at == std::string_view::npos || at + 1 >= text.size()) {
        return 0;
    }
    // The cast keeps characters above 127 positive where char is signed: 0xE9 becomes 233, not
    // -23.
    return LowerAscii(static_cast<unsigned char>(text[at + 1]));
}

bool MatchesHotKey(const TEvent& event, int letter) noexcept {
    // Ctrl+letter and the system key's shortcuts belong to the desktop and
    // to editing, not to the dialog: Ctrl+A must not tick a box.
    if (letter == 0 || event.ModifierHeld(kNotHotKeyModifiers)) {
        return false;
    }
    letter = LowerAscii(letter);
    if (letter >= 'a' && letter <= 'z') {
        return event.sym == letter;
    }
    return event.key == letter;
}

int PlainTextWidth(const TFont* font, std::string_view text) {
    return font != nullptr ? font->TextWidth(WithoutMarkers(text)) : 0;
}

int PlainTextWidth(std::string_view text) {
    const TScreen* screen = GuiScreen();
    return screen != nullptr ? PlainTextWidth(screen->Font(), text) : 0;
}

namespace {

// The longest start of the text (at least one character) no wider than width.
std::size_t FittingPrefix(const TFont* font, std::string_view text, int width,
                          std::string_view suffix = {}) {
    // Starting at 1 makes the caller advance even when no character fits. The suffix is measured
    // with the text: at 10 pixels a character and a width of 60, "..." leaves room for 3
    // characters.
    std::size_t fit = 1;
    while (fit < text.size() && PlainTextWidth(font, std::string(text.substr(0, fit + 1)) +
                                                         std::string(suffix)) <= width)
        ++fit;
    return fit;
}

} // namespace

std::vector<std::string> WrapPlainText(const TFont* font, std::string_view text, int width,
                                       std::size_t maxLines) {
    constexpr std::string_view kEllipsis = "...";
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < maxLines) {
        if (PlainTextWidth(font, text) <= width) {
            lines.emplace_back(text);
            break;
        }
        // The rest is already known to be too wide here, so the last permitted line must show that
        // text was dropped.
        if (lines.size() + 1 == maxLines) {
            lines.push_back(
                std::string(text.substr(0, FittingPrefix(font, text, width, kEllipsis))) +
                std::string(kEllipsis));
            break;
        }
        const std::size_t fit = FittingPrefix(font, text, width);
        // A blank may stand just after what fits; a separator stays on its line.
        std::size_t cut = 0;
        // With "red apple" and a fit of 3, the search covers "red " and finds the blank at 3, so
        // "red" stays whole.
        if (const auto blank = text.substr(0, fit + 1).rfind(' '); blank != std::string_view::npos)
            cut = blank;
        // The cut falls after the separator: "docs/readme" with a fit of 7 splits into "docs/" and
        // "readme". Of blank and separator, the one further right wins.
        if (const auto separator = text.substr(0, fit).find_last_of("/\\");
            separator != std::string_view::npos)
            cut = std::max(cut, separator + 1);
        // This also catches a blank found only at the very start, which would give an empty line.
        // The fit is at least 1, so text is consumed.
        if (cut == 0)
            cut = fit;
        std::string line(text.substr(0, cut));
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(std::move(line));
        text.remove_prefix(cut);
        // Blanks at the break belong to neither line. If nothing else is left, the text becomes
        // empty and no further line is added.
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
    return lines;
}

void DrawHotText(const TView& view, int x, int y, std::string_view text) {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    // The pieces are drawn one after another from the left, so the whole width is needed first to
    // turn a centred or right-aligned x into a left start. It is measured in the screen's font,
    // not the view's, so that font must be set before the call.
    const int w = PlainTextWidth(text);
    const HAlign align = screen->HAlignment();
    if (align == HAlign::Centre) {
        x -= (w - 1) / 2;
    } else if (align == HAlign::Right) {
        x = x - w + 2;
    }
    screen->SetHAlign(HAlign::Left);
    const std::uint32_t normal = screen->Colour();
    // A disabled view keeps this value, so its marked letters do not stand out.
    std::uint32_t highlight = normal;
    if (view.Enabled()) {
        highlight = screen->UiColour(view.Active() ? roHotActive : roHotInactive);
    }
    bool highlighted = false;
    std::size_t start = 0;
    // "~O~pen" yields an empty piece, then "O" highlighted, then "pen" in the normal colour. After
    // the last piece start is size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(kHotMarker, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            screen->SetColourPixel(highlighted ? highlight : normal);
            DrawText(*screen, x, y, piece);
            x += TextWidth(*screen, piece);
        }
        // Empty pieces must flip this too, or a text that begins with a marker would highlight the
        // wrong parts.
        highlighted = !highlighted;
        start = end + 1;
    }
    // Colour and alignment go back to what the caller had set, so its next text is not affected.
    screen->SetColourPixel(normal);
    screen->SetHAlign(align);
}

} // namespace pelzo
