/*
 * Edits picture references as whole groups in one flat vector, where object o starts at line o *
 * m_perObject. SetLines drops an incomplete last group and the other changes add, remove or swap
 * full groups, so the line count stays a multiple of the group size. Changes check their arguments
 * before touching the vector, so a false result means nothing changed.
 */
#include "authoring/TPictureLines.h"

#include "base/Latin1.h"

#include <algorithm>

namespace pelzo {

TPictureRef SplitPictureRef(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '/', '\\');
    // "foto/cane.bmp" becomes folder "foto" and name "cane.bmp"; in "a\b\c.bmp" the folder is
    // "a\b".
    const std::size_t cut = text.rfind('\\');
    if (cut == std::string::npos) {
        return {"", text};
    }
    // The root folder keeps its "\": an empty folder would mean none.
    std::string directory = text.substr(0, cut == 0 ? 1 : cut);
    return {std::move(directory), text.substr(cut + 1)};
}

std::string JoinPictureRef(std::string_view directory, std::string_view name) {
    std::string line(directory);
    if (!line.empty() && line.back() != '\\') {
        line += '\\';
    }
    line += name;
    return line;
}

void TPictureLines::SetLines(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        std::replace(line.begin(), line.end(), '/', '\\');
    }
    // With 3 lines per object, 8 lines leave a remainder of 2 and are cut to 6.
    lines.resize(lines.size() - lines.size() % static_cast<std::size_t>(m_perObject));
    m_lines = std::move(lines);
}

TPictureRef TPictureLines::Picture(int object, int slot) const {
    if (!ValidObject(object) || slot < 0 || slot >= m_perObject) {
        return {};
    }
    return SplitPictureRef(m_lines[static_cast<std::size_t>(object * m_perObject + slot)]);
}

namespace {

bool Complete(const TPictureRef& picture) {
    return !picture.directory.empty() && !picture.name.empty();
}

} // namespace

bool TPictureLines::AppendObject(const std::vector<TPictureRef>& pictures) {
    // All pictures are checked before the first is added; stopping halfway would leave a partial
    // group and shift every object appended later.
    if (static_cast<int>(pictures.size()) != m_perObject ||
        !std::all_of(pictures.begin(), pictures.end(), Complete)) {
        return false;
    }
    for (const TPictureRef& picture : pictures) {
        m_lines.push_back(JoinPictureRef(picture.directory, picture.name));
    }
    return true;
}

bool TPictureLines::SetPicture(int object, int slot, const TPictureRef& picture) {
    if (!ValidObject(object) || slot < 0 || slot >= m_perObject || !Complete(picture)) {
        return false;
    }
    m_lines[static_cast<std::size_t>(object * m_perObject + slot)] =
        JoinPictureRef(picture.directory, picture.name);
    return true;
}

bool TPictureLines::RemoveObject(int object) {
    if (!ValidObject(object)) {
        return false;
    }
    // Objects after the removed one move down by one number.
    const auto first = m_lines.begin() + object * m_perObject;
    m_lines.erase(first, first + m_perObject);
    return true;
}

bool TPictureLines::SwapWithNext(int object) {
    // The second test refuses the last object, which has no successor to swap with.
    if (!ValidObject(object) || !ValidObject(object + 1)) {
        return false;
    }
    const auto first = m_lines.begin() + object * m_perObject;
    std::swap_ranges(first, first + m_perObject, first + m_perObject);
    return true;
}

void TPictureLines::FillDisplay(TStringList& display) const {
    // Starting from an empty list keeps each row's position equal to its object number.
    display.DeleteAll();
    for (int object = 0; object < ObjectCount(); ++object) {
        std::string text;
        for (int slot = 0; slot < m_perObject; ++slot) {
            if (slot > 0) {
                text += ';';
            }
            text += Picture(object, slot).name;
        }
        // The stored names are UTF-8, so the joined row is converted only here and the stored
        // lines keep their bytes.
        display.AppendText(Utf8ToLatin1(text));
    }
}

} // namespace pelzo
