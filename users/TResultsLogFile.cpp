#include "users/TResultsLogFile.h"

#include "base/AtomicWrite.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileDescriptor.h"
#include "base/FileLock.h"
#include "users/DataFolderFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace pelzo {

namespace {

// The fixed part of a stored record. Reading and writing go field by field
// through ByteReader and ByteWriter; this pins the size the layout depends on.
struct LogRecordHeader {
    std::uint32_t userId;
    std::uint32_t code;
    std::uint32_t size;
};
static_assert(sizeof(LogRecordHeader) == TResultsLogFile::kRecordHeaderSize);

std::span<const std::uint8_t> MagicBytes() {
    return {reinterpret_cast<const std::uint8_t*>(TResultsLogFile::kMagic),
            TResultsLogFile::kMagicSize};
}

bool HasMagic(ByteReader& reader) {
    const auto bytes = reader.Bytes(TResultsLogFile::kMagicSize);
    return reader.Ok() &&
           std::memcmp(bytes.data(), TResultsLogFile::kMagic, TResultsLogFile::kMagicSize) == 0;
}

void PutRecord(ByteWriter& writer, std::uint32_t userId, std::uint32_t code,
               std::span<const std::uint8_t> data) {
    writer.U32(userId);
    writer.U32(code);
    writer.U32(static_cast<std::uint32_t>(data.size()));
    writer.Bytes(data);
}

// Appends one record to the log, writing the magic first into a new or empty
// file. A record that cannot be written whole is cut off again, so a full
// disk leaves no half record for later readers to stumble over.
// The lock keeps the start-up cut and a rewrite of the log from taking a
// record that another pelzo is writing right now.
bool AppendToLog(const std::filesystem::path& path, std::span<const std::uint8_t> record) {
    const LockedFile fd = LockedFile::Open(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!fd.IsOpen())
        return false;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return false;
    const bool written = (info.st_size != 0 || WriteAll(fd.Get(), std::as_bytes(MagicBytes()))) &&
                         WriteAll(fd.Get(), std::as_bytes(record));
    if (!written) {
        const bool cut = ::ftruncate(fd.Get(), info.st_size) == 0;
        static_cast<void>(cut); // when even that fails, readers still stop at the cut record
        return false;
    }
    return ::fsync(fd.Get()) == 0;
}

// Walks the records of a log image after its magic. A zero user-id word is
// four bytes of filler. Reading stops at the end or at the first record that
// is cut short, so a damaged tail is never trusted. Returns where the last
// whole record (or filler word) ends.
template <typename Visit> std::size_t ForEachRecord(ByteReader& reader, Visit&& visit) {
    std::size_t wholeEnd = reader.Pos();
    while (reader.Remaining() >= 4) {
        const std::uint32_t userId = reader.U32();
        if (userId == 0) {
            wholeEnd = reader.Pos();
            continue;
        }
        const std::uint32_t code = reader.U32();
        const std::uint32_t size = reader.U32();
        if (!reader.Ok() || size > reader.Remaining())
            break;
        visit(userId, code, reader.Bytes(size));
        wholeEnd = reader.Pos();
    }
    return wholeEnd;
}

} // namespace

TResultsLogFile::TResultsLogFile(const std::filesystem::path& folder)
    : m_logPath(folder / "USERS.DAT"), m_exportPath(folder / "LAST.TXT") {}

bool TResultsLogFile::Append(std::uint32_t userId, LogCode code,
                             std::span<const std::uint8_t> data) {
    ByteWriter record;
    PutRecord(record, userId, static_cast<std::uint32_t>(code), data);
    return AppendToLog(m_logPath, record.Data());
}

bool TResultsLogFile::DeleteUser(std::uint32_t userId) {
    // Held until the new log has taken the old one's name: a record appended
    // meanwhile would go to the old file and be lost with it. An appender
    // waiting for the lock then finds the new file under the name.
    int error = 0;
    const LockedFile lock = LockedFile::Open(m_logPath, O_RDONLY, 0, &error);
    if (!lock.IsOpen())
        return error == ENOENT; // no log: nothing of the user's is left
    const auto image = ReadOpenFile(lock.Get());
    if (!image)
        return false;
    ByteReader reader(*image);
    if (!HasMagic(reader))
        return false; // a foreign file is left as it is

    ByteWriter kept;
    kept.Bytes(MagicBytes());
    bool found = false;
    ForEachRecord(reader,
                  [&](std::uint32_t id, std::uint32_t code, std::span<const std::uint8_t> data) {
                      if (id == userId)
                          found = true;
                      else
                          PutRecord(kept, id, code, data);
                  });
    if (!found)
        return true;
    return ReplaceFileAtomically(m_logPath, kept.Data());
}

bool TResultsLogFile::CutTornTail() {
    // Waits for an append under way in another pelzo: its record is half
    // written only until it finishes, and the lock is held no longer than
    // one write and its sync by a living process (the kernel drops the lock
    // of one that was killed). Skipping the cut when the lock is busy would
    // instead leave an earlier kill's torn record where the next one lands.
    const LockedFile fd = LockedFile::Open(m_logPath, O_RDWR);
    if (!fd.IsOpen())
        return false;
    const auto image = ReadOpenFile(fd.Get());
    if (!image || image->empty())
        return false;
    ByteReader reader(*image);
    std::size_t wholeEnd = 0;
    if (HasMagic(reader)) {
        wholeEnd = ForEachRecord(
            reader, [](std::uint32_t, std::uint32_t, std::span<const std::uint8_t>) {});
    } else if (image->size() >= kMagicSize ||
               std::memcmp(image->data(), kMagic, image->size()) != 0) {
        return false; // a foreign file is left as it is
    }
    // A new log cut inside its magic is emptied: the next record writes it.
    if (wholeEnd == image->size())
        return false;
    // Only the log's own end is cut, in place: the bytes before it are the
    // ones every reader already trusts.
    return ::ftruncate(fd.Get(), static_cast<off_t>(wholeEnd)) == 0 && ::fsync(fd.Get()) == 0;
}

ExportResult TResultsLogFile::ExportUser(std::uint32_t userId, const Formatter& formatter) {
    std::string text;
    bool logFound = false;
    const ExportResult read = Read(
        userId,
        [&](std::uint32_t code, std::span<const std::uint8_t> data) {
            if (formatter)
                if (auto piece = formatter(code, data))
                    text += *piece;
        },
        logFound);
    if (read == ExportResult::Failed || !logFound)
        return read;
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size()};
    if (!ReplaceFileAtomically(m_exportPath, bytes))
        return ExportResult::Failed;
    return read;
}

ExportResult TResultsLogFile::ReadUser(std::uint32_t userId, const Visitor& visit) const {
    bool logFound = false;
    return Read(userId, visit, logFound);
}

ExportResult TResultsLogFile::Read(std::uint32_t userId, const Visitor& visit,
                                   bool& logFound) const {
    int error = 0;
    const auto image = ReadDataFile(m_logPath, &error);
    logFound = image.has_value();
    if (!image)
        return error == ENOENT ? ExportResult::NoRecords : ExportResult::Failed;
    bool found = false;
    ByteReader reader(*image);
    if (HasMagic(reader)) {
        ForEachRecord(
            reader, [&](std::uint32_t id, std::uint32_t code, std::span<const std::uint8_t> data) {
                if (id != userId)
                    return;
                found = true;
                if (visit)
                    visit(code, data);
            });
    }
    return found ? ExportResult::Exported : ExportResult::NoRecords;
}

} // namespace pelzo
