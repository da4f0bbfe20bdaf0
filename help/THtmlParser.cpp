/*
 * Turns a help page, fed line by line, into a flat list of text runs with font, colour, indent and
 * flags. Feed splits the source into text, collected in m_text, and tags, collected in m_tag. It
 * calls Flush before it reads a tag, so the text in front becomes a run in the old style.
 * HandleTag then changes the style, the indent and the flags waiting for the next run, or marks
 * the last run. Lines must be fed in order, and Finish comes last, as it moves the runs out.
 */
#include "help/THtmlParser.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pelzo {

namespace {

// Indentation never grows past this, however deep lists are nested (the
// line breaker limits what is shown further).
constexpr std::int32_t kMaxIndent = 1 << 20;

constexpr std::array<int, 6> kHeadingSizes = {24, 20, 18, 16, 13, 10};

[[nodiscard]] bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Lower case, no trailing blanks, each run of blanks made one.
[[nodiscard]] std::string NormalisedTag(const std::string& raw) {
    std::string tag;
    tag.reserve(raw.size());
    for (const char c : raw) {
        if (c == ' ' && (tag.empty() || tag.back() == ' ')) {
            // One leading blank is kept, so a tag with a blank before its name matches nothing: "
            // B " becomes " b".
            if (tag.empty()) {
                tag.push_back(' ');
            }
            continue;
        }
        tag.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    while (!tag.empty() && tag.back() == ' ') {
        tag.pop_back();
    }
    return tag;
}

// The value of `name=` inside a tag: with or without a double quote before
// it, ending at a blank, a double quote or the end of the tag.
[[nodiscard]] std::optional<std::string_view> AttributeValue(std::string_view tag,
                                                             std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // The name counts only after a blank and right before an equals sign, so color is not
        // found inside bgcolor, and "size =3" has no size.
        if (at == 0 || tag[at - 1] != ' ' || tag.substr(at + name.size(), 1) != "=") {
            continue;
        }
        std::string_view value = tag.substr(at + name.size() + 1);
        if (!value.empty() && value.front() == '"') {
            value.remove_prefix(1);
        }
        // The value ends at a blank even inside quotes: face="times new" gives times. It is a view
        // into the tag and must not outlive it.
        return value.substr(0, value.find_first_of(" \""));
    }
    return std::nullopt;
}

// Capital letters give -1; NormalisedTag has put the tag in lower case before its digits get here.
[[nodiscard]] int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

[[nodiscard]] bool RestIsBlank(std::string_view line, std::size_t from) {
    return from >= line.size() || line.find_first_not_of(' ', from) == std::string_view::npos;
}

} // namespace

THtmlParser::THtmlParser(THtmlMetrics& metrics, int listIndent)
    : m_metrics(metrics), m_listIndent(listIndent) {
    m_style.face = "arial";
    m_stack.push_back(m_style);
}

void THtmlParser::Feed(std::string_view line) {
    std::size_t i = m_inTag ? ContinueTag(line, 0) : 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '<') {
            Flush(false);
            m_inTag = true;
            m_tag.clear();
            i = ContinueTag(line, i + 1);
            continue;
        }
        if (c == ' ' && !m_pre) {
            Blank();
        } else {
            AppendText(c);
        }
        ++i;
    }
    if (m_inTag) {
        // A line end inside a tag counts as a blank.
        if (m_tag.size() < kBufferChars) {
            m_tag.push_back(' ');
        }
    } else if (m_pre) {
        // Text up to the line end is one shown line, and so is an empty
        // source line; a line that ended with a tag was ended by it.
        if (!m_text.empty() || line.empty()) {
            Flush(true);
        }
    } else {
        Blank();
    }
}

std::size_t THtmlParser::ContinueTag(std::string_view line, std::size_t from) {
    const std::size_t close = line.find('>', from);
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    // Characters past kBufferChars are dropped, but the search for the closing bracket goes on, so
    // an overlong tag still ends. The inner min keeps the unsigned subtraction from wrapping below
    // zero.
    const std::size_t room = kBufferChars - std::min(m_tag.size(), kBufferChars);
    m_tag.append(line.substr(from, std::min(end - from, room)));
    if (close == std::string_view::npos) {
        return line.size();
    }
    m_inTag = false;
    // A source line that ends with a tag ends the shown line there.
    if (RestIsBlank(line, close + 1)) {
        MarkLastLineEnd();
    }
    HandleTag(std::move(m_tag));
    m_tag.clear();
    return close + 1;
}

// Inside text, a row of blanks shrinks to one. A blank before any text is only remembered in
// m_gap, so two runs stay apart when a blank stood on either side of the tag between them.
void THtmlParser::Blank() {
    if (m_text.empty()) {
        m_gap = true;
    } else if (m_text.back() != ' ') {
        AppendText(' ');
    }
}

void THtmlParser::AppendText(char c) {
    if (m_text.size() >= kBufferChars) {
        // A full buffer becomes a run of its own. If it did not end in a blank, Flush leaves m_gap
        // false, so the next run is glued and a long word holds together.
        Flush(false);
    }
    m_text.push_back(c);
}

int THtmlParser::CurrentFont() {
    if (m_style.face.empty()) {
        return m_metrics.FontFor("", m_style.size);
    }
    const char* suffix = m_bold ? (m_italic ? "bi" : "bd") : (m_italic ? "i" : "");
    const std::string_view suffixView(suffix);
    // The name is shortened to make room for the suffix, so a long bold face still ends in bd.
    std::string face = m_style.face.substr(0, kFaceChars - suffixView.size());
    face += suffixView;
    return m_metrics.FontFor(face, m_style.size);
}

// Makes one run of m_text in the current style. Without text there is no run, and the waiting
// flags and m_gap stay for the next one; only a line end in pre gives an empty run, so that an
// empty line keeps its height.
void THtmlParser::Flush(bool atLineEnd) {
    bool blankAfter = false;
    if (!m_pre) {
        if (!m_text.empty() && m_text.back() == ' ') {
            m_text.pop_back();
            blankAfter = true;
        }
        if (m_text.empty()) {
            return;
        }
    } else if (m_text.empty() && !atLineEnd) {
        return;
    }
    HtmlRun run;
    run.text = std::move(m_text);
    m_text.clear();
    run.font = CurrentFont();
    run.width = m_metrics.TextWidth(run.font, run.text);
    run.height = m_metrics.LineSkip(run.font);
    run.color = m_style.color;
    run.flags = m_flags | (atLineEnd ? rfLineEnd : 0U);
    // Preformatted runs keep their blanks in their text.
    if (m_pre || (!m_gap && !m_runs.empty())) {
        run.flags |= rfGlued;
    }
    run.indent = m_indent;
    run.listNumber = m_style.listNumber;
    run.alignment = m_pre ? haLeft : m_style.alignment;
    m_runs.push_back(std::move(run));
    m_flags &= ~(rfLineEnd | rfListItem | rfSpaceBefore);
    m_gap = blankAfter;
}

// Text after the last tag is still in m_text and needs this last flush; a tag left open at the end
// is dropped.
std::vector<HtmlRun> THtmlParser::Finish() {
    Flush(false);
    return std::move(m_runs);
}

void THtmlParser::HandleTag(std::string raw) {
    const std::string tag = NormalisedTag(raw);
    if (tag.empty()) {
        return;
    }
    if (tag.front() == '/') {
        HandleClosing(std::string_view(tag).substr(1));
    } else {
        HandleOpening(tag, tag);
    }
}

void THtmlParser::HandleOpening(std::string_view name, std::string_view tag) {
    if (StartsWith(name, "body ")) {
        if (const auto value = AttributeValue(tag, "bgcolor")) {
            if (const auto colour = ParseColour(*value)) {
                m_background = *colour;
            }
        }
    } else if (name == "b") {
        m_bold = true;
    } else if (name == "i") {
        m_italic = true;
    } else if (name == "center") {
        Push();
        m_style.alignment = haCentre;
    } else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
        MarkLastLineEnd();
        // Push comes before the new size, so that Pop finds the old one. The space before waits in
        // m_flags for the next run made, and the closing tag puts the space after on the last one.
        Push();
        m_flags |= rfSpaceBefore;
        m_style.size = kHeadingSizes.at(static_cast<std::size_t>(name[1] - '1'));
    } else if (name == "p" || StartsWith(name, "p ")) {
        // A new paragraph starts a new line even when the last one was not closed.
        MarkLastLineEnd();
        Push();
        if (const auto value = AttributeValue(tag, "align")) {
            if (StartsWith(*value, "justify")) {
                m_style.alignment = haJustify;
            } else if (StartsWith(*value, "left")) {
                m_style.alignment = haLeft;
            } else if (StartsWith(*value, "right")) {
                m_style.alignment = haRight;
            } else if (StartsWith(*value, "center")) {
                m_style.alignment = haCentre;
            }
        }
    } else if (name == "pre") {
        Push();
        m_pre = true;
        // An empty face selects the default font, to which CurrentFont adds no bold or italic
        // suffix.
        m_style.face.clear();
        m_style.size = 0;
    } else if (name == "ul" || name == "ol") {
        Push();
        m_indent = std::min(m_indent + m_listIndent, kMaxIndent);
        // An ol counts from 1; 0 stands for a list without numbers and is not counted up.
        m_style.listNumber = name == "ol" ? 1 : 0;
    } else if (name == "li") {
        MarkLastLineEnd();
        m_flags |= rfListItem;
    } else if (name == "br" || name == "br/" || name == "br /") {
        LineBreak();
    } else if (StartsWith(name, "font")) {
        Push();
        if (const auto face = AttributeValue(tag, "face")) {
            m_style.face = std::string(face->substr(0, kFaceChars));
        }
        if (const auto size = AttributeValue(tag, "size")) {
            // Only leading digits are read: "12pt" gives 12, while "+2" gives none and leaves the
            // size as it is.
            const std::string_view digits = size->substr(0, size->find_first_not_of("0123456789"));
            if (!digits.empty()) {
                // Only the first digits count, so no number overflows.
                int value = 0;
                for (const char d : digits.substr(0, 4)) {
                    value = value * 10 + (d - '0');
                }
                m_style.size = std::clamp(value, kMinSize, kMaxSize);
            }
        }
        if (const auto value = AttributeValue(tag, "color")) {
            if (const auto colour = ParseColour(*value)) {
                m_style.color = *colour;
            }
        }
    }
}

void THtmlParser::HandleClosing(std::string_view name) {
    if (name == "b") {
        m_bold = false;
    } else if (name == "i") {
        m_italic = false;
    } else if (name == "center") {
        Pop(kAlignment);
    } else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
        MarkLastLineEnd();
        Pop(kFaceSizeColour);
        MarkLast(rfSpaceAfter);
    } else if (name == "p" || StartsWith(name, "p ")) {
        Pop(kAlignment);
        MarkLastLineEnd();
    } else if (name == "pre") {
        m_pre = false;
        Pop(kFaceSizeColour);
        MarkLastLineEnd();
    } else if (name == "ul" || name == "ol") {
        Pop(kListNumber);
        m_indent = std::max(0, m_indent - m_listIndent);
    } else if (name == "li") {
        MarkLastLineEnd();
        // The number moves on at the closing tag, so the runs of one item share it. The limit
        // keeps it from overflowing.
        if (m_style.listNumber != 0 && m_style.listNumber < kMaxIndent) {
            ++m_style.listNumber;
        }
    } else if (name == "br" || name == "br/" || name == "br /") {
        LineBreak();
    } else if (StartsWith(name, "font")) {
        Pop(kFaceSizeColour);
    }
}

void THtmlParser::LineBreak() {
    // When the last run already ends its line, a further break needs an empty run as high as the
    // font to show a blank line. On one source line, a, br, br, b puts one such run between a and
    // b.
    if (m_runs.empty() || (m_runs.back().flags & rfLineEnd) != 0) {
        HtmlRun empty;
        empty.font = CurrentFont();
        empty.height = m_metrics.LineSkip(empty.font);
        empty.color = m_style.color;
        empty.flags = m_flags | rfLineEnd;
        empty.indent = m_indent;
        empty.listNumber = m_style.listNumber;
        empty.alignment = m_pre ? haLeft : m_style.alignment;
        m_runs.push_back(std::move(empty));
        m_flags &= ~(rfLineEnd | rfListItem | rfSpaceBefore);
    } else {
        MarkLastLineEnd();
    }
}

void THtmlParser::MarkLastLineEnd() {
    MarkLast(rfLineEnd);
}

void THtmlParser::MarkLast(std::uint32_t flag) {
    if (!m_runs.empty()) {
        m_runs.back().flags |= flag;
    }
}

void THtmlParser::Push() {
    if (m_stack.size() < kMaxStyleDepth) {
        m_stack.push_back(m_style);
    } else {
        // Past kMaxStyleDepth a style is only counted. Pop counts these down first, so the closing
        // tags further out still meet their own entries.
        ++m_unsavedDepth;
    }
}

// Takes the newest saved style but restores only the named parts, so closing a centred block
// leaves face, size and colour alone. Entries carry no tag name; they match only by the order of
// opening and closing.
void THtmlParser::Pop(unsigned restore) {
    if (m_unsavedDepth > 0) {
        --m_unsavedDepth;
        return;
    }
    if (m_stack.empty()) {
        return;
    }
    Style& saved = m_stack.back();
    if ((restore & kFace) != 0) {
        m_style.face = std::move(saved.face);
    }
    if ((restore & kSize) != 0) {
        m_style.size = saved.size;
    }
    if ((restore & kColour) != 0) {
        m_style.color = saved.color;
    }
    if ((restore & kAlignment) != 0) {
        m_style.alignment = saved.alignment;
    }
    if ((restore & kListNumber) != 0) {
        m_style.listNumber = saved.listNumber;
    }
    m_stack.pop_back();
}

std::optional<std::uint32_t> THtmlParser::ParseColour(std::string_view value) const {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
    }
    // Six digits are read and anything after them is ignored: "#ff8000" gives 255, 128 and 0. One
    // bad digit rejects the whole value.
    if (value.size() < 6) {
        return std::nullopt;
    }
    std::array<int, 3> rgb{};
    for (std::size_t k = 0; k < 3; ++k) {
        const int high = HexDigit(value[2 * k]);
        const int low = HexDigit(value[2 * k + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        rgb.at(k) = high * 16 + low;
    }
    const auto pixel = [&] {
        return m_metrics.RgbToPixel(static_cast<std::uint8_t>(rgb[0]),
                                    static_cast<std::uint8_t>(rgb[1]),
                                    static_cast<std::uint8_t>(rgb[2]));
    };
    std::uint32_t converted = pixel();
    // Values 1 to 31 would be read as colour numbers when drawn.
    if (converted >= 1 && converted <= 31) {
        // A zero red or green raised to 4 lifts the value out of that range: in RGB565, 000008
        // gives 1, and with red and green at 4 it gives 32 + 1 = 33. Black gives 0 and stays as it
        // is.
        rgb[0] = rgb[0] == 0 ? 4 : rgb[0];
        rgb[1] = rgb[1] == 0 ? 4 : rgb[1];
        converted = pixel();
    }
    return converted;
}

} // namespace pelzo
