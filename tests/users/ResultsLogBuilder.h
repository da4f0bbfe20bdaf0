#pragma once

// Builds results log files byte by byte, as the game writes them and as a
// damaged disk might leave them, plus a registry of children to go with it.

#include "base/ByteWriter.h"
#include "base/TStringTable.h"
#include "tests/support/BuiltProgram.h"
#include "tests/users/UsersTestSupport.h"
#include "users/TDataFile.h"
#include "users/TProfileSettings.h"

#include <cstring>
#include <string>
#include <string_view>

namespace pelzo::test {

class ResultsLogBuilder {
public:
    ResultsLogBuilder() { m_log.Bytes({reinterpret_cast<const std::uint8_t*>("DAT\x1a"), 4}); }

    ResultsLogBuilder& Record(std::uint32_t user, std::uint32_t code,
                              std::span<const std::uint8_t> data) {
        m_log.U32(user);
        m_log.U32(code);
        m_log.U32(static_cast<std::uint32_t>(data.size()));
        m_log.Bytes(data);
        return *this;
    }
    // A date or time record: the text and its terminating zero.
    ResultsLogBuilder& Text(std::uint32_t user, LogCode code, std::string_view text) {
        std::string bytes(text);
        bytes += '\0';
        return Record(user, static_cast<std::uint32_t>(code),
                      {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
    ResultsLogBuilder& Number(std::uint32_t user, LogCode code, std::int32_t value) {
        ByteWriter number;
        number.U32(static_cast<std::uint32_t>(value));
        return Record(user, static_cast<std::uint32_t>(code), number.Data());
    }
    // One game as the game logs it: date, time, profile, then for every
    // exercise its character, objects and (when it ended) errors.
    struct Exercise {
        std::int32_t carrier;
        std::int32_t objects;
        std::int32_t errors; // -1: the game was left during this exercise
    };
    ResultsLogBuilder& Game(std::uint32_t user, std::string_view date, std::string_view time,
                            std::initializer_list<Exercise> exercises) {
        Text(user, LogCode::Date, date);
        Text(user, LogCode::Time, time);
        const TProfileSettings profile;
        Record(user, static_cast<std::uint32_t>(LogCode::Profile),
               {reinterpret_cast<const std::uint8_t*>(&profile), sizeof profile});
        for (const Exercise& e : exercises) {
            Number(user, LogCode::CarrierKind, e.carrier);
            Number(user, LogCode::ObjectCount, e.objects);
            if (e.errors < 0) {
                Record(user, static_cast<std::uint32_t>(LogCode::EndOfPlay), {});
                return *this;
            }
            Number(user, LogCode::Errors, e.errors);
        }
        return *this;
    }
    // Raw bytes (a record header that lies about its size, filler words).
    ResultsLogBuilder& Raw(std::span<const std::uint8_t> bytes) {
        m_log.Bytes(bytes);
        return *this;
    }
    ResultsLogBuilder& Word(std::uint32_t value) {
        m_log.U32(value);
        return *this;
    }

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return m_log.Data(); }
    void WriteTo(const std::filesystem::path& dataDir) const {
        std::filesystem::create_directories(dataDir / "DATA");
        WriteBytes(dataDir / "DATA" / "USERS.DAT", m_log.Data());
    }

private:
    ByteWriter m_log;
};

// Registers children with default profiles (ids 1, 2, ... in order).
inline void RegisterChildren(const std::filesystem::path& dataDir,
                             std::initializer_list<std::string_view> names) {
    const auto registry = TDataFile::Open(sizeof(TProfileSettings), dataDir);
    const TProfileSettings profile;
    for (const std::string_view name : names)
        registry->Add(name, {reinterpret_cast<const std::uint8_t*>(&profile), sizeof profile});
    if (!registry->Save())
        ADD_FAILURE() << "the registry could not be written";
}

// The English string table the build made.
inline void UseEnglishTexts() {
    UseBuiltTexts("en");
}

} // namespace pelzo::test
