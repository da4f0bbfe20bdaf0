/*
 * Reads whole files into memory and writes outputs through ReplaceFileAtomically, telling the
 * caller of a failure by nullopt or false and printing nothing.
 */
#include "tools/ToolFiles.h"

#include "base/AtomicWrite.h"
#include "base/SdlHandles.h"

#include <cstdio>
#include <system_error>

namespace pelzo {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    FilePtr file{std::fopen(path.c_str(), "rb")};
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    // fread returns 0 at the end of the file and on an error alike; without this test a partly
    // read file would pass as complete.
    if (std::ferror(file.get()))
        return std::nullopt;
    return text;
}

std::optional<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path) {
    const auto text = ReadTextFile(path);
    if (!text)
        return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool WriteOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    // A bare file name has no folder to create.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    return ReplaceFileAtomically(path, bytes);
}

} // namespace pelzo
