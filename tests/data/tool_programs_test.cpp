// The packer and the string compiler as the build runs them: what they
// write is what the program reads, and a fault stops the build (non-zero
// exit, no output file).

#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "tools/ToolFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// Each test gets an empty scratch folder. Its name holds the process id, so test programs running
// side by side do not share files, while the tests within one process reuse the same path one
// after another.
class ToolPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(::testing::TempDir()) / ("pelzo-tools-" + std::to_string(::getpid()));
        // Leftovers go first: an old m.bin from a stopped run would look like output written by a
        // failing tool.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // The error_code overload does not throw, so a failed cleanup cannot fail a test.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a tool starts.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    // Runs a tool with arguments (paths inside the scratch folder); its exit status.
    [[nodiscard]] int Run(const std::string& tool, const std::string& args) const {
        // The quotes keep folder names with blanks together, while args stays unquoted so that the
        // shell splits it into words.
        const std::string command = "cd '" + m_dir.string() + "' && '" PELZO_TOOLS_DIR "/" + tool +
                                    "' " + args + " 2>/dev/null";
        // On POSIX this is a wait status, where exit code 1 shows as 256, so callers compare it
        // with zero only.
        return std::system(command.c_str());
    }

    fs::path m_dir;
};

TEST_F(ToolPrograms, PackerWritesAnArchiveTheReaderAddressesByPosition) {
    Write("a.bin", std::string(300, 'x'));
    Write("b.bin", "hello");
    Write("c.bin", "pal");
    // The lines are out of order in both type and position, so reading by (type, position) cannot
    // succeed through file order alone.
    Write("ok.manifest", "# pictures\n4 1 second b.bin\n4 0 first a.bin\n2 0 palette c.bin\n");
    ASSERT_EQ(Run("pelzo-pack", "ok.manifest out.bin --search . --depfile out.d"), 0);
    auto archive = TJoinFile::Load((m_dir / "out.bin").string());
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->ReadEntry(4, 0), std::vector<std::uint8_t>(300, 'x'));
    EXPECT_EQ(archive->ReadEntry(4, 1), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(archive->ReadEntry(2, 0), (std::vector<std::uint8_t>{'p', 'a', 'l'}));
    const std::string deps = ReadTextFile(m_dir / "out.d").value_or("");
    EXPECT_NE(deps.find("a.bin"), std::string::npos);
    EXPECT_NE(deps.find("ok.manifest"), std::string::npos);
}

TEST_F(ToolPrograms, FaultsStopTheBuildWithoutAnOutput) {
    Write("a.bin", "x");
    Write("missing.manifest", "4 0 first a.bin\n4 1 second nowhere.bin\n");
    Write("gap.manifest", "4 0 first a.bin\n4 2 third a.bin\n");
    Write("euro.txt", "1.1 = 5 \xE2\x82\xAC\n");
    Write("it.txt", "3.9 = tipo\n1.1 = Ciao\n");
    Write("en.txt", "3.9 = type\n1.1 = Hello\n");
    EXPECT_NE(Run("pelzo-pack", "missing.manifest m.bin"), 0);
    EXPECT_NE(Run("pelzo-pack", "gap.manifest g.bin"), 0);
    EXPECT_NE(Run("pelzo-strings", "compile euro.txt e.str"), 0);
    // Text 3.9 is "tipo" in one file and "type" in the other. Without the --identical list the
    // same pair passes below, since both files hold the same ids.
    EXPECT_NE(Run("pelzo-strings", "compare it.txt en.txt --identical 3.9"), 0);
    EXPECT_NE(Run("pelzo-strings", "compare it.txt en.txt --identical 1.2"), 0)
        << "1.2 is in neither";
    EXPECT_EQ(Run("pelzo-strings", "compare it.txt en.txt"), 0);
    for (const char* output : {"m.bin", "g.bin", "e.str"})
        EXPECT_FALSE(fs::exists(m_dir / output)) << output;
    // A tool that cannot start also returns non-zero, so the runs that must give 0 show that the
    // failures above are real refusals.
    ASSERT_EQ(Run("pelzo-strings", "compile it.txt it.str"), 0);
    const auto table = TStringTable::FromFile((m_dir / "it.str").string());
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(table->GetText(1, 1), "Ciao");
}

} // namespace
} // namespace pelzo
