#include "hostlib/brevotan/DesktopEntry.h"

#include "hostlib/brevotan/HostText.h"

namespace pelzo::brevotan {

namespace {

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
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

std::string ShortcutFileName(std::string_view profileName) {
    std::string name = "pelzo-";
    for (const char c : profileName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name + ".desktop";
}

} // namespace pelzo::brevotan
