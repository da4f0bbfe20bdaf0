/*
 * Treats a list as lines of text: it loads a file into one string element per line, finds and
 * compares texts without regard to case, and writes the elements back as lines ending in CR LF.
 * The list type admits other kinds of element too, so access to text goes through AsString, and
 * elements that are not strings are passed over or count as empty.
 */
#include "base/TStringList.h"

#include "base/FileAccess.h"
#include "base/TextHelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pelzo {

namespace {

// A physical line longer than this is split into several elements.
constexpr std::size_t kMaxLineChars = 1023;

const dstring* AsString(const TElement* e) noexcept {
    return dynamic_cast<const dstring*>(e);
}

} // namespace

// Pairs without two texts to compare count as equal, so the order says nothing about such
// elements.
int TStringList::Compare(const TElement* a, const TElement* b) const {
    const dstring* sa = AsString(a);
    const dstring* sb = AsString(b);
    if (sa == nullptr || sb == nullptr || !sa->HasText() || !sb->HasText()) {
        return 0;
    }
    return CompareNoCase(sa->Text(), sb->Text());
}

dstring* TStringList::AppendText(std::string_view text) {
    return Append(std::make_unique<dstring>(text));
}

const char* TStringList::TextAt(int i) const noexcept {
    const dstring* s = AsString(At(i));
    return s != nullptr ? s->Text() : "";
}

int TStringList::IndexOfText(std::string_view text) const noexcept {
    int index = 0;
    for (const TElement* e = Head(); e != nullptr; e = e->Next(), ++index) {
        const dstring* s = AsString(e);
        if (s != nullptr && s->HasText() && EqualNoCase(s->Text(), text)) {
            return index;
        }
    }
    return -1;
}

// Lines are added after the elements already in the list. When the file cannot be read the list
// stays as it was.
bool TStringList::LoadLines(std::string_view storedPath, std::size_t maxBytes) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(storedPath, maxBytes);
    if (!bytes) {
        return false;
    }
    std::string_view rest(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        // Without a further line feed, lf is npos and substr takes all that remains, so a last
        // line without an end still counts. Both "a\nb" and "a\nb\n" give two elements.
        std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.remove_suffix(1);
        }
        // Long lines are cut into pieces of the longest length a line may have;
        // the line end itself never makes an extra empty piece.
        do {
            // The body runs at least once, so a blank line becomes one empty element. A line of
            // 2500 characters gives pieces of 1023, 1023 and 454.
            AppendText(line.substr(0, kMaxLineChars));
            line.remove_prefix(std::min(line.size(), kMaxLineChars));
        } while (!line.empty());
    }
    return true;
}

bool TStringList::SaveLines(std::string_view storedPath) const {
    std::string text;
    for (const TElement* e = Head(); e != nullptr; e = e->Next()) {
        const dstring* s = AsString(e);
        const std::string_view line =
            s != nullptr ? std::string_view(s->Text()) : std::string_view();
        text.append(line);
        // Text that already carries its line end does not get a second one. An element that is not
        // a string leaves an empty line, so line numbers still match list positions.
        if (!line.ends_with("\r\n")) {
            text.append("\r\n");
        }
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!SaveFileAtomically(storedPath, {bytes, text.size()})) {
        std::fprintf(stderr, "pelzo: could not write the file %s\n",
                     WriteDestination(storedPath).c_str());
        return false;
    }
    return true;
}

} // namespace pelzo
