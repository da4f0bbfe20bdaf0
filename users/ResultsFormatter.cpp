/*
 * Turns a single results log record into the text shown for it. FormatResultRecord chooses by
 * code, RecordText and RecordNumber decode the data, and the words come from one group of the
 * string table. No value means the data was too short for its code, whereas an empty string means
 * the record is known but shows nothing. The pieces are meant to be joined in log order, as some
 * end in the middle of a line.
 */
#include "users/ResultsFormatter.h"

#include "base/TStringTable.h"
#include "users/TResultsLogFile.h"

#include <algorithm>
#include <cstring>

namespace pelzo {

namespace {

constexpr int kResultsGroup = 12;
constexpr int kStoppedText = 0;
constexpr int kDateText = 1;
constexpr int kObjectsText = 4;
constexpr int kErrorsText = 5;
constexpr int kPassedText = 6;
constexpr int kNotPassedText = 7;
constexpr int kFirstCarrierText = 10;
constexpr std::int32_t kCarrierKinds = 6;
// Up to this many errors the exercise counts as passed.
constexpr std::int32_t kMostErrorsPassed = 2;

std::string Text(int index) {
    return GetText(kResultsGroup, index);
}

std::string Counted(int textIndex, std::int32_t value) {
    return Text(textIndex) + " = " + std::to_string(value) + "\n";
}

} // namespace

// The view points into `data` and lasts only as long as it does. Text ends at the first zero byte,
// or at the end of the data if there is none.
std::optional<std::string_view> RecordText(std::span<const std::uint8_t> data) {
    if (data.empty())
        return std::nullopt;
    const auto* chars = reinterpret_cast<const char*>(data.data());
    return std::string_view(chars, ::strnlen(chars, data.size()));
}

// The lowest byte comes first on every host, and bytes after the fourth are ignored: 2, 1, 0, 0
// gives 258.
std::optional<std::int32_t> RecordNumber(std::span<const std::uint8_t> data) {
    if (data.size() < sizeof(std::uint32_t))
        return std::nullopt;
    const std::uint32_t value = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24;
    return static_cast<std::int32_t>(value);
}

// Kinds 0 to 5 map to texts 10 to 15; other kinds give an empty name.
std::string_view CarrierName(std::int32_t kind) {
    if (kind < 0 || kind >= kCarrierKinds)
        return {};
    return GetText(kResultsGroup, kFirstCarrierText + kind);
}

std::optional<std::string> FormatResultRecord(std::uint32_t code,
                                              std::span<const std::uint8_t> data) {
    switch (static_cast<LogCode>(code)) {
    case LogCode::EndOfPlay:
        return " - " + Text(kStoppedText) + "\n\n";
    case LogCode::Date:
        // No line end here: the time record that follows completes the line.
        if (const auto date = RecordText(data))
            return Text(kDateText) + " : " + std::string(*date) + " - ";
        return std::nullopt;
    case LogCode::Time:
        if (const auto time = RecordText(data))
            return std::string(*time) + "\n";
        return std::nullopt;
    case LogCode::Profile:
        return std::string();
    case LogCode::CarrierKind:
        if (const auto kind = RecordNumber(data)) {
            const std::string_view name = CarrierName(*kind);
            // A kind without a name is still shown, as a number.
            return name.empty() ? Counted(kObjectsText, *kind) : std::string(name) + "\n";
        }
        return std::nullopt;
    case LogCode::ObjectCount:
        if (const auto count = RecordNumber(data))
            return Counted(kObjectsText, *count);
        return std::nullopt;
    case LogCode::Errors:
        // Two errors still give the passed text, three the other one.
        if (const auto errors = RecordNumber(data))
            return Counted(kErrorsText, *errors) +
                   Text(*errors <= kMostErrorsPassed ? kPassedText : kNotPassedText) + "\n";
        return std::nullopt;
    }
    // Reached by codes that have no case above, so an unfamiliar record leaves a visible mark in
    // the text.
    return std::string("UNKNOWN CODE!!!\n");
}

} // namespace pelzo
