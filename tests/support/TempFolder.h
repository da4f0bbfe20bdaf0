#pragma once

// The tests' one temporary-folder helper: a fresh folder removed afterwards,
// a file dated back, an environment variable set (or unset) for a scope, and the fixture that
// points the user, shipped and data folders at a fresh folder for one test.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace pelzo::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pelzo-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = m_path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path m_path;
};

// Dates a file's last write `age` ago (a negative age: in the future), as if
// it had lain there since.
inline void SetFileAge(const std::filesystem::path& file, std::chrono::seconds age) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
}

// Sets (or, for a null value, unsets) a variable until the scope ends.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    EnvVar(const char* name, const std::string& value) : EnvVar(name, value.c_str()) {}
    ~EnvVar() {
        if (m_old) {
            setenv(m_name.c_str(), m_old->c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// The program's folders in a fresh temporary folder for one test:
// PELZO_HOME (m_user), PELZO_PROGRAM_DIR (m_shipped, created) and
// PELZO_DATA_DIR (m_data); the environment is put back afterwards.
class TempFolders : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.emplace();
        ASSERT_FALSE(m_folder->Path().empty());
        m_root = m_folder->Path();
        m_user = m_root / "user";
        m_shipped = m_root / "shipped";
        m_data = m_root / "data";
        std::filesystem::create_directories(m_shipped);
        SetEnv("PELZO_HOME", m_user.c_str());
        SetEnv("PELZO_PROGRAM_DIR", m_shipped.c_str());
        SetEnv("PELZO_DATA_DIR", m_data.c_str());
    }
    void TearDown() override {
        // Last set first, so a variable set twice gets its first value back.
        while (!m_env.empty()) {
            m_env.pop_back();
        }
        m_folder.reset();
    }

    // Sets (or, for null, unsets) an environment variable until the test ends.
    void SetEnv(const char* name, const char* value) {
        m_env.push_back(std::make_unique<EnvVar>(name, value));
    }

    // Writes bytes to a native path, creating its folders.
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static void WriteFile(const std::filesystem::path& path,
                          const std::vector<std::uint8_t>& bytes) {
        WriteFile(path,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    static std::string ReadFile(const std::filesystem::path& path) {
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

    std::filesystem::path m_root;
    std::filesystem::path m_user;
    std::filesystem::path m_shipped;
    std::filesystem::path m_data;

private:
    std::optional<TempFolder> m_folder;
    std::vector<std::unique_ptr<EnvVar>> m_env;
};

} // namespace pelzo::test
