#include "users/TResultsLogFile.h"

#include "base/AtomicWrite.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileDescriptor.h"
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
bool AppendToLog(const std::filesystem::path& path, std::span<const std::uint8_t> record) {
    const FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.IsOpen())
        return false;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::vector<std::uint8_t> bytes;
    if (info.st_size == 0)
        bytes.assign(MagicBytes().begin(), MagicBytes().end());
    bytes.insert(bytes.end(), record.begin(), record.end());
    if (!WriteAll(fd.Get(), std::as_bytes(std::span(bytes)))) {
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
    int error = 0;
    const auto image = ReadDataFile(m_logPath, &error);
    if (!image)
        return error == ENOENT; // no log: nothing of the user's is left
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
    const auto image = ReadDataFile(m_logPath);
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
    const FileDescriptor fd(::open(m_logPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    return fd.IsOpen() && ::ftruncate(fd.Get(), static_cast<off_t>(wholeEnd)) == 0 &&
           ::fsync(fd.Get()) == 0;
}

ExportResult TResultsLogFile::ExportUser(std::uint32_t userId, const Formatter& formatter) {
    int error = 0;
    const auto image = ReadDataFile(m_logPath, &error);
    if (!image)
        return error == ENOENT ? ExportResult::NoRecords : ExportResult::Failed;

    std::string text;
    bool found = false;
    ByteReader reader(*image);
    if (HasMagic(reader)) {
        ForEachRecord(
            reader, [&](std::uint32_t id, std::uint32_t code, std::span<const std::uint8_t> data) {
                if (id != userId)
                    return;
                found = true;
                if (formatter)
                    if (auto piece = formatter(code, data))
                        text += *piece;
            });
    }
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size()};
    if (!ReplaceFileAtomically(m_exportPath, bytes))
        return ExportResult::Failed;
    return found ? ExportResult::Exported : ExportResult::NoRecords;
}

} // namespace pelzo
