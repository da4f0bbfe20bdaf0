#pragma once

// The results log (DATA/USERS.DAT) and its text export (DATA/LAST.TXT).
//
// The log grows without limit: "DAT" 0x1A, then records of
//   uint32 user id, uint32 code, uint32 size S, S data bytes,
// all integers little-endian. A zero user-id word is four bytes of filler.
// The log holds every child's history, so it is never rewritten in place: a
// new file is written next to it and renamed over it. A damaged log is read up
// to its last complete record; its sizes are never trusted for an allocation.
// Appending, the start-up cut and the rewrite take an exclusive lock on the
// log (LockedFile), so several pelzo processes can share one log.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace pelzo {

// What a results log record holds. Unknown codes read from a file are kept as
// their number, so the log is read with the plain 32-bit value.
enum class LogCode : std::uint32_t {
    EndOfPlay = 0,
    Date = 1,
    Time = 2,
    Profile = 3,
    CarrierKind = 4,
    ObjectCount = 5,
    Errors = 6,
};

enum class ExportResult {
    NoRecords, // the user has no log records (or no log, or is not registered)
    Exported,  // at least one record went to the export file
    Failed,    // the export file could not be written, or the log could not be read
};

class TResultsLogFile final {
public:
    static constexpr std::size_t kMagicSize = 4;
    static constexpr std::size_t kRecordHeaderSize = 12;
    static constexpr char kMagic[kMagicSize] = {'D', 'A', 'T', '\x1a'};

    // Turns one log record of the user into one piece of export text; nothing
    // is written for std::nullopt.
    using Formatter = std::function<std::optional<std::string>(std::uint32_t code,
                                                               std::span<const std::uint8_t> data)>;
    // Sees one log record of the user.
    using Visitor = std::function<void(std::uint32_t code, std::span<const std::uint8_t> data)>;

    // The log and export files in `folder` (the DATA folder, which exists).
    explicit TResultsLogFile(const std::filesystem::path& folder);

    // Appends one record, writing the magic first into a new or empty file.
    // A record that cannot be written whole is cut off again.
    bool Append(std::uint32_t userId, LogCode code, std::span<const std::uint8_t> data);
    // Removes every record of the user. True when the log holds none of them
    // afterwards; on failure the old log is left exactly as it was.
    bool DeleteUser(std::uint32_t userId);
    // Cuts off a record that a process killed while appending left half
    // written at the end, so that the next record starts where readers look
    // for one. Waits for an append under way elsewhere to finish. True when
    // something was cut. Meant for start-up.
    bool CutTornTail();
    // Writes the user's records as text to the export file.
    ExportResult ExportUser(std::uint32_t userId, const Formatter& formatter);
    // Hands the user's records, in log order, to `visit`; writes nothing, so
    // results can be looked at on a full disk or a read-only data folder.
    // Exported means at least one record was seen.
    ExportResult ReadUser(std::uint32_t userId, const Visitor& visit) const;

    [[nodiscard]] const std::filesystem::path& LogPath() const { return m_logPath; }
    [[nodiscard]] const std::filesystem::path& ExportPath() const { return m_exportPath; }

private:
    // ReadUser, telling also whether there was a log to read.
    ExportResult Read(std::uint32_t userId, const Visitor& visit, bool& logFound) const;

    std::filesystem::path m_logPath;
    std::filesystem::path m_exportPath;
};

} // namespace pelzo
