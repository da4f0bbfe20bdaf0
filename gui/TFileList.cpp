/*
 * Scans a folder into two parallel lists: the Latin-1 text shown on each line and the raw name
 * behind it. Scan filters entries, shapes the shown text, sorts the pairs and only then splits
 * them, so line i and RawName(i) belong to the same entry. Both lists are emptied together at the
 * start of a scan.
 */
#include "gui/TFileList.h"

#include "base/FileAccess.h"
#include "base/Latin1.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

// Tests the raw UTF-8 name. Bytes from 128 up pass, as they belong to multi-byte characters.
[[nodiscard]] bool Unlisted(std::string_view name) noexcept {
    return name.empty() || name.front() == '.' || std::any_of(name.begin(), name.end(), [](char c) {
               const auto u = static_cast<unsigned char>(c);
               return c == '\\' || u < 32 || u == 127;
           });
}

// Needs the converted text: 128..159 are control codes in Latin-1, but ordinary continuation bytes
// in UTF-8, where "À" is C3 80.
[[nodiscard]] bool HasControlCharacter(std::string_view latin1) noexcept {
    return std::any_of(latin1.begin(), latin1.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 128 && u < 160;
    });
}

[[nodiscard]] bool EndsWithNoCase(std::string_view name, std::string_view suffix) noexcept {
    if (suffix.size() > name.size()) {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        // Folds ASCII letters only, so the result does not depend on the locale and other bytes
        // must match exactly.
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(a) == lower(b);
    });
}

} // namespace

TFileList::TFileList(std::string_view directory, std::string_view ext, std::uint32_t listFlags,
                     std::size_t maxStemBytes) {
    Scan(directory, ext, listFlags, maxStemBytes);
}

void TFileList::Scan(std::string_view directory, std::string_view ext, std::uint32_t listFlags,
                     std::size_t maxStemBytes) {
    DeleteAll();
    m_raw.clear();
    m_extension = ext;
    if (!m_extension.empty() && m_extension.front() != '.') {
        m_extension.insert(m_extension.begin(), '.');
    }
    // Lines are ordered by the name shown: without its extension "frutta"
    // comes before "frutta mia", though "frutta.ese" sorts after
    // "frutta mia.ese".
    std::vector<std::pair<std::string, std::string>> listed; // shown, raw
    for (const DirEntry& entry : ListFolder(directory)) {
        if (Unlisted(entry.name)) {
            continue;
        }
        std::string shown = Utf8ToLatin1(entry.name);
        if (HasControlCharacter(shown)) {
            continue;
        }
        if (entry.isDir) {
            if ((listFlags & flFolders) == 0) {
                continue;
            }
            // The mark tells folders from files and is needed only when both are listed. It is
            // unambiguous because names containing a backslash were dropped above.
            if ((listFlags & flFiles) != 0) {
                shown.push_back('\\');
            }
        } else {
            if ((listFlags & flFiles) == 0 ||
                (!m_extension.empty() && !EndsWithNoCase(entry.name, m_extension))) {
                continue;
            }
            // The suffix has matched, so the subtraction cannot wrap. "frutta.ese" with ".ese"
            // counts 10 - 4 = 6 bytes and stays if the limit is 6 or more.
            if (maxStemBytes > 0 && entry.name.size() - m_extension.size() > maxStemBytes) {
                continue;
            }
            if ((listFlags & flCutAtDot) != 0) {
                // Only the last suffix goes: "a.b.txt" becomes "a.b". Without a dot, rfind returns
                // npos and the whole name stays.
                shown = shown.substr(0, shown.rfind('.'));
            }
        }
        if ((listFlags & flUnderscoreAsSpace) != 0) {
            std::replace(shown.begin(), shown.end(), '_', ' ');
        }
        listed.emplace_back(std::move(shown), entry.name);
    }
    // Raw names travel with their shown text. Entries shown alike keep the order in which the scan
    // returned them.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [shown, raw] : listed) {
        AppendText(shown);
        m_raw.push_back(std::move(raw));
    }
}

const std::string& TFileList::RawName(int i) const noexcept {
    // A static empty string keeps the returned reference valid for an index out of range.
    static const std::string none;
    return (i >= 0 && static_cast<std::size_t>(i) < m_raw.size())
               ? m_raw[static_cast<std::size_t>(i)]
               : none;
}

} // namespace pelzo
