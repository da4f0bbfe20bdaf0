#include "hostlib/brevotan/DesktopEntry.h"

#include "hostlib/brevotan/HostText.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace pelzo::brevotan {

namespace {

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// How many launchers of one folded name are looked at before giving up.
constexpr int kMaxShortcutNumber = 100;
// A launcher is a few hundred bytes; a larger file is nobody's shortcut.
constexpr std::streamsize kMaxShortcutBytes = 64 * 1024;

// The value of the entry's Exec key, empty when it has none.
std::string_view ExecValue(std::string_view entry) {
    constexpr std::string_view kKey = "Exec=";
    for (std::size_t start = 0; start < entry.size();) {
        const std::size_t end = std::min(entry.find('\n', start), entry.size());
        const std::string_view line = entry.substr(start, end - start);
        if (line.starts_with(kKey))
            return line.substr(kKey.size());
        start = end + 1;
    }
    return {};
}

// The text of a plain file of launcher size; null for anything else
// (a link, a folder, a file too large).
std::optional<std::string> ReadShortcut(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(kMaxShortcutBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || in.gcount() > kMaxShortcutBytes)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace

std::string EscapeDesktopValue(std::string_view utf8) {
    std::string out;
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (!IsControl(c))
                out += c;
        }
    }
    // Readers trim the blanks around a value; "\s" keeps a leading one.
    if (!out.empty() && out.front() == ' ')
        out.replace(0, 1, "\\s");
    return out;
}

std::optional<std::string> QuoteExecArgument(std::string_view utf8) {
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (IsControl(c))
            return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%'; // "%%" is a literal percent, not a field code
        quoted += c;
    }
    quoted += '"';
    // The string-value escapes are undone first by every reader, so a quoted
    // backslash reaches the file as four backslashes.
    return EscapeDesktopValue(quoted);
}

std::optional<std::string> BuildDesktopEntry(std::string_view title, std::string_view comment,
                                             std::string_view profileName,
                                             const std::filesystem::path& program,
                                             const std::filesystem::path& icon) {
    const auto programArg = QuoteExecArgument(AsUtf8(program.string()));
    const auto nameArg = QuoteExecArgument(Latin1ToUtf8(profileName));
    if (!programArg || !nameArg)
        return std::nullopt;
    const std::string name = EscapeDesktopValue(Latin1ToUtf8(title.empty() ? profileName : title));
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Version=1.0\n";
    entry += "Name=" + name + "\n";
    if (const std::string text = EscapeDesktopValue(Latin1ToUtf8(comment)); !text.empty())
        entry += "Comment=" + text + "\n";
    entry += "Exec=" + *programArg + " " + *nameArg + "\n";
    if (!icon.empty())
        entry += "Icon=" + EscapeDesktopValue(AsUtf8(icon.string())) + "\n";
    entry += "Terminal=false\n"
             "Categories=Game;KidsGame;\n";
    return entry;
}

std::string ShortcutFileName(std::string_view profileName, int number) {
    std::string name = "pelzo-";
    for (const char c : profileName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    if (number > 1)
        name += "-" + std::to_string(number);
    return name + ".desktop";
}

bool ShortcutStartsProfile(std::string_view entry, std::string_view profileName) {
    const auto nameArg = QuoteExecArgument(Latin1ToUtf8(profileName));
    // A quote inside a quoted argument is always escaped, so a blank and an
    // unescaped quote mark where the last argument starts.
    return nameArg && ExecValue(entry).ends_with(" " + *nameArg);
}

std::optional<std::filesystem::path> ChooseShortcutPath(const std::filesystem::path& desktop,
                                                        std::string_view profileName) {
    // Every number is looked at, not only up to the first free one: the
    // profile's own launcher may lie past a gap that a deleted one left.
    std::optional<std::filesystem::path> firstFree;
    for (int number = 1; number <= kMaxShortcutNumber; ++number) {
        std::filesystem::path candidate = desktop / ShortcutFileName(profileName, number);
        std::error_code error;
        const auto status = std::filesystem::symlink_status(candidate, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            if (!firstFree)
                firstFree = std::move(candidate);
            continue;
        }
        if (const auto entry = ReadShortcut(candidate);
            entry && ShortcutStartsProfile(*entry, profileName))
            return candidate;
    }
    return firstFree;
}

} // namespace pelzo::brevotan
