#pragma once

// The first half of the page layout: turns the source lines of a help page
// into runs of text in one style each, with the flags that tell where lines
// end and lists and headings begin. The second half (THtmlLineBreaker)
// places them.

#include "help/HtmlRun.h"
#include "help/THtmlMetrics.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class THtmlParser final {
public:
    // Text between two tags and the text of one tag are held in buffers of
    // this many characters; longer text goes on in the next run (glued to
    // it), a longer tag is cut.
    static constexpr std::size_t kBufferChars = 1023;
    // A face name with its style suffix.
    static constexpr std::size_t kFaceChars = 79;
    static constexpr int kMinSize = 6;
    static constexpr int kMaxSize = 72;
    // Styles deeper than this are not saved: closing them restores nothing.
    static constexpr std::size_t kMaxStyleDepth = 4096;

    THtmlParser(THtmlMetrics& metrics, int listIndent);

    void Feed(std::string_view line);
    // Flushes the last text; the runs are unplaced (x and y 0).
    [[nodiscard]] std::vector<HtmlRun> Finish();
    [[nodiscard]] std::optional<std::uint32_t> Background() const { return m_background; }

private:
    struct Style {
        std::string face;
        int size = 16;
        std::int32_t alignment = haLeft;
        std::uint32_t color = 0;
        std::int32_t listNumber = 0;
    };
    enum Restore : unsigned {
        kFace = 1,
        kSize = 2,
        kColour = 4,
        kAlignment = 8,
        kListNumber = 16,
        kFaceSizeColour = kFace | kSize | kColour,
    };

    // Reads tag characters from line[from] on; returns the position after
    // the closing ">" or the line's end.
    std::size_t ContinueTag(std::string_view line, std::size_t from);
    void Blank();
    void AppendText(char c);
    void Flush(bool atLineEnd);
    void HandleTag(std::string tag);
    void HandleOpening(std::string_view name, std::string_view tag);
    void HandleClosing(std::string_view name);
    void LineBreak();
    void MarkLastLineEnd();
    void MarkLast(std::uint32_t flag);
    void Push();
    void Pop(unsigned restore);
    // "#rrggbb" (the "#" optional) as a pixel value; nullopt when malformed.
    [[nodiscard]] std::optional<std::uint32_t> ParseColour(std::string_view value) const;
    [[nodiscard]] int CurrentFont();

    THtmlMetrics& m_metrics;
    int m_listIndent;
    std::vector<HtmlRun> m_runs;
    std::vector<Style> m_stack;
    std::size_t m_unsavedDepth = 0;
    Style m_style;
    bool m_bold = false;
    bool m_italic = false;
    bool m_pre = false;
    std::int32_t m_indent = 0;
    std::uint32_t m_flags = 0;
    std::string m_text;
    std::string m_tag;
    bool m_inTag = false;
    // A blank or a line end came after the last run (outside preformatted text).
    bool m_gap = false;
    std::optional<std::uint32_t> m_background;
};

} // namespace pelzo
