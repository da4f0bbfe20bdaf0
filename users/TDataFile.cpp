/*
 * Keeps the whole registry in memory as a list of records; adding, updating or removing a user
 * changes only that list until Save writes it out. Open makes the folder and loads the file, and
 * every later lookup by name goes through FindRecord, which cuts the name to its stored form and
 * ignores case. Log records are keyed by user id, so the log calls first turn a name into an id. A
 * user's log must therefore be deleted before the user is removed, while the name can still be
 * found.
 */
#include "users/TDataFile.h"

#include "base/AtomicWrite.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/TextHelpers.h"
#include "users/DataFolderFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace pelzo {

namespace {

// The fixed parts of the stored records. Reading and writing go field by field
// through ByteReader and ByteWriter; these pin the sizes the layout depends on.
struct RegistryRecordHeader {
    char name[TDataFile::kNameSize];
    std::uint32_t id;
};
static_assert(sizeof(RegistryRecordHeader) == TDataFile::kRecordHeaderSize);

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Moves the reader past the four bytes. Ok() is tested before the comparison, so an image shorter
// than the magic is refused without being compared.
bool HasMagic(ByteReader& reader, const char (&magic)[4]) {
    const auto bytes = reader.Bytes(sizeof magic);
    return reader.Ok() && std::memcmp(bytes.data(), magic, sizeof magic) == 0;
}

} // namespace

TDataFile::TDataFile(std::uint32_t dataLength, const std::filesystem::path& folder)
    : m_registryPath(folder / "USERS.ZRN"), m_log(folder), m_dataLength(dataLength) {}

std::unique_ptr<TDataFile> TDataFile::Open(std::uint32_t dataLength,
                                           const std::filesystem::path& dataDir) {
    const auto folder = dataDir / kFolderName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The outcome is judged by whether the folder is there now, not by the error of the creation.
    if (!std::filesystem::is_directory(folder, error))
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<TDataFile> file(new TDataFile(dataLength, folder));
    file->Load();
    return file;
}

bool TDataFile::LookupProfile(const std::filesystem::path& dataDir, std::string_view name,
                              std::span<std::uint8_t> dataOut) {
    // The size of dataOut serves as the record length, so it must be the length the file was
    // written with; any other size would split the records in the wrong places.
    const auto registry = Open(static_cast<std::uint32_t>(dataOut.size()), dataDir);
    if (!registry)
        return false;
    const Record* record = registry->Find(name);
    if (!record)
        return false;
    std::copy(record->data.begin(), record->data.end(), dataOut.begin());
    return true;
}

std::string_view TDataFile::StoredName(std::string_view name) {
    // Without a zero byte find gives npos and the whole name is kept. The result is a view into
    // the caller's text and lives no longer than that text.
    name = name.substr(0, name.find('\0'));
    return name.substr(0, kMaxNameLength);
}

void TDataFile::Load() {
    m_records.clear();
    m_recordCount = 0;
    m_fileNotReadWhole = false;
    int error = 0;
    const auto image = ReadDataFile(m_registryPath, &error);
    if (!image) {
        // A missing file is a normal first start with nothing to keep; any other error means there
        // may be profiles that could not be read.
        m_fileNotReadWhole = error != ENOENT;
        return;
    }
    ByteReader reader(*image);
    const bool known = HasMagic(reader, kRegistryMagic);
    const std::uint32_t count = known ? reader.U32() : 0;
    if (!known || !reader.Ok()) {
        // An empty file holds nothing worth keeping, so the next Save may simply replace it.
        m_fileNotReadWhole = !image->empty();
        return;
    }
    // The count is only believed as far as the file holds whole records.
    const std::size_t recordSize = kRecordHeaderSize + m_dataLength;
    // With 316 data bytes a record takes 344. If the count says 3 but 700 bytes remain, 700 / 344
    // gives 2: two records are loaded and the file is marked as not read whole.
    const std::size_t available = reader.Remaining() / recordSize;
    const std::size_t n = std::min<std::size_t>(count, available);
    m_fileNotReadWhole = n < count;
    m_records.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto nameBytes = reader.Bytes(kNameSize);
        Record record;
        record.name = std::string(
            StoredName({reinterpret_cast<const char*>(nameBytes.data()), nameBytes.size()}));
        record.id = reader.U32();
        const auto data = reader.Bytes(m_dataLength);
        record.data.assign(data.begin(), data.end());
        m_records.push_back(std::move(record));
    }
    m_recordCount = static_cast<std::uint32_t>(n);
}

bool TDataFile::Save() {
    ByteWriter writer;
    writer.Bytes(AsBytes({kRegistryMagic, sizeof kRegistryMagic}));
    writer.U32(static_cast<std::uint32_t>(m_records.size()));
    for (const Record& record : m_records) {
        // The buffer starts as zeros and takes at most 23 characters, so the last byte stays zero
        // and ends the name.
        char name[kNameSize] = {};
        std::memcpy(name, record.name.data(), std::min(record.name.size(), kMaxNameLength));
        writer.Bytes(AsBytes({name, kNameSize}));
        writer.U32(record.id);
        // No length is stored with the data, so each record must hold exactly m_dataLength bytes
        // or all later ones would be read shifted.
        writer.Bytes(record.data);
    }
    // This has to come before the replacement, which would take the old file's name. The flag is
    // cleared as soon as the file is moved, so a retry after a failed write does not try to move
    // it again.
    if (m_fileNotReadWhole) {
        if (!SetAsideRegistryFile())
            return false;
        m_fileNotReadWhole = false;
    }
    if (!ReplaceFileAtomically(m_registryPath, writer.Data()))
        return false;
    m_recordCount = static_cast<std::uint32_t>(m_records.size());
    return true;
}

bool TDataFile::SetAsideRegistryFile() {
    // The first free name of USERS.ZRN.damaged, USERS.ZRN.damaged-2, ...: an
    // older kept file is never replaced.
    for (int n = 1; n <= 1000; ++n) {
        std::filesystem::path kept = m_registryPath;
        kept += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        std::error_code ec;
        // symlink_status looks at the name itself, so a link whose target is gone still counts as
        // taken.
        if (std::filesystem::symlink_status(kept, ec).type() !=
            std::filesystem::file_type::not_found)
            continue;
        if (ec && ec != std::errc::no_such_file_or_directory)
            return false;
        if (::rename(m_registryPath.c_str(), kept.c_str()) != 0)
            return errno == ENOENT; // gone meanwhile: nothing left to keep
        m_setAsidePath = kept;
        std::fprintf(stderr, "Warning: the user registry could not be read whole; kept as %s\n",
                     kept.c_str());
        return true;
    }
    return false;
}

TDataFile::Record* TDataFile::FindRecord(std::string_view name) {
    const std::string_view stored = StoredName(name);
    // The pointer returned points into m_records and is good only until a record is added or
    // removed or the file is loaded again.
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [&](const Record& r) { return EqualNoCase(r.name, stored); });
    return it == m_records.end() ? nullptr : &*it;
}

const TDataFile::Record* TDataFile::Find(std::string_view name) const {
    return const_cast<TDataFile*>(this)->FindRecord(name);
}

// Ids 1, 2 and 5 give 6: gaps are left alone while the largest id can still grow. Zero is never
// given out, since it means no user here and filler in the log.
std::uint32_t TDataFile::NextId() const {
    std::vector<std::uint32_t> ids;
    ids.reserve(m_records.size());
    for (const Record& record : m_records)
        ids.push_back(record.id);
    std::sort(ids.begin(), ids.end());
    if (ids.empty())
        return 1;
    if (ids.back() != UINT32_MAX)
        return ids.back() + 1;
    // The largest id cannot grow: take the smallest free id above 0 instead.
    std::uint32_t candidate = 1;
    // In sorted order the candidate steps past each id it meets and stops at the first gap: 1, 2
    // and 4294967295 give 3. Zeros and repeated ids do not move it.
    for (const std::uint32_t id : ids) {
        if (id > candidate)
            break;
        if (id == candidate)
            ++candidate;
    }
    return candidate;
}

bool TDataFile::Add(std::string_view name, std::span<const std::uint8_t> data) {
    if (FindRecord(name))
        return false;
    Record record;
    record.name = std::string(StoredName(name));
    record.id = NextId();
    // Filling with zeros first gives the record its full length even when the data is shorter;
    // longer data is cut.
    record.data.assign(m_dataLength, 0);
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), m_dataLength),
                record.data.begin());
    m_records.push_back(std::move(record));
    return true;
}

bool TDataFile::Update(std::string_view name, std::span<const std::uint8_t> data) {
    Record* record = FindRecord(name);
    if (!record)
        return false;
    // Unlike in Add, data shorter than the record leaves the remaining old bytes as they were.
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), m_dataLength),
                record->data.begin());
    return true;
}

bool TDataFile::Remove(std::string_view name) {
    const Record* record = FindRecord(name);
    if (!record)
        return false;
    // The distance from the start of the vector is the record's index, which erase needs as an
    // iterator.
    m_records.erase(m_records.begin() + (record - m_records.data()));
    return true;
}

std::vector<std::string> TDataFile::Names() const {
    std::vector<std::string> names;
    names.reserve(m_records.size());
    for (const Record& record : m_records)
        names.push_back(record.name);
    return names;
}

bool TDataFile::SelectUser(std::string_view name) {
    const Record* record = FindRecord(name);
    if (!record)
        return false;
    // The id is kept rather than a pointer, so the selection does not depend on where the record
    // lies in the vector. An unknown name leaves the earlier selection in force.
    m_currentUser = record->id;
    return true;
}

bool TDataFile::AppendLog(LogCode code, std::span<const std::uint8_t> data) {
    if (!m_logging || m_currentUser == 0)
        return false;
    return m_log.Append(m_currentUser, code, data);
}

bool TDataFile::DeleteUserLog(std::string_view name) {
    const Record* user = FindRecord(name);
    return user && m_log.DeleteUser(user->id);
}

ExportResult TDataFile::ExportUserLog(std::string_view name, const Formatter& formatter) {
    const Record* user = FindRecord(name);
    // An unknown name ends here, before the export file is touched.
    if (!user)
        return ExportResult::NoRecords;
    return m_log.ExportUser(user->id, formatter);
}

ExportResult TDataFile::ReadUserLog(std::string_view name, const Visitor& visit) const {
    const Record* user = Find(name);
    if (!user)
        return ExportResult::NoRecords;
    return m_log.ReadUser(user->id, visit);
}

} // namespace pelzo
