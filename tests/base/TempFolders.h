#pragma once

// Points the user, shipped and data folders at fresh temporary folders for
// one test, and puts the environment back afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo::test {

class TempFolders : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets (or, for null, unsets) an environment variable until the test ends.
    void SetEnv(const char* name, const char* value);

    // Writes bytes to a native path, creating its folders.
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    static void WriteFile(const std::filesystem::path& path,
                          const std::vector<std::uint8_t>& bytes);
    static std::string ReadFile(const std::filesystem::path& path);

    std::filesystem::path m_root;
    std::filesystem::path m_user;
    std::filesystem::path m_shipped;
    std::filesystem::path m_data;

private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> m_saved;
};

} // namespace pelzo::test
