/*
 * Finds the home folder and the user's named folders. UserFolder asks HomeFolder first, because
 * the configuration path and "$HOME" values can depend on it, then scans user-dirs.dirs and falls
 * back to a fixed name under home. Relative paths from the environment, the password entry or the
 * file are passed over.
 */
#include "hostlib/brevotan/SpecialFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace pelzo::brevotan {

namespace {

// One value of user-dirs.dirs: "$HOME/name" or "/absolute", in double quotes,
// with backslash escapes. Anything else is not a folder we may use.
std::optional<std::filesystem::path> ParseFolderValue(std::string_view value,
                                                      const std::filesystem::path& home) {
    if (value.size() < 2 || value.front() != '"')
        return std::nullopt;
    std::string text;
    bool closed = false;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        // A backslash takes the next character literally, so an escaped quote does not end the
        // value.
        if (c == '\\' && i + 1 < value.size()) {
            text += value[++i];
        } else if (c == '"') {
            closed = true;
            break;
        } else {
            text += c;
        }
    }
    if (!closed)
        return std::nullopt;
    constexpr std::string_view kHome = "$HOME";
    // A slash or the end must follow, so "$HOMEWORK/x" is not expanded and is refused below as not
    // absolute.
    if (text.starts_with(kHome) && (text.size() == kHome.size() || text[kHome.size()] == '/')) {
        const std::string rest = text.substr(kHome.size());
        // "$HOME" and "$HOME/" both give home itself. The slash is cut off because joining an
        // absolute path would replace home.
        return rest.size() <= 1 ? home : home / rest.substr(1);
    }
    if (!text.empty() && text.front() == '/')
        return std::filesystem::path(text);
    return std::nullopt;
}

std::optional<std::filesystem::path> ConfigFolder(const std::filesystem::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::filesystem::path(config);
    return home / ".config";
}

} // namespace

std::optional<std::filesystem::path> HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(home);
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // A user without an entry gives return value 0 and a null result, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result ||
        !result->pw_dir || result->pw_dir[0] != '/')
        return std::nullopt;
    return std::filesystem::path(result->pw_dir);
}

std::optional<std::filesystem::path> UserFolder(std::string_view key) {
    const auto home = HomeFolder();
    if (!home)
        return std::nullopt;
    const std::string wanted = "XDG_" + std::string(key) + "_DIR";
    if (const auto config = ConfigFolder(*home)) {
        std::ifstream in(*config / "user-dirs.dirs");
        std::string line;
        // Stays empty when the file is missing; an unusable value leaves an earlier good one in
        // place.
        std::optional<std::filesystem::path> found;
        while (std::getline(in, line)) {
            const auto start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#')
                continue;
            const std::string_view text = std::string_view(line).substr(start);
            // The "=" must follow at once, or a longer key with the same beginning would match.
            if (!text.starts_with(wanted) || text.size() <= wanted.size() ||
                text[wanted.size()] != '=')
                continue;
            // The last assignment wins, as when the file is sourced by a shell.
            if (auto folder = ParseFolderValue(text.substr(wanted.size() + 1), *home))
                found = std::move(folder);
        }
        if (found)
            return found;
    }
    if (key == "DESKTOP")
        return *home / "Desktop";
    if (key == "DOCUMENTS")
        return *home / "Documents";
    if (key == "PICTURES")
        return *home / "Pictures";
    return std::nullopt;
}

} // namespace pelzo::brevotan
