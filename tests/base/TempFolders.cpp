/*
 * Gives a test its own folder tree and environment, then undoes both. SetUp makes a unique root
 * and points the environment variables into it through SetEnv, which notes earlier values in a
 * list. TearDown replays that list and deletes the tree, so code under test must look up its
 * folders between the two.
 */
#include "TempFolders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace pelzo::test {

void TempFolders::SetUp() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string;
    // afterwards it holds the created path.
    std::string pattern = (std::filesystem::temp_directory_path() / "pelzo-base-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_user = m_root / "user";
    m_shipped = m_root / "shipped";
    m_data = m_root / "data";
    // The user and data folders don't exist until something such as WriteFile creates them.
    std::filesystem::create_directories(m_shipped);
    SetEnv("PELZO_HOME", m_user.c_str());
    SetEnv("PELZO_PROGRAM_DIR", m_shipped.c_str());
    SetEnv("PELZO_DATA_DIR", m_data.c_str());
}

void TempFolders::SetEnv(const char* name, const char* value) {
    const bool saved =
        std::any_of(m_saved.begin(), m_saved.end(), [&](const Saved& s) { return s.name == name; });
    // Only the first change saves the old value; a second save would record the test's own
    // setting.
    if (!saved) {
        const char* old = std::getenv(name);
        m_saved.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
    }
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

void TempFolders::TearDown() {
    for (const Saved& s : m_saved) {
        if (s.value) {
            setenv(s.name.c_str(), s.value->c_str(), 1);
        } else {
            unsetenv(s.name.c_str());
        }
    }
    // With an error code, a failed removal doesn't throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

void TempFolders::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempFolders::WriteFile(const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempFolders::ReadFile(const std::filesystem::path& path) {
    std::string text;
    // A file that can't be opened reads as empty text.
    if (std::FILE* f = std::fopen(path.c_str(), "rb"); f != nullptr) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
            text.append(buffer, n);
        }
        std::fclose(f);
    }
    return text;
}

} // namespace pelzo::test
