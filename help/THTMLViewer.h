#pragma once

// Shows a help page (a small subset of HTML) or, in plain-text mode, a text
// file, with a vertical scroll bar. The file is read and laid out once, when
// the viewer is made; drawing paints the runs inside the window, offset by
// the scroll position. Page Up and Page Down scroll by a window.

#include "gui/TGroup.h"
#include "help/HtmlLayout.h"
#include "help/TTextLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class THtmlFontCache;
class TPlainTextLayout;
class TScrollBar;

enum HTMLViewerOptions : std::uint32_t {
    hvPlainText = 0x20000,
};

class THTMLViewer final : public TGroup {
public:
    // Pages larger than this show empty.
    static constexpr std::size_t kMaxPageBytes = std::size_t{16} << 20;

    // `path` is a stored path (user folder, then program folder).
    THTMLViewer(int x1, int y1, int x2, int y2, std::string_view path, std::uint32_t options);
    // A text held in memory, shown in plain-text mode; no file is read.
    THTMLViewer(int x1, int y1, int x2, int y2, TTextLines text, std::uint32_t options);
    ~THTMLViewer() override;

    void Draw() override;
    // A rectangle one pixel outside the bounds.
    void DrawFrame() override;
    void HandleEvent(TEvent& event) override;

    // A help page's runs; of a plain text, the runs in the window.
    [[nodiscard]] const std::vector<HtmlRun>& Runs() const noexcept { return m_runs; }
    // The text as shown, one string per shown line.
    [[nodiscard]] std::vector<std::string> Lines() const;
    [[nodiscard]] int TextHeight() const noexcept { return m_textHeight; }
    [[nodiscard]] int ScrollPos() const noexcept { return scrollPos; }
    [[nodiscard]] TScrollBar& ScrollBar() const noexcept { return *scrollBar; }
    [[nodiscard]] std::uint32_t Background() const noexcept { return background; }
    [[nodiscard]] Rect InnerArea() const noexcept {
        return Rect{innerLeft, innerTop, innerRight, innerBottom};
    }
    [[nodiscard]] const THtmlFontCache& Fonts() const noexcept { return *m_fonts; }
    // The plain text shown; empty for a help page.
    [[nodiscard]] const TTextLines& Text() const noexcept { return m_text; }

private:
    // The geometry, the fonts and the scroll bar, before anything is laid out.
    void Build();
    void Load(std::string_view path);
    void LayOutText();
    void ShowHeight(int textHeight);
    // Lays out the lines of a plain text that the window shows now.
    void PlaceWindow();
    void DrawRun(TScreen& screen, const HtmlRun& run);

    std::unique_ptr<THtmlFontCache> m_fonts;
    TTextLines m_text;
    // Borrows m_text and m_fonts; null for a help page.
    std::unique_ptr<TPlainTextLayout> m_plain;
    // The scroll position m_runs of a plain text were placed for.
    std::int32_t m_placedAt = -1;
    std::vector<HtmlRun> m_runs;
    std::int32_t innerLeft = 0;
    std::int32_t innerTop = 0;
    std::int32_t innerRight = 0;
    std::int32_t innerBottom = 0;
    std::int32_t textLeft = 0;
    std::int32_t textTop = 0;
    std::int32_t textRight = 0;
    std::int32_t textBottom = 0;
    TScrollBar* scrollBar = nullptr;
    std::uint32_t background = 0;
    std::int32_t innerHeight = 0;
    std::int32_t innerWidth = 0;
    std::int32_t scrollPos = 0;
    std::int32_t margin;
    int m_textHeight = 0;
};

} // namespace pelzo
