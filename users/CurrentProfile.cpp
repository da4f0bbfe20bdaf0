#include "users/CurrentProfile.h"

#include "base/AtomicWrite.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "users/DataFolderFile.h"
#include "users/TDataFile.h"

#include <algorithm>
#include <cstring>

namespace pelzo {

namespace {

constexpr std::uint32_t kRecordSize = sizeof(TProfileSettings);

std::span<std::uint8_t> RecordBytes(TProfileSettings& record) {
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof record};
}

// Keeps the buffer zero after the terminator: the last-profile file stores
// the first 20 bytes as they are held.
void SetProfileName(std::string_view name) {
    name = name.substr(0, name.find('\0'));
    std::memset(profileName, 0, sizeof profileName);
    std::memcpy(profileName, name.data(), std::min(name.size(), sizeof profileName - 1));
}

} // namespace

char profileName[kProfileNameSize] = {};
TProfileSettings currentProfile = defaultProfile;

void ResetCurrentProfile() {
    std::memset(profileName, 0, sizeof profileName);
    currentProfile = defaultProfile;
}

std::unique_ptr<TDataFile> OpenProfileRegistry() {
    return TDataFile::Open(kRecordSize, DataDir());
}

bool LookupProfile(std::string_view name) {
    TProfileSettings found{};
    if (TDataFile::LookupProfile(DataDir(), name, RecordBytes(found))) {
        SetProfileName(name);
        currentProfile = found;
        return true;
    }
    // Names are stored in ISO 8859-1, but a command line (a terminal, a desktop
    // launcher) brings UTF-8: "Mirò" must still find "Mir\xf2". Only a name that
    // converts without loss is tried again.
    const std::string latin1 = Utf8ToLatin1(name);
    if (latin1 == name || Latin1ToUtf8(latin1) != name)
        return false;
    if (!TDataFile::LookupProfile(DataDir(), latin1, RecordBytes(found)))
        return false;
    SetProfileName(latin1);
    currentProfile = found;
    return true;
}

bool StoreProfile(TDataFile& registry, bool selectForLog) {
    const std::string_view name(profileName, ::strnlen(profileName, sizeof profileName));
    if (name.empty() || registry.DataLength() != kRecordSize)
        return false;
    if (!registry.Update(name, RecordBytes(currentProfile)))
        registry.Add(name, RecordBytes(currentProfile));
    if (selectForLog)
        registry.SelectUser(name);
    return registry.Save();
}

bool StoreProfile(bool selectForLog) {
    const auto registry = OpenProfileRegistry();
    return registry && StoreProfile(*registry, selectForLog);
}

std::filesystem::path LastProfilePath() {
    const std::string_view fileName = GetText(3, 5);
    if (!IsPlainFileName(fileName))
        return {};
    return DataDir() / fileName;
}

bool ReadLastProfile(const std::filesystem::path& file) {
    if (file.empty())
        return false;
    const auto bytes = ReadDataFile(file);
    if (!bytes)
        return false;
    ByteReader reader(*bytes);
    const auto name = reader.Bytes(kLastProfileNameBytes);
    const std::uint32_t length = reader.U32();
    // A file cut short or with another record length was not written whole:
    // it counts as missing, so the name never comes without its own settings.
    if (!reader.Ok() || length != kRecordSize || reader.Remaining() < kRecordSize)
        return false;
    // A name of 20 characters has no terminator in the file; it ends there.
    SetProfileName({reinterpret_cast<const char*>(name.data()), name.size()});
    reader.Read(RecordBytes(currentProfile));
    return true;
}

bool ReadLastProfile() {
    return ReadLastProfile(LastProfilePath());
}

bool WriteLastProfile(const std::filesystem::path& file) {
    if (file.empty())
        return false;
    ByteWriter writer;
    writer.Bytes({reinterpret_cast<const std::uint8_t*>(profileName), kLastProfileNameBytes});
    writer.U32(kRecordSize);
    writer.Bytes(RecordBytes(currentProfile));
    return ReplaceFileAtomically(file, writer.Data());
}

bool WriteLastProfile() {
    return WriteLastProfile(LastProfilePath());
}

} // namespace pelzo
