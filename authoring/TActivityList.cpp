/*
 * Holds an activity list in memory as raw lines and interprets them only when asked. Loading and
 * saving by name first turn the name into a stored path and then share LoadFile and SaveFile. Line
 * numbers are positions in the vector, so they hold only until a removal.
 */
#include "authoring/TActivityList.h"

namespace pelzo {

std::optional<TActivityList> TActivityList::LoadFile(std::string_view storedPath) {
    std::optional<std::vector<std::string>> lines = ReadTextLines(storedPath);
    if (!lines) {
        return std::nullopt;
    }
    TActivityList result;
    result.m_lines = std::move(*lines);
    return result;
}

std::optional<TActivityList> TActivityList::Load(std::string_view name) {
    const std::string path = ActivityListPath(name);
    if (path.empty()) {
        return std::nullopt;
    }
    return LoadFile(path);
}

const std::string& TActivityList::Line(int i) const noexcept {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    return i >= 0 && i < Count() ? m_lines[static_cast<std::size_t>(i)] : kNone;
}

std::optional<TListLine> TActivityList::Entry(int i) const {
    if (i < 0 || i >= Count()) {
        return std::nullopt;
    }
    return ParseListLine(m_lines[static_cast<std::size_t>(i)]);
}

std::string TActivityList::ExercisePath(int i) const {
    const std::optional<TListLine> entry = Entry(i);
    // The path is rebuilt from the parsed type and name, not copied from the line, so a prefix
    // typed as "TIPO" comes out in the table's spelling.
    return entry ? ExerciseFilePath(entry->type, entry->name) : std::string();
}

bool TActivityList::Append(int type, std::string_view name) {
    std::string line = ActivityListLine(type, name);
    if (line.empty()) {
        return false;
    }
    m_lines.push_back(std::move(line));
    return true;
}

void TActivityList::RemoveAt(int i) {
    if (i >= 0 && i < Count()) {
        // Later lines move up by one, so any index kept beyond i then names the following line.
        m_lines.erase(m_lines.begin() + i);
    }
}

SaveResult TActivityList::Save(std::string_view name) const {
    const std::string path = ActivityListPath(name);
    if (path.empty()) {
        return SaveResult::BadName;
    }
    return SaveFile(path);
}

SaveResult TActivityList::SaveFile(std::string_view storedPath) const {
    if (storedPath.empty()) {
        return SaveResult::BadName;
    }
    // Both refusals come before the write, so the old file stays as it was.
    if (m_lines.empty()) {
        return SaveResult::WrongCount;
    }
    if (!LinesReadBackUnchanged(m_lines)) {
        return SaveResult::BadLine;
    }
    return WriteTextLines(storedPath, m_lines) ? SaveResult::Saved : SaveResult::NotWritten;
}

} // namespace pelzo
