/*
 * Edits 8-bit texts in place, compares them without regard to ASCII case, and supplies a few
 * folder and font paths. The edits never lengthen a text, so a caller's buffer needs no spare
 * room. The comparisons and both lowering functions share one character conversion, so they agree
 * on what counts as the same letter.
 */
#include "base/TextHelpers.h"

#include "base/FileAccess.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace pelzo {

namespace {

// Independent of the locale: bytes outside A to Z, accented letters included, come back unchanged.
char LowerChar(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

void RemoveChar(char* text, char c) noexcept {
    if (text == nullptr) {
        return;
    }
    // The write position never passes the read position, so one buffer serves for both.
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in != c) {
            *out++ = *in;
        }
    }
    *out = '\0';
}

void LowerAscii(char* text) noexcept {
    if (text == nullptr) {
        return;
    }
    for (; *text != '\0'; ++text) {
        *text = LowerChar(*text);
    }
}

void TrimBlanks(char* text) noexcept {
    if (text == nullptr) {
        return;
    }
    // The end is cut first, so an all-blank text is already empty when the leading blanks are
    // counted.
    std::size_t len = std::strlen(text);
    while (len > 0 && text[len - 1] == ' ') {
        --len;
    }
    text[len] = '\0';
    std::size_t start = 0;
    while (text[start] == ' ') {
        ++start;
    }
    // The ranges may overlap, hence memmove; the extra byte is the terminator. For "  ab " len is
    // 4 and start 2, so 3 bytes move.
    std::memmove(text, text + start, len - start + 1);
}

void CollapseBlanks(char* text) noexcept {
    if (text == nullptr) {
        return;
    }
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in == ' ' && out != text && out[-1] == ' ') {
            continue;
        }
        *out++ = *in;
    }
    *out = '\0';
}

void ToBackslashes(char* text) noexcept {
    if (text == nullptr) {
        return;
    }
    for (; *text != '\0'; ++text) {
        if (*text == '/') {
            *text = '\\';
        }
    }
}

void TrimBlanks(std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // The tail goes first because erasing the front would shift the positions.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
}

void LowerAscii(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(), LowerChar);
}

int CompareNoCase(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after the ASCII letters.
        const auto ca = static_cast<unsigned char>(LowerChar(a[i]));
        const auto cb = static_cast<unsigned char>(LowerChar(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

bool EqualNoCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string CurrentDirSlash() {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (ec) {
        return {};
    }
    std::string stored = StoredPath(cwd);
    if (stored.empty() || stored.back() != '\\') {
        stored.push_back('\\');
    }
    return stored;
}

bool MakeDirIfMissing(std::string_view path) {
    // Folders are made where files are written: relative ones in the user folder.
    const fs::path native = PathForWrite(path);
    std::error_code ec;
    if (fs::is_directory(native, ec)) {
        return true;
    }
    // Makes one level only, so the parent must exist. The check afterwards decides the result, so
    // a folder made meanwhile by another process counts as success.
    fs::create_directory(native, ec);
    return fs::is_directory(native, ec);
}

std::string_view PlaceholderFontPath() noexcept {
    return "fonts\\menu.ttf";
}

} // namespace pelzo
