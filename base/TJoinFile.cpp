/*
 * Reads archives of the kind TArchiveWriter builds. Open checks the header against the file size,
 * then turns the directory into one list element per record, without contents. GetEntry maps a
 * type and a count to a list position, and LoadAt reopens the file to fill that element's data
 * block. GetData and ReadEntry build on GetEntry. Offsets and sizes from the file are checked
 * against its real length before buffers are allocated from them.
 */
#include "base/TJoinFile.h"

#include "base/ByteReader.h"
#include "base/FileAccess.h"
#include "base/RunLength.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

namespace pelzo {

namespace {

// A run chunk of two bytes yields at most 127 bytes, so packed data can never
// grow by more than this factor; larger sizes are damage, not data.
constexpr std::uint64_t kMaxUnpackFactor = 64;

// A plain pointer without ownership: whoever installs an archive keeps it alive and resets this
// before destroying it.
TJoinFile* g_mainArchive = nullptr;

// Size of an open file, or -1.
long FileSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) {
        return -1;
    }
    const long size = std::ftell(file);
    return std::fseek(file, 0, SEEK_SET) == 0 ? size : -1;
}

// Succeeds when the whole span was filled; a short read counts as failure. Offsets above LONG_MAX
// are refused because fseek takes a long.
bool ReadAt(std::FILE* file, std::uint64_t offset, std::span<std::uint8_t> out) {
    if (offset > static_cast<std::uint64_t>(LONG_MAX) ||
        std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) {
        return false;
    }
    return std::fread(out.data(), 1, out.size(), file) == out.size();
}

ArchiveHeader ReadHeader(ByteReader& in) {
    ArchiveHeader header;
    for (char& c : header.magic) {
        c = static_cast<char>(in.U8());
    }
    header.count = in.U32();
    header.format = in.U32();
    header.entrySize = in.U32();
    header.directorySize = in.U32();
    return header;
}

// Fields are read one by one in the order TArchiveWriter::Build writes them, so the layout of the
// struct in memory does not matter. The two must change together.
ArchiveRecord ReadRecord(ByteReader& in) {
    ArchiveRecord record;
    record.type = in.U16();
    record.id = in.U16();
    record.offset = in.U32();
    record.size = in.U32();
    record.packedSize = in.U32();
    record.nameLength = in.U8();
    for (char& c : record.name) {
        c = static_cast<char>(in.U8());
    }
    return record;
}

} // namespace

TJoinFile::TJoinFile(std::string path) : m_path(std::move(path)) {}

std::unique_ptr<TJoinFile> TJoinFile::Load(std::string path) {
    auto archive = std::make_unique<TJoinFile>(std::move(path));
    // An archive with a valid header but no entries also gives null, as Open returns 0 for it too.
    if (archive->Open() == 0) {
        return nullptr;
    }
    return archive;
}

int TJoinFile::Open() {
    // The old state goes first, so a failed Open leaves an empty list and a default header. Entry
    // pointers from an earlier Open are dead after this.
    DeleteAll();
    m_header = ArchiveHeader{};
    m_file.clear();
    const std::optional<std::filesystem::path> found = FindForRead(m_path);
    if (!found) {
        return 0;
    }
    FilePtr file(std::fopen(found->c_str(), "rb"));
    if (file == nullptr) {
        return 0;
    }
    const long fileSize = FileSize(file.get());
    std::array<std::uint8_t, kArchiveHeaderBytes> headerBytes{};
    if (fileSize < 0 || !ReadAt(file.get(), 0, headerBytes)) {
        return 0;
    }
    ByteReader headerIn(headerBytes);
    const ArchiveHeader header = ReadHeader(headerIn);
    if (header.magic != kArchiveMagic) {
        return 0;
    }
    // The whole directory must lie inside the file before anything is allocated for it.
    const std::uint64_t directoryBytes = std::uint64_t{header.count} * kArchiveRecordBytes;
    // The header was read in full, so the file is at least that long and the subtraction cannot
    // wrap.
    if (directoryBytes > static_cast<std::uint64_t>(fileSize) - kArchiveHeaderBytes) {
        return 0;
    }
    std::vector<std::uint8_t> directory(directoryBytes);
    if (!ReadAt(file.get(), kArchiveHeaderBytes, directory)) {
        return 0;
    }
    // Members are set once both reads have succeeded, so a failure above leaves no half-filled
    // archive.
    m_header = header;
    m_file = *found;
    ByteReader in(directory);
    for (std::uint32_t i = 0; i < header.count; ++i) {
        Append(std::make_unique<TJoinElement>(ReadRecord(in)));
    }
    return Count();
}

int TJoinFile::FirstIndexOf(int type) const noexcept {
    int index = 0;
    for (const TElement* e = Head(); e != nullptr; e = e->Next(), ++index) {
        if (static_cast<const TJoinElement*>(e)->type == type) {
            return index;
        }
    }
    return -1;
}

TJoinElement* TJoinFile::EntryAt(int position) const noexcept {
    // Only TJoinElements are ever appended to an archive.
    return static_cast<TJoinElement*>(At(position));
}

const std::uint8_t* TJoinFile::LoadAt(int position) {
    TJoinElement* entry = EntryAt(position);
    if (entry == nullptr) {
        return nullptr;
    }
    entry->ClearData();
    FilePtr file(std::fopen(m_file.c_str(), "rb"));
    if (file == nullptr) {
        return nullptr;
    }
    const long fileSize = FileSize(file.get());
    const std::uint64_t stored = entry->packedSize != 0 ? entry->packedSize : entry->size;
    // The offset is tested first, so the subtraction cannot go below zero. In a file of 100 bytes,
    // an entry at 90 with 20 stored bytes fails, as 20 is more than the 10 left.
    if (fileSize < 0 || entry->offset > static_cast<std::uint64_t>(fileSize) ||
        stored > static_cast<std::uint64_t>(fileSize) - entry->offset) {
        return nullptr;
    }
    // Block lengths are 32-bit signed, hence the first limit. The second bounds the claimed size
    // before unpacking: 10 packed bytes may stand for at most 640.
    if (entry->size > INT32_MAX ||
        (entry->packedSize != 0 &&
         entry->size > std::uint64_t{entry->packedSize} * kMaxUnpackFactor)) {
        return nullptr;
    }
    std::vector<std::uint8_t> raw(stored);
    if (!ReadAt(file.get(), entry->offset, raw)) {
        return nullptr;
    }
    if (entry->packedSize != 0) {
        std::optional<std::vector<std::uint8_t>> unpacked = UnpackRunLength(raw, entry->size);
        if (!unpacked) {
            return nullptr;
        }
        raw = std::move(*unpacked);
    }
    // The old block was cleared at the start, so a failure on the way here leaves the entry
    // without data. An empty entry still gets a non-null block and so counts as loaded.
    std::uint8_t* block = entry->AllocData(static_cast<std::int32_t>(raw.size()));
    std::copy(raw.begin(), raw.end(), block);
    return block;
}

TJoinElement* TJoinFile::GetEntry(int type, int n) {
    const int first = FirstIndexOf(type);
    // Comparing n with the entries left avoids computing first + n before it is known to fit. With
    // 10 entries and the type starting at 7, n may be 0 to 2.
    if (first < 0 || n < 0 || n >= Count() - first) {
        return nullptr;
    }
    const int position = first + n;
    // The contents are read again on each call, so a block pointer obtained earlier for the same
    // entry becomes invalid.
    return LoadAt(position) != nullptr ? EntryAt(position) : nullptr;
}

const std::uint8_t* TJoinFile::GetData(int type, int n) {
    TJoinElement* entry = GetEntry(type, n);
    return entry != nullptr ? entry->Data() : nullptr;
}

void TJoinFile::ReleaseData(const std::uint8_t* block) noexcept {
    if (block == nullptr) {
        return;
    }
    // Finds the owner by comparing block addresses, so the pointer must be the start of the block
    // as GetData returned it.
    for (TElement* e = Head(); e != nullptr; e = e->Next()) {
        if (e->Data() == block) {
            e->ClearData();
            return;
        }
    }
}

std::optional<std::vector<std::uint8_t>> TJoinFile::ReadEntry(int type, int n) {
    TJoinElement* entry = GetEntry(type, n);
    if (entry == nullptr) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> bytes = entry->Bytes();
    // The span views the entry's own block, so the copy must be made before ClearData. A block
    // loaded earlier for this entry is gone as well.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    entry->ClearData();
    return copy;
}

void SetMainArchive(TJoinFile* archive) noexcept {
    g_mainArchive = archive;
}

TJoinFile* MainArchive() noexcept {
    return g_mainArchive;
}

} // namespace pelzo
