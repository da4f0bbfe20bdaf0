/*
 * Keeps an exercise as a flat vector of lines and finds an object's pictures by arithmetic on the
 * type's group size. Lines enter through SetLines or AppendLine, which turn "/" into "\". The
 * editor's load keeps every line, while LoadForGame trims to whole playable objects; the count
 * rules for files are applied on saving.
 */
#include "authoring/TExercise.h"

#include "authoring/ExerciseFiles.h"

#include <algorithm>

namespace pelzo {

namespace {

std::string WithBackslashes(std::string_view line) {
    std::string s(line);
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

} // namespace

int TExercise::LinesPerObject(int type) noexcept {
    return type == kCorrespondenceType ? 3 : 1;
}

int TExercise::ObjectCount() const noexcept {
    // Rounds down, so 7 lines of type 5 count as 2 objects and the seventh line belongs to none.
    return static_cast<int>(m_lines.size()) / LinesPerObject(m_type);
}

const std::string& TExercise::Picture(int object, int slot) const noexcept {
    static const std::string kNone;
    const int per = LinesPerObject(m_type);
    if (object < 0 || object >= ObjectCount() || slot < 0 || slot >= per) {
        return kNone;
    }
    return m_lines[static_cast<std::size_t>(object * per + slot)];
}

void TExercise::SetLines(std::vector<std::string> lines) {
    m_lines = std::move(lines);
    for (std::string& l : m_lines) {
        l = WithBackslashes(l);
    }
}

void TExercise::AppendLine(std::string_view line) {
    m_lines.push_back(WithBackslashes(line));
}

std::optional<TExercise> TExercise::LoadFile(int type, std::string_view storedPath) {
    if (!IsExerciseType(type) || storedPath.empty()) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> lines = ReadTextLines(storedPath);
    if (!lines) {
        return std::nullopt;
    }
    TExercise exercise(type);
    exercise.SetLines(std::move(*lines));
    return exercise;
}

std::optional<TExercise> TExercise::Load(int type, std::string_view name) {
    const std::string path = ExerciseFilePath(type, name);
    if (path.empty()) {
        return std::nullopt;
    }
    return LoadFile(type, path);
}

std::optional<TExercise> TExercise::LoadForGame(int type, std::string_view storedPath) {
    std::optional<TExercise> exercise = LoadFile(type, storedPath);
    if (!exercise) {
        return std::nullopt;
    }
    const int objects = std::min(exercise->ObjectCount(), kMaxObjects);
    if (objects < kMinPlayableObjects) {
        return std::nullopt;
    }
    // This can only shorten the vector, since objects never exceeds the whole groups present. For
    // type 5, 20 lines give 6 objects and 18 lines; 8 lines give 2 objects and 6 lines.
    exercise->m_lines.resize(static_cast<std::size_t>(objects * LinesPerObject(type)));
    return exercise;
}

SaveResult TExercise::Save(std::string_view name) const {
    const std::string path = ExerciseFilePath(m_type, name);
    if (path.empty()) {
        return SaveResult::BadName;
    }
    return SaveFile(path);
}

SaveResult TExercise::SaveFile(std::string_view storedPath) const {
    // The constructor takes any type, so it is checked here before anything is written.
    if (!IsExerciseType(m_type) || storedPath.empty()) {
        return SaveResult::BadName;
    }
    const int objects = ObjectCount();
    // The count alone is not enough because it rounds down: 10 lines of type 5 pass as 3 objects,
    // and the remainder of 1 is what refuses them.
    if (objects < kMinObjects || objects > kMaxObjects ||
        m_lines.size() % static_cast<std::size_t>(LinesPerObject(m_type)) != 0) {
        return SaveResult::WrongCount;
    }
    if (!LinesReadBackUnchanged(m_lines)) {
        return SaveResult::BadLine;
    }
    return WriteTextLines(storedPath, m_lines) ? SaveResult::Saved : SaveResult::NotWritten;
}

} // namespace pelzo
