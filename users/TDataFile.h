#pragma once

// The user registry (DATA/USERS.ZRN), and the results log of its users.
//
// The registry is a small binary file read whole and written back whole:
//   "ZRN" 0x1A, uint32 count N, then N records of 28 + L bytes:
//   char name[24] (zero-terminated, zero-filled), uint32 id (never 0), L data bytes.
// All integers are little-endian.
//
// It holds every child's settings, so it is never rewritten in place: a new
// file is written next to the old one and renamed over it. A damaged file is
// read up to its last complete record; its count is never trusted for an
// allocation. The log itself is TResultsLogFile; the registry knows which of
// its users the records are written for.

#include "users/TResultsLogFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TDataFile final {
public:
    static constexpr std::size_t kNameSize = 24;
    static constexpr std::size_t kMaxNameLength = kNameSize - 1;
    static constexpr std::size_t kRecordHeaderSize = kNameSize + 4;
    static constexpr std::size_t kRegistryHeaderSize = 8;
    static constexpr char kRegistryMagic[4] = {'Z', 'R', 'N', '\x1a'};
    // The registry's and the log's folder inside the data folder.
    static constexpr const char* kFolderName = "DATA";

    struct Record {
        std::string name; // as stored: at most 23 characters, no zero byte
        std::uint32_t id = 0;
        std::vector<std::uint8_t> data; // always exactly L bytes
    };

    using Formatter = TResultsLogFile::Formatter;
    using Visitor = TResultsLogFile::Visitor;

    // Opens the registry of records with `dataLength` data bytes in the folder
    // "DATA" under `dataDir` (created when missing) and loads it. Null when the
    // DATA folder cannot be made.
    [[nodiscard]] static std::unique_ptr<TDataFile> Open(std::uint32_t dataLength,
                                                         const std::filesystem::path& dataDir);

    // The start-up lookup: when `name` is registered (without regard to case),
    // copies its data bytes into `dataOut` (which must hold L bytes) and returns
    // true; otherwise leaves `dataOut` alone.
    [[nodiscard]] static bool LookupProfile(const std::filesystem::path& dataDir,
                                            std::string_view name, std::span<std::uint8_t> dataOut);

    TDataFile(const TDataFile&) = delete;
    TDataFile& operator=(const TDataFile&) = delete;

    // Replaces the records by those in the registry file; a missing, unreadable
    // or foreign file gives an empty registry.
    void Load();
    // Writes the whole registry file; false when it could not be replaced (the
    // old file is then untouched). A file that Load could not read whole is
    // first kept under another name (SetAsidePath), so the profiles it may
    // still hold are never overwritten.
    [[nodiscard]] bool Save();
    // Where an unreadable registry file was kept by the last Save; empty when
    // none was.
    [[nodiscard]] const std::filesystem::path& SetAsidePath() const { return m_setAsidePath; }

    [[nodiscard]] const Record* Find(std::string_view name) const;
    // Appends a new user with a fresh id unless the name is registered; false
    // when it was (nothing changes then).
    bool Add(std::string_view name, std::span<const std::uint8_t> data);
    bool Update(std::string_view name, std::span<const std::uint8_t> data);
    bool Remove(std::string_view name);
    [[nodiscard]] std::vector<std::string> Names() const;
    // The named user becomes the one whose log records are written.
    bool SelectUser(std::string_view name);

    // Appends one record for the current user; does nothing (and returns
    // false) while logging is off or no user is selected.
    bool AppendLog(LogCode code, std::span<const std::uint8_t> data);
    // Removes every log record of the user. True when the log holds none of
    // them afterwards; on failure the old log is left exactly as it was.
    bool DeleteUserLog(std::string_view name);
    // Writes the user's log records as text to the export file (ExportPath()).
    ExportResult ExportUserLog(std::string_view name, const Formatter& formatter);
    // Hands the user's log records to `visit` without writing anything.
    ExportResult ReadUserLog(std::string_view name, const Visitor& visit) const;

    [[nodiscard]] const std::vector<Record>& Records() const { return m_records; }
    [[nodiscard]] const std::filesystem::path& RegistryPath() const { return m_registryPath; }
    [[nodiscard]] const std::filesystem::path& LogPath() const { return m_log.LogPath(); }
    [[nodiscard]] const std::filesystem::path& ExportPath() const { return m_log.ExportPath(); }
    [[nodiscard]] std::uint32_t CurrentUser() const { return m_currentUser; }
    [[nodiscard]] std::uint32_t DataLength() const { return m_dataLength; }
    [[nodiscard]] std::uint32_t RecordCount() const { return m_recordCount; }
    [[nodiscard]] bool Logging() const { return m_logging; }
    void SetLogging(bool on) { m_logging = on; }

    // The stored form of a name: cut at its first zero byte and at 23 characters.
    [[nodiscard]] static std::string_view StoredName(std::string_view name);

private:
    TDataFile(std::uint32_t dataLength, const std::filesystem::path& folder);

    [[nodiscard]] Record* FindRecord(std::string_view name);
    // Renames the registry file to a free ".damaged" name; false when it
    // stays where it is.
    [[nodiscard]] bool SetAsideRegistryFile();
    [[nodiscard]] std::uint32_t NextId() const;

    std::filesystem::path m_registryPath;
    TResultsLogFile m_log;
    std::vector<Record> m_records;
    std::uint32_t m_currentUser = 0; // 0: no user selected
    std::uint32_t m_dataLength = 0;
    std::uint32_t m_recordCount = 0; // as read by Load or written by Save
    // The registry file holds bytes Load could not use (foreign, cut short,
    // unreadable); the next Save keeps it under another name first.
    bool m_fileNotReadWhole = false;
    std::filesystem::path m_setAsidePath;
    bool m_logging = true;
};

} // namespace pelzo
