#pragma once

// One child's exercises read from the results log, in the order they were
// played: the table behind the CSV export and the chart of errors.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelzo {

struct ExerciseResult {
    std::string date; // as logged by the game that played it (ISO 8859-1)
    std::string time;
    int game = 0;     // counts the games from 1
    int exercise = 0; // counts the exercises of its game from 1
    std::int32_t carrier = -1;
    std::optional<std::int32_t> objects;
    // None when the game was left before the exercise ended.
    std::optional<std::int32_t> errors;
};

class TResultsHistory final {
public:
    // Takes the child's log records one by one, in log order. Records too
    // short for their code, and counts that come before any exercise, are
    // left out.
    void Add(std::uint32_t code, std::span<const std::uint8_t> data);

    [[nodiscard]] const std::vector<ExerciseResult>& Exercises() const { return m_exercises; }
    [[nodiscard]] int Games() const { return m_games; }

    // One row per exercise under a header row: date, time, character,
    // exercise, objects, errors (UTF-8; fields quoted where they must be).
    [[nodiscard]] std::string CsvText() const;

private:
    std::vector<ExerciseResult> m_exercises;
    std::string m_date;
    std::string m_time;
    int m_games = 0;
    int m_exerciseInGame = 0;
};

// A field of a CSV row: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line end.
[[nodiscard]] std::string CsvField(std::string_view text);

} // namespace pelzo
