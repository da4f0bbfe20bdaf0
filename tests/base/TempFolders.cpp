#include "TempFolders.h"

#include <cstdlib>
#include <fstream>
#include <cstdio>

namespace pelzo::test {

void TempFolders::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelzo-base-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_user = m_root / "user";
    m_shipped = m_root / "shipped";
    m_data = m_root / "data";
    std::filesystem::create_directories(m_shipped);
    for (const char* name : {"PELZO_HOME", "PELZO_PROGRAM_DIR", "PELZO_DATA_DIR"}) {
        const char* old = std::getenv(name);
        m_saved.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
    }
    setenv("PELZO_HOME", m_user.c_str(), 1);
    setenv("PELZO_PROGRAM_DIR", m_shipped.c_str(), 1);
    setenv("PELZO_DATA_DIR", m_data.c_str(), 1);
}

void TempFolders::TearDown() {
    for (const Saved& s : m_saved) {
        if (s.value) {
            setenv(s.name.c_str(), s.value->c_str(), 1);
        } else {
            unsetenv(s.name.c_str());
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

void TempFolders::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempFolders::WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempFolders::ReadFile(const std::filesystem::path& path) {
    std::string text;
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
