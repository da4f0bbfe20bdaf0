/*
 * Shows a laid-out page or plain text in a sunken window beside a scroll bar. Both constructors
 * call Build first, since layout needs the inner width, the fonts and the bar. A help page keeps
 * its whole set of runs, while a plain text keeps only those of the current window, which
 * PlaceWindow renews when scrollPos has changed. The bar and the page keys share scrollPos, and
 * drawing subtracts it from each run's position.
 */
#include "help/THTMLViewer.h"

#include "base/FileAccess.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"
#include "gui/TScrollBar.h"
#include "help/THtmlFontCache.h"
#include "help/TPlainTextLayout.h"

#include <algorithm>

namespace pelzo {

namespace {

// The lines of a file, without their line ends; none when it cannot be read.
[[nodiscard]] std::vector<std::string_view> SplitLines(const std::vector<std::uint8_t>& bytes) {
    // The views point into the byte buffer, which must outlive them. "a\r\nb\n" gives "a" and "b":
    // a final line end adds no empty line.
    std::vector<std::string_view> lines;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = next;
    }
    return lines;
}

} // namespace

THTMLViewer::THTMLViewer(int x1, int y1, int x2, int y2, std::string_view path, std::uint32_t opts)
    : TGroup(x1, y1, x2, y2, opts), margin(ScaleLen(10)) {
    Build();
    Load(path);
}

THTMLViewer::THTMLViewer(int x1, int y1, int x2, int y2, TTextLines text, std::uint32_t opts)
    : TGroup(x1, y1, x2, y2, opts | hvPlainText), m_text(std::move(text)), margin(ScaleLen(10)) {
    Build();
    LayOutText();
}

void THTMLViewer::Build() {
    kind = vkHTMLViewer;
    state |= sfSunken;
    // The program's default font is the one the screen has when the viewer
    // is made.
    TScreen* screen = GuiScreen();
    if (font == nullptr && screen != nullptr) {
        font = screen->Font();
    }
    m_fonts = std::make_unique<THtmlFontCache>(font, screen);
    // On a screen 800 wide this is 800 / 48 + 4 = 20 pixels for the bar. With left 0, right 499
    // and a border of 2, the text then runs from 3 to 476, an inner width of 474.
    const int w = ScreenWidth() / 48 + 4;
    const int b = borderWidth;
    textLeft = left;
    textTop = top;
    textRight = right - w;
    textBottom = bottom;
    innerLeft = left + b + 1;
    innerTop = top + b + 1;
    innerRight = right - w - b - 1;
    innerBottom = bottom - b - 1;
    innerWidth = innerRight - innerLeft + 1;
    innerHeight = innerBottom - innerTop + 1;
    background = screen != nullptr ? screen->UiColour(roFace) : 0;
    const Rect bar = RelativeRect(-w, 0, 0, 0);
    // The bar gets the address of scrollPos, so the viewer must not move in memory while the bar
    // lives. The range stays 0 to 0 until ShowHeight finds text taller than the window.
    auto made = std::make_unique<TScrollBar>(bar.x1, bar.y1, bar.x2, bar.y2, 0, &scrollPos, 0, 0,
                                             10, innerHeight);
    // TView draws a focus frame only for views with this bit.
    made->state &= ~sfFramed;
    made->SetLinked(this);
    scrollBar = Insert(std::move(made));
    current = scrollBar;
}

THTMLViewer::~THTMLViewer() {
    // The scroll bar points at scrollPos; it goes before the fonts and runs.
    current = nullptr;
    children.DeleteAll();
    scrollBar = nullptr;
}

void THTMLViewer::Load(std::string_view path) {
    // A file that cannot be read gives no bytes, and the viewer then shows an empty page.
    const auto bytes = ReadWholeFile(path, kMaxPageBytes);
    if ((options & hvPlainText) != 0) {
        m_text = bytes ? TTextLines(std::string(bytes->begin(), bytes->end())) : TTextLines();
        LayOutText();
        return;
    }
    const std::vector<std::string_view> lines =
        bytes ? SplitLines(*bytes) : std::vector<std::string_view>{};
    HtmlPage page = LayOutHtml(lines, *m_fonts, HtmlLayoutArea{innerWidth, margin, ScaleLen(30)});
    m_runs = std::move(page.runs);
    // Without a colour from the page, the face colour set in Build stays.
    if (page.background) {
        background = *page.background;
    }
    ShowHeight(page.textHeight);
}

void THTMLViewer::LayOutText() {
    // The layout borrows m_text, so the text must be in its final place before this.
    m_plain = std::make_unique<TPlainTextLayout>(m_text, *m_fonts,
                                                 HtmlLayoutArea{innerWidth, margin, ScaleLen(30)});
    ShowHeight(m_plain->TextHeight());
    PlaceWindow();
}

void THTMLViewer::PlaceWindow() {
    // Runs are placed again only after a scroll. The initial -1 lies below the bar's minimum of 0,
    // so the first call places them.
    if (m_plain && m_placedAt != scrollPos) {
        m_runs = m_plain->RunsBetween(scrollPos, scrollPos + innerHeight);
        m_placedAt = scrollPos;
    }
}

std::vector<std::string> THTMLViewer::Lines() const {
    // For a plain text m_runs covers just the window, so the full text has to come from the
    // layout.
    return m_plain ? m_plain->ShownLines() : PageLines(m_runs);
}

void THTMLViewer::ShowHeight(int textHeight) {
    m_textHeight = textHeight;
    if (m_textHeight > innerHeight) {
        // The maximum puts the end of the text at the bottom of the window: a text 1000 high in a
        // window of 400 scrolls to 600.
        scrollBar->SetRange(0, m_textHeight - innerHeight, 10, innerHeight);
    }
}

void THTMLViewer::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    DrawBevel(textLeft, textTop, textRight, textBottom, borderWidth, state);
    // The bevel lies partly outside the inner area, so it is drawn before the clip is set. The
    // clip then trims lines that are half scrolled out.
    screen->SetClip(innerLeft, innerTop, innerRight, innerBottom);
    if (background != screen->UiColour(roFace)) {
        screen->FillArea(InnerArea(), background);
    }
    screen->SetAlignment(HAlign::Left, VAlign::Top);
    // The bar can change scrollPos without telling the viewer, so the runs are checked again
    // before painting.
    PlaceWindow();
    for (const HtmlRun& run : m_runs) {
        // A run that is partly visible counts: at y 390 with height 20 it ends at 410 and is drawn
        // when scrollPos is 400.
        if (run.y + run.height >= scrollPos && run.y < scrollPos + innerHeight) {
            DrawRun(*screen, run);
        }
    }
}

void THTMLViewer::DrawRun(TScreen& screen, const HtmlRun& run) {
    screen.SetFont(m_fonts->Font(run.font));
    screen.SetColourPixel(run.color);
    const int x = innerLeft + run.x;
    const int y = innerTop + run.y - scrollPos;
    // The number or bullet stands left of x, in the space the list indentation leaves free.
    if ((run.flags & rfListItem) != 0) {
        if (run.listNumber != 0) {
            DrawText(screen, x - ScaleLen(25), y, std::to_string(run.listNumber) + ".");
        } else {
            // The bullet's centre sits two thirds down the line: 12 pixels for a height of 18.
            FillEllipse(screen, x - ScaleLen(15), y + 2 * run.height / 3, 2, 2);
        }
    }
    DrawText(screen, x, y, run.text);
}

void THTMLViewer::DrawFrame() {
    if (TScreen* screen = GuiScreen()) {
        DrawRect(*screen, left - 1, top - 1, right + 1, bottom + 1);
    }
}

void THTMLViewer::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    // Releases are ignored, so one key stroke does not scroll twice; a held key scrolls on through
    // its repeats.
    if (!Focused() || (event.keyState & (ksPressed | ksRepeat)) == 0) {
        return;
    }
    int page = 0;
    if (event.key == key::PageUp) {
        page = -scrollBar->Page();
    } else if (event.key == key::PageDown) {
        page = scrollBar->Page();
    } else {
        return;
    }
    // The last step may be shorter than a page: from 550 with a page of 400 and a maximum of 600
    // it stops at 600.
    scrollPos = std::clamp(scrollPos + page, scrollBar->Minimum(), scrollBar->Maximum());
    // Redraw returns early when the viewer is hidden or drawing is locked, so the runs are renewed
    // here to keep Runs in step with scrollPos.
    PlaceWindow();
    Redraw();
    // The key is used up; clearing it keeps code that sees the same event later from acting on it
    // again.
    event.keyState = 0;
    event.key = 0;
    event.sym = 0;
}

} // namespace pelzo
