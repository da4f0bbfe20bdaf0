/*
 * Rebuilds a table of exercises from a flat run of log records, in which only the order tells what
 * belongs together. A date opens a game, a time completes its heading, a carrier kind opens an
 * exercise, and the counts after it fill in that exercise. CsvText then writes the table, turning
 * Latin-1 text into UTF-8.
 */
#include "users/TResultsHistory.h"

#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "users/ResultsFormatter.h"
#include "users/TResultsLogFile.h"

namespace pelzo {

namespace {

constexpr int kResultsGroup = 12;
// Column titles: date, time, character, exercise, objects, errors.
constexpr int kColumnTexts[] = {1, 2, 3, 8, 4, 5};

// A missing count gives an empty field, which keeps it apart from a real 0.
std::string Number(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

} // namespace

void TResultsHistory::Add(std::uint32_t code, std::span<const std::uint8_t> data) {
    // Null until the current game has an exercise, so a stray count after a new date cannot land
    // on the last exercise of the game before.
    ExerciseResult* last =
        m_exercises.empty() || m_exercises.back().game != m_games ? nullptr : &m_exercises.back();
    switch (static_cast<LogCode>(code)) {
    case LogCode::Date:
        if (const auto date = RecordText(data)) {
            ++m_games;
            m_exerciseInGame = 0;
            m_date = *date;
            // Cleared so that a game without a time record does not show the previous game's time.
            m_time.clear();
        }
        break;
    case LogCode::Time:
        if (const auto time = RecordText(data))
            m_time = *time;
        break;
    case LogCode::CarrierKind:
        if (const auto kind = RecordNumber(data)) {
            ExerciseResult result;
            result.date = m_date;
            result.time = m_time;
            result.game = m_games;
            result.exercise = ++m_exerciseInGame;
            result.carrier = *kind;
            m_exercises.push_back(std::move(result));
        }
        break;
    case LogCode::ObjectCount:
        // Only the first count after a carrier kind is taken; later ones leave it unchanged.
        if (const auto count = RecordNumber(data); count && last && !last->objects)
            last->objects = count;
        break;
    case LogCode::Errors:
        if (const auto errors = RecordNumber(data); errors && last && !last->errors)
            last->errors = errors;
        break;
    default:
        break;
    }
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside the text is written twice: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string TResultsHistory::CsvText() const {
    std::string csv;
    const auto row = [&csv](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (const std::string_view field : fields) {
            if (!first)
                csv += ',';
            csv += CsvField(Latin1ToUtf8(field));
            first = false;
        }
        csv += "\r\n";
    };
    std::string titles[std::size(kColumnTexts)];
    for (std::size_t i = 0; i < std::size(kColumnTexts); ++i)
        titles[i] = GetText(kResultsGroup, kColumnTexts[i]);
    row({titles[0], titles[1], titles[2], titles[3], titles[4], titles[5]});
    for (const ExerciseResult& e : m_exercises) {
        const std::string_view name = CarrierName(e.carrier);
        // A kind without a name is shown as its number, so the row still tells which value was
        // logged.
        const std::string carrier = name.empty() ? std::to_string(e.carrier) : std::string(name);
        row({e.date, e.time, carrier, std::to_string(e.exercise), Number(e.objects),
             Number(e.errors)});
    }
    return csv;
}

} // namespace pelzo
