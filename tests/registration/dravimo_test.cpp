// Drives the real dravimo executable against catalogues in a scratch folder.

#include "DravimoRunner.h"
#include "registration/TIniFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace pelzo::test {
namespace {

namespace fs = std::filesystem;

const std::string kDescription = "[Dravimo]\nAppName=Pelzo\nExeName=$\\pelzo\n";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would insert forever.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Gives each test a scratch folder of its own with a copy of the tool and an empty catalogue root.
// SetUp leaves out the description and the catalogue folder on purpose: their absence is itself a
// tested state, so a test that needs them makes them before calling Run.
class DravimoTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_tool);
        fs::create_directories(m_root);
        fs::copy_file(DRAVIMO_PATH, m_program);
    }

    void MakeCatalogueFolder() { fs::create_directories(m_catalogue.parent_path()); }

    // Runs the tool and checks what must hold after every run: it ended by
    // itself with the expected exit status, said nothing when it succeeded,
    // and one line of its own otherwise.
    void Run(const std::vector<std::string>& arguments, int exitCode = 0) {
        RunProgram(m_program, arguments, exitCode);
    }

    // The ASSERT leaves this function alone, not the calling test, so after a hang or a crash the
    // caller's own checks still run and may add further failures.
    void RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
                    int exitCode = 0) {
        // The output file lies outside the tool and root folders, so it can't turn up in a listing
        // of the catalogue folder.
        const RunResult result = RunTool(program, arguments, m_root, m_scratch.Path() / "out.txt");
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, exitCode);
        if (exitCode == 0) {
            EXPECT_EQ(result.output, "");
        } else {
            EXPECT_TRUE(result.output.starts_with("dravimo: ")) << result.output;
            // The first line break must also be the last character, which means exactly one
            // complete line. For "dravimo: x\n" the size is 11 and the break is found at 10; a
            // second line would put the first break earlier.
            EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << result.output;
        }
    }

    // The tool's folder as the tool writes it, with the trailing "/".
    std::string ToolFolderText() const { return m_tool.string() + "/"; }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    TempFolder m_scratch;
    fs::path m_tool = m_scratch.Path() / "tool";
    fs::path m_program = m_tool / "dravimo";
    // Passed to the tool as DRAVIMO_ROOT by every run, so the catalogue it edits is the one below
    // and not one of the machine's.
    fs::path m_root = m_scratch.Path() / "root";
    fs::path m_catalogue = m_root / "MORVELIA" / "PRAVETIK.INI";
};

// One run of the tool: what lies in the folders before, the arguments, and what must be there
// afterwards. An absent optional means an absent file, which is a different state from an empty
// one.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> description; // none: no description beside the tool
    // Tells whether the catalogue's folder exists before the run; the same must hold after it.
    bool catalogueFolder = true;
    std::optional<std::string> before; // none: no catalogue file
    std::optional<std::string> after;  // "{tool}" stands for the tool's folder
    int exitCode = 0;
};

class DravimoCaseTest : public DravimoTest, public ::testing::WithParamInterface<Case> {};

// Lays out the files a case asks for, runs the tool once and compares the whole catalogue byte for
// byte, so any change to unrelated lines or line endings fails.
TEST_P(DravimoCaseTest, LeavesTheExpectedCatalogue) {
    const Case& c = GetParam();
    if (c.description) {
        WriteFile(m_tool / "PRAVETIK.INI", *c.description);
    }
    if (c.catalogueFolder) {
        MakeCatalogueFolder();
    }
    if (c.before) {
        WriteFile(m_catalogue, *c.before);
    }

    Run(c.arguments, c.exitCode);

    // Stays empty when no catalogue may exist. It then equals the result of ReadFile only if that
    // found no file, so an empty file created by mistake is noticed.
    std::optional<std::string> expected;
    if (c.after) {
        expected = ReplaceAll(*c.after, "{tool}", ToolFolderText());
    }
    EXPECT_EQ(ReadFile(m_catalogue), expected);
    // The catalogue's folder belongs to the launcher; the tool never makes it.
    EXPECT_EQ(fs::exists(m_catalogue.parent_path()), c.catalogueFolder);
}

// A catalogue that already lists the program between two others, so a removal or a rewrite that
// disturbs the neighbours shows.
const std::string kListed = "[Esegui]\nAlpha=/a\nPelzo=/old\nBeta=/b\n";
const std::string kOther = "[Esegui]\nAlpha=/a\n";

// The tool takes exactly one argument, INSTALL or REMOVE in capitals. Another case, a trailing
// blank, no argument or a second one gives exit status 1 and leaves the catalogue as it was.
const Case kArgumentCases[] = {
    {"InstallAddsTheEntry",
     {"INSTALL"},
     kDescription,
     true,
     kOther,
     "[Esegui]\nAlpha=/a\nPelzo={tool}pelzo\n"},
    {"LowerCaseInstallDoesNothing", {"install"}, kDescription, true, kOther, kOther, 1},
    {"MixedCaseRemoveDoesNothing", {"Remove"}, kDescription, true, kListed, kListed, 1},
    {"NoArgumentDoesNothing", {}, kDescription, true, kOther, kOther, 1},
    {"TwoArgumentsDoNothing", {"INSTALL", "INSTALL"}, kDescription, true, kOther, kOther, 1},
    {"UnknownArgumentDoesNothing", {"INSTALL "}, kDescription, true, kOther, kOther, 1},
};

// An existing entry is replaced where it stands, while a new one goes after the section's last
// entry. In the launcher list case it lands after "Alpha = /a" and before the blank line, takes
// the \r\n of its neighbours, and the Pelzo under [Giochi] is not touched. Where the last line has
// no ending, one is added before the new section. The mark counts only at the start of the
// command, and later backslashes stay.
const Case kInstallCases[] = {
    {"CreatesTheCatalogueFile",
     {"INSTALL"},
     kDescription,
     true,
     std::nullopt,
     "[Esegui]\nPelzo={tool}pelzo\n"},
    {"NeverCreatesTheFolder", {"INSTALL"}, kDescription, false, std::nullopt, std::nullopt},
    {"BackslashMarkBecomesToolFolder",
     {"INSTALL"},
     "[Dravimo]\nAppName=Pelzo\nExeName=$\\bin\\pelzo -f\n",
     true,
     std::nullopt,
     "[Esegui]\nPelzo={tool}bin\\pelzo -f\n"},
    {"SlashMarkBecomesToolFolder",
     {"INSTALL"},
     "[Dravimo]\nAppName=Pelzo\nExeName=$/pelzo\n",
     true,
     std::nullopt,
     "[Esegui]\nPelzo={tool}pelzo\n"},
    {"MarkElsewhereStaysAsWritten",
     {"INSTALL"},
     "[Dravimo]\nAppName=Pelzo\nExeName=run $\\pelzo\n",
     true,
     std::nullopt,
     "[Esegui]\nPelzo=run $\\pelzo\n"},
    {"PlainCommandStaysAsWritten",
     {"INSTALL"},
     "[Dravimo]\nAppName=Pelzo\nExeName=/usr/games/pelzo\n",
     true,
     std::nullopt,
     "[Esegui]\nPelzo=/usr/games/pelzo\n"},
    {"DescriptionNamesIgnoreCaseBlanksAndQuotes",
     {"INSTALL"},
     "; pelzo\r\n[ dravimo ]\r\nappname = Pelzo\r\nEXENAME= \"$\\pelzo\" \r\n",
     true,
     std::nullopt,
     "[Esegui]\nPelzo={tool}pelzo\n"},
    {"ReplacesAnEntryInOtherCaseInPlace",
     {"INSTALL"},
     kDescription,
     true,
     "[Esegui]\nAlpha=/a\nPELZO=/old\nBeta=/b\n",
     "[Esegui]\nAlpha=/a\nPelzo={tool}pelzo\nBeta=/b\n"},
    {"AddsAfterLastEntryKeepingEverythingElse",
     {"INSTALL"},
     kDescription,
     true,
     "; launcher list\r\n[Esegui]\r\nAlpha = /a\r\n\r\n; games\r\n[Giochi]\r\nPelzo=kept\r\n",
     "; launcher list\r\n[Esegui]\r\nAlpha = /a\r\nPelzo={tool}pelzo\r\n"
     "\r\n; games\r\n[Giochi]\r\nPelzo=kept\r\n"},
    {"AddsSectionAfterLastLineWithoutEnding",
     {"INSTALL"},
     kDescription,
     true,
     "[Altro]\nk=v",
     "[Altro]\nk=v\n[Esegui]\nPelzo={tool}pelzo\n"},
    {"FillsAnEmptySection",
     {"INSTALL"},
     kDescription,
     true,
     "[ESEGUI]\n[Altro]\nk=v\n",
     "[ESEGUI]\nPelzo={tool}pelzo\n[Altro]\nk=v\n"},
};

// Removal ignores case and blanks around the name and takes duplicates too: " pelzo" and "PELZO"
// both go, while the Pelzo under [Altro] stays. A section left without entries loses its header,
// but the blank line before it is kept. Having nothing to remove is a success with status 0, and
// no file or folder is made for it.
const Case kRemoveCases[] = {
    {"RemovesOtherCaseKeepingOrder",
     {"REMOVE"},
     kDescription,
     true,
     "[Altro]\nPelzo=kept\n[esegui]\r\nAlpha=/a\r\n pelzo = /old\r\nBeta=/b\r\nPELZO=/older\r\n",
     "[Altro]\nPelzo=kept\n[esegui]\r\nAlpha=/a\r\nBeta=/b\r\n"},
    {"SectionWithOnlyThisProgramEndsAbsent",
     {"REMOVE"},
     kDescription,
     true,
     "; head\n[Altro]\nk=v\n\n[Esegui]\nPelzo=/old\n",
     "; head\n[Altro]\nk=v\n\n"},
    {"UnlistedProgramLeavesTheFileAlone", {"REMOVE"}, kDescription, true, kOther, kOther},
    {"MissingCatalogueStaysMissing", {"REMOVE"}, kDescription, true, std::nullopt, std::nullopt},
    {"MissingFolderStaysMissing", {"REMOVE"}, kDescription, false, std::nullopt, std::nullopt},
};

// Names that could not be stored as a key, or could never be matched for
// removal, stop the tool just like a missing name: the description is
// unusable (exit status 2).
const Case kNothingToDoCases[] = {
    {"NoDescription", {"INSTALL"}, std::nullopt, true, kOther, kOther, 2},
    {"NoDescriptionSection",
     {"INSTALL"},
     "[Altro]\nAppName=Pelzo\nExeName=/p\n",
     true,
     kOther,
     kOther,
     2},
    {"EmptyAppName", {"INSTALL"}, "[Dravimo]\nAppName=\nExeName=/p\n", true, kOther, kOther, 2},
    {"MissingExeName", {"INSTALL"}, "[Dravimo]\nAppName=Pelzo\n", true, kOther, kOther, 2},
    {"AppNameWithEquals",
     {"INSTALL"},
     "[Dravimo]\nAppName=Pel=zo\nExeName=/p\n",
     true,
     kOther,
     kOther,
     2},
    {"AppNameWithOpeningBracket",
     {"INSTALL"},
     "[Dravimo]\nAppName=[Pelzo\nExeName=/p\n",
     true,
     kOther,
     kOther,
     2},
    {"AppNameWithClosingBracket",
     {"REMOVE"},
     "[Dravimo]\nAppName=Pel]zo\nExeName=/p\n",
     true,
     "[Esegui]\nPel]zo=/p\n",
     "[Esegui]\nPel]zo=/p\n",
     2},
    {"AppNameWithSemicolon",
     {"INSTALL"},
     "[Dravimo]\nAppName=;Pelzo\nExeName=/p\n",
     true,
     kOther,
     kOther,
     2},
    {"AppNameWithCarriageReturn",
     {"INSTALL"},
     "[Dravimo]\nAppName=Pel\rzo\nExeName=/p\n",
     true,
     kOther,
     kOther,
     2},
    {"ExeNameWithCarriageReturn",
     {"INSTALL"},
     "[Dravimo]\nAppName=Pelzo\nExeName=/p\r[X]\n",
     true,
     kOther,
     kOther,
     2},
};

// The name becomes part of the test's name, so googletest needs it to be unique within its array
// and made of letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The first argument is the prefix of the test names, for example
// Arguments/DravimoCaseTest.LeavesTheExpectedCatalogue/NoArgumentDoesNothing, so each table can be
// run by itself with a filter.
INSTANTIATE_TEST_SUITE_P(Arguments, DravimoCaseTest, ::testing::ValuesIn(kArgumentCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Install, DravimoCaseTest, ::testing::ValuesIn(kInstallCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Remove, DravimoCaseTest, ::testing::ValuesIn(kRemoveCases), CaseName);
INSTANTIATE_TEST_SUITE_P(NothingToDo, DravimoCaseTest, ::testing::ValuesIn(kNothingToDoCases),
                         CaseName);

TEST_F(DravimoTest, ReplacementKeepsModeAndLeavesNoTemporaryFile) {
    WriteFile(m_tool / "PRAVETIK.INI", kDescription);
    MakeCatalogueFolder();
    WriteFile(m_catalogue, kOther);
    // Mode 0644 is set explicitly so that the check after the run does not depend on the umask
    // under which WriteFile created the file.
    fs::permissions(m_catalogue, fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::others_read);

    Run({"INSTALL"});
    EXPECT_EQ(fs::status(m_catalogue).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    Run({"REMOVE"});
    // Installing and then removing must give back the original text exactly, with no trace of the
    // added line.
    EXPECT_EQ(ReadFile(m_catalogue), kOther);

    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(m_catalogue.parent_path())) {
        names.push_back(entry.path().filename());
    }
    // A temporary file left by either run would be a second name here. With a single expected
    // entry, the unspecified order of directory_iterator doesn't matter.
    EXPECT_EQ(names, std::vector<fs::path>{"PRAVETIK.INI"});
}

TEST_F(DravimoTest, NewCatalogueFollowsTheUmask) {
    WriteFile(m_tool / "PRAVETIK.INI", kDescription);
    MakeCatalogueFolder();
    // The umask can be read only by setting it, so it is set to 0 and put back at once. This has
    // to happen before the run, because the tool inherits the mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);

    Run({"INSTALL"});
    struct stat info {};
    ASSERT_EQ(::stat(m_catalogue.c_str(), &info), 0);
    // With a umask of 022, for example, the new file must have mode 0666 & ~022 = 0644.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(DravimoTest, SymbolicLinkedCatalogueStaysALink) {
    WriteFile(m_tool / "PRAVETIK.INI", kDescription);
    MakeCatalogueFolder();
    // The real file lies outside the catalogue's folder. A tool that renamed a new file over the
    // catalogue's name would replace the link and leave this file unchanged, and both checks below
    // would fail.
    const fs::path real = m_scratch.Path() / "shared.ini";
    WriteFile(real, kOther);
    fs::create_symlink(real, m_catalogue);

    Run({"INSTALL"});
    EXPECT_TRUE(fs::is_symlink(m_catalogue));
    EXPECT_EQ(ReadFile(real), kOther + "Pelzo=" + ToolFolderText() + "pelzo\n");
}

// A started link or a relative start must still resolve "$\" to the folder
// the executable really is in, and read the description found there.
TEST_F(DravimoTest, LinkedToolUsesItsRealFolder) {
    WriteFile(m_tool / "PRAVETIK.INI", kDescription);
    const fs::path elsewhere = m_scratch.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    // A decoy: if the tool took the link's folder for its own, it would read this description and
    // list Wrong instead of Pelzo.
    WriteFile(elsewhere / "PRAVETIK.INI", "[Dravimo]\nAppName=Wrong\nExeName=$\\wrong\n");
    fs::create_symlink(m_program, elsewhere / "dravimo");
    MakeCatalogueFolder();

    RunProgram(elsewhere / "dravimo", {"INSTALL"});
    EXPECT_EQ(ReadFile(m_catalogue), "[Esegui]\nPelzo=" + ToolFolderText() + "pelzo\n");
}

// Installed, the tool sits in bin/ and its description in share/pelzo; "$\"
// is still the tool's own folder, where the game is too.
TEST_F(DravimoTest, InstalledToolReadsTheDescriptionFromTheDataFolder) {
    const fs::path bin = m_scratch.Path() / "usr" / "bin";
    const fs::path data = m_scratch.Path() / "usr" / "share" / "pelzo";
    fs::create_directories(bin);
    fs::create_directories(data);
    // A second copy of the tool is used here, because the one from SetUp has no share/pelzo folder
    // placed next to its own. No description lies beside this copy yet, so the one in the data
    // folder has to be found.
    fs::copy_file(DRAVIMO_PATH, bin / "dravimo");
    WriteFile(data / "PRAVETIK.INI", kDescription);
    MakeCatalogueFolder();

    RunProgram(bin / "dravimo", {"INSTALL"});
    // The description comes from the data folder, but the mark still stands for bin, the folder of
    // the executable.
    EXPECT_EQ(ReadFile(m_catalogue), "[Esegui]\nPelzo=" + bin.string() + "/pelzo\n");

    // A description beside the tool wins over the data folder's.
    WriteFile(bin / "PRAVETIK.INI", "[Dravimo]\nAppName=Pelzo\nExeName=/opt/pelzo\n");
    RunProgram(bin / "dravimo", {"INSTALL"});
    // The second run replaces the entry made by the first, so the new command shows which of the
    // two descriptions was read.
    EXPECT_EQ(ReadFile(m_catalogue), "[Esegui]\nPelzo=/opt/pelzo\n");
    RunProgram(bin / "dravimo", {"REMOVE"});
    // The catalogue is emptied but not deleted: ReadFile gives "" here, where a missing file would
    // give nullopt.
    EXPECT_EQ(ReadFile(m_catalogue), "");
}

// Whatever sits at the catalogue's name, the tool neither hangs nor replaces
// something that is not a readable file.
TEST_F(DravimoTest, CatalogueThatIsNoFileIsLeftAlone) {
    WriteFile(m_tool / "PRAVETIK.INI", kDescription);
    MakeCatalogueFolder();

    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. A tool
    // that blocked would be killed by RunTool and fail the finished check instead of hanging the
    // tests.
    ASSERT_EQ(::mkfifo(m_catalogue.c_str(), 0644), 0);
    Run({"INSTALL"}, 3);
    EXPECT_TRUE(fs::is_fifo(m_catalogue));
    // The name has to be free before a directory can be made under it.
    fs::remove(m_catalogue);

    fs::create_directory(m_catalogue);
    Run({"INSTALL"}, 3);
    // A missing catalogue lets REMOVE succeed, but a directory at that name must be reported with
    // status 3.
    Run({"REMOVE"}, 3);
    EXPECT_TRUE(fs::is_directory(m_catalogue));
    EXPECT_TRUE(fs::is_empty(m_catalogue));
}

TEST_F(DravimoTest, UnreadableCatalogueIsNotReplaced) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop the superuser";
    }
    WriteFile(m_tool / "PRAVETIK.INI", kDescription);
    MakeCatalogueFolder();
    WriteFile(m_catalogue, kOther);
    // The folder stays writable, so a tool that took the failed read for an empty catalogue could
    // still put a new file here and lose the Alpha entry.
    fs::permissions(m_catalogue, fs::perms::none);

    Run({"INSTALL"}, 3);
    // The test needs the read permission back for its own comparison.
    fs::permissions(m_catalogue, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(m_catalogue), kOther);
}

// A catalogue folder the installer may not write: the catalogue stays as it
// was and the exit status says so.
TEST_F(DravimoTest, UnwritableCatalogueFolderFails) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop the superuser";
    }
    WriteFile(m_tool / "PRAVETIK.INI", kDescription);
    MakeCatalogueFolder();
    WriteFile(m_catalogue, kListed);
    // The file itself keeps its permissions; what is barred is creating, renaming or deleting
    // names in its folder. Both commands must then fail with status 3 and not leave a half-written
    // catalogue.
    fs::permissions(m_catalogue.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);

    Run({"INSTALL"}, 3);
    Run({"REMOVE"}, 3);
    // The rights are given back before the checks so that the scratch folder's contents can be
    // deleted afterwards.
    fs::permissions(m_catalogue.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(m_catalogue), kListed);
}

// The tool as built, in the program folder, with the description shipped
// beside it: it lists the game that sits in the same folder.
TEST_F(DravimoTest, ShippedDescriptionListsTheGameBesideTheTool) {
    // Here the built executable runs in place rather than as the scratch copy, since the shipped
    // description has to be found beside it. The catalogue is still the one under the scratch
    // root.
    const fs::path programFolder = fs::path(DRAVIMO_PATH).parent_path();
    const std::optional<std::string> shipped = ReadFile(programFolder / "PRAVETIK.INI");
    ASSERT_TRUE(shipped.has_value());
    // The name is taken from the shipped file, so changing it there needs no change here. The
    // executable's name pelzo, by contrast, is fixed in the expected text.
    const std::string appName = TIniFile::FromText(*shipped).ReadString("Dravimo", "AppName", "");
    ASSERT_FALSE(appName.empty());
    MakeCatalogueFolder();

    RunProgram(DRAVIMO_PATH, {"INSTALL"});
    EXPECT_EQ(ReadFile(m_catalogue),
              "[Esegui]\n" + appName + "=" + programFolder.string() + "/pelzo\n");
    RunProgram(DRAVIMO_PATH, {"REMOVE"});
    EXPECT_EQ(ReadFile(m_catalogue), "");
}

} // namespace
} // namespace pelzo::test
