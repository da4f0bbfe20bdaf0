#pragma once

// One exercise file: the picture references of its objects, one line each
// (three lines per object for type 5: carried picture, place picture and
// second picture). The editor reads and writes it; the game reads it through
// LoadForGame, which applies the limits of play.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

enum class SaveResult {
    Saved = 0,
    // Fewer than 3 or more than 6 objects (or an empty list): nothing written.
    WrongCount = 1,
    // The name is not plain or the type invalid: nothing written.
    BadName = 2,
    // The file could not be written; the old one is untouched.
    NotWritten = 3,
    // A line would not read back as written (a line end or NUL inside, or
    // more than 1023 characters): nothing written.
    BadLine = 4,
};

class TExercise final {
public:
    static constexpr int kMinObjects = 3;
    static constexpr int kMaxObjects = 6;
    // The game plays any file giving 2 to 6 objects: fewer cannot be shuffled
    // into a wrong order, more do not fit on the screen.
    static constexpr int kMinPlayableObjects = 2;

    explicit TExercise(int type) : m_type(type) {}

    // The lines of the file at a stored path, for the editor; "/" in a line
    // is turned into "\". nullopt when the type is invalid or the file is
    // not readable.
    [[nodiscard]] static std::optional<TExercise> LoadFile(int type, std::string_view storedPath);
    // The same for ExerciseFilePath(type, name).
    [[nodiscard]] static std::optional<TExercise> Load(int type, std::string_view name);
    // The exercise as the game plays it: lines beyond the sixth object are
    // dropped (and the incomplete last group of a type 5 file); nullopt when
    // the file is unreadable or gives fewer than 2 objects.
    [[nodiscard]] static std::optional<TExercise> LoadForGame(int type,
                                                              std::string_view storedPath);

    [[nodiscard]] int Type() const noexcept { return m_type; }
    [[nodiscard]] const std::vector<std::string>& Lines() const noexcept { return m_lines; }
    [[nodiscard]] static int LinesPerObject(int type) noexcept;
    // Lines divided by the lines per object, rounded down.
    [[nodiscard]] int ObjectCount() const noexcept;
    // Picture reference of an object; slot 1 and 2 exist for type 5 only.
    // "" when out of range.
    [[nodiscard]] const std::string& Picture(int object, int slot = 0) const noexcept;

    void SetLines(std::vector<std::string> lines);
    void AppendLine(std::string_view line);

    // Writes ExerciseFilePath(type, name), creating the type's folder, with
    // every line ended by CR LF; refuses a count outside 3..6 objects and
    // lines that would not read back unchanged.
    [[nodiscard]] SaveResult Save(std::string_view name) const;
    // The same at a stored path.
    [[nodiscard]] SaveResult SaveFile(std::string_view storedPath) const;

private:
    int m_type;
    std::vector<std::string> m_lines;
};

} // namespace pelzo
