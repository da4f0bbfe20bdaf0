#pragma once

// An activity list: one line per exercise, "tipo", the type digit, "\" and
// the exercise name. Lines are kept as read, so a list reopened in the
// editor and saved again keeps lines the game would skip; Entry() tells
// which lines name a readable exercise.

#include "authoring/ExerciseFiles.h"
#include "authoring/TExercise.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TActivityList final {
public:
    TActivityList() = default;

    // nullopt when the file is not readable.
    [[nodiscard]] static std::optional<TActivityList> LoadFile(std::string_view storedPath);
    // The list ActivityListPath(name); nullopt also for a name that is not plain.
    [[nodiscard]] static std::optional<TActivityList> Load(std::string_view name);

    [[nodiscard]] int Count() const noexcept { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] const std::vector<std::string>& Lines() const noexcept { return m_lines; }
    // The line, or "" outside the list.
    [[nodiscard]] const std::string& Line(int i) const noexcept;
    // Type and name of line i when it has the list-line form (ParseListLine).
    [[nodiscard]] std::optional<TListLine> Entry(int i) const;
    // Stored path of the exercise of line i (the line and the exercise
    // extension); "" when the line does not have the list-line form.
    [[nodiscard]] std::string ExercisePath(int i) const;

    // Appends ActivityListLine(type, name); false (list unchanged) when invalid.
    bool Append(int type, std::string_view name);
    void AppendLine(std::string_view line) { m_lines.emplace_back(line); }
    void RemoveAt(int i);

    // Writes ActivityListPath(name), creating the list folder; an empty list
    // is refused with WrongCount, a line that would not read back unchanged
    // with BadLine.
    [[nodiscard]] SaveResult Save(std::string_view name) const;
    [[nodiscard]] SaveResult SaveFile(std::string_view storedPath) const;

private:
    std::vector<std::string> m_lines;
};

} // namespace pelzo
