/*
 * Calls the built host library through THostLibrary and checks what it leaves outside the program:
 * folder paths, .desktop files, clipboard text and print jobs. The base fixture moves the home
 * folder into a temporary one; the clipboard fixture adds SDL video and the print fixture puts a
 * fake lp script first on the PATH. Shortcuts are read back with KeyValue and then ReadExecLine,
 * so the tests compare the arguments a launcher would pass rather than the escaped text. Names and
 * texts go in as Latin-1 and are expected out as UTF-8. The settings are fixture members, in place
 * before SetUp and the test body run.
 */
#include "hostlib/THostLibrary.h"

#include "base/SdlHandles.h"

#include "tests/users/UsersTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

namespace pelzo {
namespace {

using test::EnvVar;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

// PELZO_PROGRAM_DIR is a compile-time string here; the environment variable of the same name is
// set only in the test that looks the library up.
const std::filesystem::path kLibrary = std::filesystem::path(PELZO_PROGRAM_DIR) / "libbrevotan.so";

// A home folder of its own, so the library's idea of the user's folders
// points into the test's temporary folder.
class HostLibraryTest : public ::testing::Test {
protected:
    std::filesystem::path Home() const { return m_dir.Path() / "home"; }
    // Only .config is made. The Desktop folder is left out on purpose of the checks below, which
    // tell from it whether a call wrote anything.
    void SetUp() override { std::filesystem::create_directories(Home() / ".config"); }

    // The folder must stay the first member: the settings below are built from its path, and
    // members are initialised in the order they are declared and destroyed in reverse.
    TempFolder m_dir;
    EnvVar m_home{"HOME", (m_dir.Path() / "home").string()};
    EnvVar m_config{"XDG_CONFIG_HOME", (m_dir.Path() / "home" / ".config").string()};
    THostLibrary m_library{kLibrary};
};

TEST_F(HostLibraryTest, SpecialFoldersComeFromUserDirsOrTheHomeFolder) {
    // With no user-dirs.dirs yet, id 0 gives Desktop and id 5 Documents under the home folder. The
    // preset text shows that a successful call replaces the old value.
    std::string desktop = "unchanged", documents;
    ASSERT_TRUE(m_library.GetSpecialFolderPath(0, desktop));
    ASSERT_TRUE(m_library.GetSpecialFolderPath(5, documents));
    EXPECT_EQ(desktop, (Home() / "Desktop").string());
    EXPECT_EQ(documents, (Home() / "Documents").string());

    // The file mixes a comment line, a $HOME path, an absolute path with escaped quotes and a key
    // nobody asks for. The same library object is asked again, so an answer remembered from the
    // first calls would fail.
    WriteText(Home() / ".config" / "user-dirs.dirs",
              "# written by xdg-user-dirs-update\n"
              "XDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n"
              "XDG_DOCUMENTS_DIR=\"/srv/class \\\"3B\\\"/Documenti\"\n"
              "XDG_MUSIC_DIR=\"$HOME/Musica\"\n");
    ASSERT_TRUE(m_library.GetSpecialFolderPath(0, desktop));
    ASSERT_TRUE(m_library.GetSpecialFolderPath(5, documents));
    EXPECT_EQ(desktop, (Home() / "Scrivania").string());
    EXPECT_EQ(documents, "/srv/class \"3B\"/Documenti");

    // For an id it does not serve, the call returns false and must leave the caller's string
    // alone.
    std::string other = "kept";
    EXPECT_FALSE(m_library.GetSpecialFolderPath(3, other));
    EXPECT_EQ(other, "kept");
}

TEST_F(HostLibraryTest, WithoutTheLibraryOrItsFunctionNothingHappens) {
    // The first path has no file behind it. The second names the system maths library, which can
    // be loaded but has none of the wanted functions, so a failed load and a failed symbol lookup
    // are both covered.
    for (const auto& path : {m_dir.Path() / "libbrevotan.so", std::filesystem::path("libm.so.6")}) {
        SCOPED_TRACE(path.string());
        const THostLibrary missing(path);
        std::string folder = "kept";
        EXPECT_FALSE(missing.GetSpecialFolderPath(0, folder));
        EXPECT_EQ(folder, "kept");
        EXPECT_FALSE(missing.CreateIconOnDesktop("Pelzo Anna", "", "Anna"));
        EXPECT_FALSE(missing.CopyTextFileToClipboard(m_dir.Path() / "x.txt"));
        EXPECT_FALSE(missing.PrintAsciiText("Anna", std::vector<std::string>{"a"}));
        EXPECT_FALSE(missing.PrintBitmap("Anna", nullptr));
    }
    // A failed call must not have prepared the folder for a shortcut either.
    EXPECT_FALSE(std::filesystem::exists(Home() / "Desktop"));
}

TEST_F(HostLibraryTest, TheProgramFolderLibraryIsFound) {
    // InProgramFolder finds the library through the environment, so the variable is set to the
    // same folder kLibrary was built from.
    EnvVar programDir("PELZO_PROGRAM_DIR", PELZO_PROGRAM_DIR);
    EXPECT_EQ(THostLibrary::InProgramFolder().LibraryPath(), kLibrary);
    std::string folder;
    EXPECT_TRUE(THostLibrary::InProgramFolder().GetSpecialFolderPath(5, folder));
}

// How a launcher reads an Exec line: string escapes first, then "%%", then
// the quoting of each argument.
std::vector<std::string> ReadExecLine(const std::string& value) {
    // The first pass undoes the escapes of a .desktop string. One backslash in a quoted argument
    // is therefore four in the file: this pass leaves two and the quoting pass below leaves one. A
    // lone backslash at the very end is kept as it is.
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char c = value[++i];
            text += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        } else {
            text += value[i];
        }
    }
    // "100%%" becomes "100%". A single % would start a field code, which a launcher replaces with
    // something else, so it fails the test.
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        expanded += text[i];
        if (text[i] == '%') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '%') << "field code in " << value;
            ++i;
        }
    }
    // Spaces separate arguments only outside quotes, so a name with a space must be quoted to stay
    // whole.
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < expanded.size()) {
        if (expanded[i] == ' ') {
            ++i;
            continue;
        }
        std::string arg;
        if (expanded[i] != '"') {
            while (i < expanded.size() && expanded[i] != ' ')
                arg += expanded[i++];
        } else {
            // Inside quotes a backslash makes the next character literal, so \" adds a quote
            // instead of ending the argument.
            for (++i; i < expanded.size() && expanded[i] != '"'; ++i) {
                if (expanded[i] == '\\' && i + 1 < expanded.size())
                    ++i;
                arg += expanded[i];
            }
            // The loop stops either on the closing quote or at the end of the text; only the first
            // is correct, and the step after it passes the quote.
            EXPECT_LT(i, expanded.size()) << "unclosed quote in " << value;
            ++i;
        }
        args.push_back(arg);
    }
    return args;
}

std::string KeyValue(const std::string& entry, const std::string& key) {
    // The leading newline ties the key to the start of a line, so "Name" does not match inside
    // "GenericName". A key on the very first line is not found, but that line holds the group
    // header.
    const std::string prefix = "\n" + key + "=";
    const auto start = entry.find(prefix);
    if (start == std::string::npos)
        return {};
    const auto from = start + prefix.size();
    // When the last line has no newline, find returns npos and the huge length is cut by substr to
    // the rest of the text.
    return entry.substr(from, entry.find('\n', from) - from);
}

// One name in three forms: as handed to the library, as expected in the Exec argument, and as
// folded into the file name.
struct HostileName {
    std::string latin1;
    std::string utf8;
    std::string fileName;
};

TEST_F(HostLibraryTest, DesktopShortcutsPassAnyNameAsOneArgument) {
    // In these file names each byte other than a letter, digit or hyphen becomes one underscore,
    // so "../../escape" turns into six underscores and "escape" and cannot leave the folder.
    // "Mir\xf2" gets a single underscore, which shows that folding works on the Latin-1 byte and
    // not on the two UTF-8 bytes.
    const std::vector<HostileName> names = {
        {"Anna Maria", "Anna Maria", "pelzo-Anna_Maria.desktop"},
        {"a\"b", "a\"b", "pelzo-a_b.desktop"},
        {"$(touch pwned)", "$(touch pwned)", "pelzo-__touch_pwned_.desktop"},
        {"x; rm -rf ~", "x; rm -rf ~", "pelzo-x__rm_-rf__.desktop"},
        {"`id`", "`id`", "pelzo-_id_.desktop"},
        {"back\\slash\\\\", "back\\slash\\\\", "pelzo-back_slash__.desktop"},
        {"100% %u %f", "100% %u %f", "pelzo-100___u__f.desktop"},
        {"'single' & <b> | #", "'single' & <b> | #", "pelzo-_single_____b_____.desktop"},
        {"../../escape", "../../escape", "pelzo-______escape.desktop"},
        {" leading", " leading", "pelzo-_leading.desktop"},
        {"Mir\xf2", "Mir\xc3\xb2", "pelzo-Mir_.desktop"},
    };
    const auto desktop = Home() / "Desktop";
    // The shell's command -v exits with 0 when the tool is installed; otherwise the name stays
    // empty and the external check is left out.
    const std::string validator = [] {
        const int found = std::system("command -v desktop-file-validate >/dev/null 2>&1");
        return found == 0 ? std::string("desktop-file-validate") : std::string();
    }();
    for (const auto& name : names) {
        SCOPED_TRACE(name.utf8);
        ASSERT_TRUE(m_library.CreateIconOnDesktop("Profilo " + name.latin1, "Gioca con \"pelzo\"",
                                                  name.latin1));
        const auto file = desktop / name.fileName;
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_NE(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_exec,
                  std::filesystem::perms::none);
        const std::string entry = ReadText(file);
        // Comparing the whole list catches a name that was split, dropped or expanded: there must
        // be exactly the program and the name.
        EXPECT_EQ(ReadExecLine(KeyValue(entry, "Exec")),
                  (std::vector<std::string>{
                      (std::filesystem::path(PELZO_PROGRAM_DIR) / "pelzo").string(), name.utf8}));
        EXPECT_FALSE(KeyValue(entry, "Name").empty());
        if (!validator.empty()) {
            // Single quotes are enough for the path because the folded file name cannot contain
            // one.
            const std::string command = validator + " '" + file.string() + "' >/dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << entry;
        }
    }
    // Every shortcut stayed in the desktop folder, and no name ran anything.
    EXPECT_EQ(test::FileNames(desktop).size(), names.size());
    // A file made by "$(touch pwned)" in the home folder, or a shortcut that climbed out of
    // Desktop, would appear in this list.
    EXPECT_EQ(test::FileNames(Home()), (std::vector<std::string>{".config", "Desktop"}));
    // The skip comes last, after all the other checks have run, so the report shows that the
    // external validation did not take place.
    if (validator.empty())
        GTEST_SKIP()
            << "desktop-file-validate is not installed; the files were checked by this test only";
}

// Names that fold to one file name keep a shortcut each; a child's own
// shortcut is replaced, and a launcher the program did not write is kept.
TEST_F(HostLibraryTest, ShortcutsOfNamesThatFoldAlikeDoNotOverwriteEachOther) {
    const auto desktop = Home() / "Desktop";
    std::filesystem::create_directories(desktop);
    const std::string foreign = "[Desktop Entry]\nType=Application\nName=Ugo's own\nExec=ugo\n";
    // This launcher occupies the name that "Ugo" folds to, so the shortcut made for Ugo below has
    // to move on to pelzo-Ugo-2.desktop.
    WriteText(desktop / "pelzo-Ugo.desktop", foreign);
    // Both accented letters fold to "Zo_", so the second child gets the suffix -2. Steps three and
    // four repeat the first two and must find their own files again instead of taking -3 and -4.
    const struct {
        std::string latin1;
        std::string utf8;
        std::string fileName;
    } steps[] = {
        {"Zo\xeb", "Zo\xc3\xab", "pelzo-Zo_.desktop"},
        {"Zo\xe9", "Zo\xc3\xa9", "pelzo-Zo_-2.desktop"},
        {"Zo\xeb", "Zo\xc3\xab", "pelzo-Zo_.desktop"},
        {"Zo\xe9", "Zo\xc3\xa9", "pelzo-Zo_-2.desktop"},
        {"Ugo", "Ugo", "pelzo-Ugo-2.desktop"},
    };
    int round = 0;
    for (const auto& step : steps) {
        // A new title for each round shows in the Name key whether the file was really rewritten,
        // as the Exec line is the same when a step repeats.
        const std::string title = "Round " + std::to_string(++round);
        SCOPED_TRACE(title);
        ASSERT_TRUE(m_library.CreateIconOnDesktop(title, "", step.latin1));
        const std::string entry = ReadText(desktop / step.fileName);
        EXPECT_EQ(ReadExecLine(KeyValue(entry, "Exec")),
                  (std::vector<std::string>{
                      (std::filesystem::path(PELZO_PROGRAM_DIR) / "pelzo").string(), step.utf8}));
        EXPECT_EQ(KeyValue(entry, "Name"), title); // written now, not left from before
    }
    // Five steps leave three shortcuts beside the foreign launcher, since two of the steps
    // replaced an earlier file.
    EXPECT_EQ(test::FileNames(desktop),
              (std::vector<std::string>{"pelzo-Ugo-2.desktop", "pelzo-Ugo.desktop",
                                        "pelzo-Zo_-2.desktop", "pelzo-Zo_.desktop"}));
    EXPECT_EQ(ReadText(desktop / "pelzo-Ugo.desktop"), foreign);

    // With the first name free again, the second child's shortcut stays where it is.
    std::filesystem::remove(desktop / "pelzo-Zo_.desktop");
    // Taking simply the first free name would choose pelzo-Zo_.desktop here and leave this child
    // with two shortcuts.
    ASSERT_TRUE(m_library.CreateIconOnDesktop("Again", "", "Zo\xe9"));
    EXPECT_FALSE(std::filesystem::exists(desktop / "pelzo-Zo_.desktop"));
    EXPECT_EQ(KeyValue(ReadText(desktop / "pelzo-Zo_-2.desktop"), "Name"), "Again");
}

TEST_F(HostLibraryTest, ShortcutsRefuseNamesNoLauncherCanPass) {
    // An empty name and one with a line break are refused outright, and the refusal leaves no file
    // behind.
    EXPECT_FALSE(m_library.CreateIconOnDesktop("Pelzo", "", ""));
    EXPECT_FALSE(m_library.CreateIconOnDesktop("Pelzo", "", "two\nlines"));
    EXPECT_TRUE(test::FileNames(Home() / "Desktop").empty());
}

class ClipboardTest : public HostLibraryTest {
protected:
    // The SDL clipboard belongs to the video subsystem, so video is started before each test. If
    // that fails, the fatal assertion keeps the test body from running, while TearDown still calls
    // SDL_Quit.
    void SetUp() override {
        HostLibraryTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(ClipboardTest, ATextFileGoesToTheClipboardAsUtf8) {
    const auto file = m_dir.Path() / "results.txt";
    // The file holds à as the single Latin-1 byte e0; the clipboard must hold it as the two UTF-8
    // bytes c3 a0.
    WriteText(file, "Citt\xe0: 3 errori\n");
    ASSERT_TRUE(m_library.CopyTextFileToClipboard(file));
    // SDL hands over a copy that the caller must release with SDL_free.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Citt\xc3\xa0: 3 errori\n");
    SDL_free(text);

    EXPECT_FALSE(m_library.CopyTextFileToClipboard(m_dir.Path() / "missing.txt"));
    // The file that was copied successfully above is used again, so only the closed video
    // subsystem can make the next call fail.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_FALSE(m_library.CopyTextFileToClipboard(file)); // no video, no clipboard
}

// A text held in memory passes through a temporary file of the temporary
// folder that is gone again afterwards, whether the copy worked or not.
TEST_F(ClipboardTest, ATextInMemoryLeavesNoFileBehind) {
    // A temporary folder used by nothing else makes any leftover visible, as it must be empty
    // after each call.
    const auto temporary = m_dir.Path() / "tmp";
    std::filesystem::create_directories(temporary);
    const EnvVar tmpdir("TMPDIR", temporary.string());
    ASSERT_TRUE(m_library.CopyTextToClipboard("Citt\xe0: 3 errori\n"));
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Citt\xc3\xa0: 3 errori\n");
    SDL_free(text);
    EXPECT_TRUE(std::filesystem::is_empty(temporary));

    // Without video the copy fails, which exercises the clean-up on the failing path.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_FALSE(m_library.CopyTextToClipboard("text"));
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// A stand-in for CUPS's lp that records its arguments and the document it
// was given, and exits with FAKE_LP_EXIT.
class PrintTest : public HostLibraryTest {
protected:
    void SetUp() override {
        HostLibraryTest::SetUp();
        std::filesystem::create_directories(Bin());
        std::filesystem::create_directories(Tmp());
        // The script ends each argument with a zero byte, so spaces, quotes and line breaks in a
        // title survive. It copies its last argument, the document, because the library deletes
        // the original before the test can look at it.
        WriteText(
            Bin() / "lp",
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$FAKE_LP_DIR/argv\"; last=$a; done\n"
            "cp -- \"$last\" \"$FAKE_LP_DIR/document\"\n"
            "exit ${FAKE_LP_EXIT:-0}\n");
        // Without the execute permission the script could not be started as lp.
        std::filesystem::permissions(Bin() / "lp", std::filesystem::perms::owner_all);
    }
    std::filesystem::path Bin() const { return m_dir.Path() / "bin"; }
    std::filesystem::path Tmp() const { return m_dir.Path() / "tmp"; }
    // Splits the record at the zero bytes: "-n", zero, "1", zero gives two arguments. The script
    // appends to the file, so a second print in the same test would add its arguments to the
    // first; tests that read them print once.
    std::vector<std::string> Argv() const {
        std::vector<std::string> args;
        const std::string text = ReadText(m_dir.Path() / "argv");
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
            args.push_back(text.substr(start, end - start));
        return args;
    }

    // The fake lp comes first and hides a real one; the system folders stay on the path because
    // the script needs cp.
    EnvVar m_path{"PATH", (m_dir.Path() / "bin").string() + ":/usr/bin:/bin"};
    EnvVar m_tmp{"TMPDIR", (m_dir.Path() / "tmp").string()};
    EnvVar m_lpDir{"FAKE_LP_DIR", m_dir.Path().string()};
};

TEST_F(PrintTest, TextLinesGoToLpWithTheTitleAsOneArgument) {
    // The title carries quotes, a command substitution and something like an option. If a shell
    // ever interpreted it, the file "pwned" would appear, which is checked at the end.
    const std::string title = "Anna \"$(touch " + (m_dir.Path() / "pwned").string() + ")\"; -x";
    const std::vector<std::string> lines = {"Elicottero: 0 errori", "Citt\xe0"};
    ASSERT_TRUE(m_library.PrintAsciiText(title, lines));
    const auto args = Argv();
    // The expected call is -n, the copies, -t, the title and the document. No count was passed
    // here, so the 1 is the default.
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "-n");
    EXPECT_EQ(args[1], "1");
    EXPECT_EQ(args[2], "-t");
    EXPECT_EQ(args[3], title);
    EXPECT_EQ(std::filesystem::path(args[4]).parent_path(), Tmp());
    // Each line ends with a newline, the last one too, and the text is converted to UTF-8.
    EXPECT_EQ(ReadText(m_dir.Path() / "document"), "Elicottero: 0 errori\nCitt\xc3\xa0\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "pwned"));
    EXPECT_TRUE(test::FileNames(Tmp()).empty()); // the temporary document is gone
}

TEST_F(PrintTest, APictureGoesToLpAsPng) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 16, SDL_PIXELFORMAT_RGB565));
    ASSERT_TRUE(picture);
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, 255, 0, 0));
    // The last argument is the number of copies, which must arrive as "2" after -n.
    ASSERT_TRUE(m_library.PrintBitmap("Schermo", picture.get(), 2));
    const auto args = Argv();
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[1], "2");
    EXPECT_EQ(args[3], "Schermo");
    EXPECT_EQ(std::filesystem::path(args[4]).extension(), ".png");
    // The recorded copy has no extension, so IMG_Load recognises the PNG by its contents. Only the
    // size is compared, not the colour.
    SurfacePtr printed(IMG_Load((m_dir.Path() / "document").c_str()));
    ASSERT_TRUE(printed) << IMG_GetError();
    EXPECT_EQ(printed->w, 40);
    EXPECT_EQ(printed->h, 30);
    EXPECT_TRUE(test::FileNames(Tmp()).empty());
}

TEST_F(PrintTest, NoPrinterOrNoCupsIsAFailure) {
    {
        // The setting lasts only for this block, so the next case fails for want of an lp program
        // and not because of this exit status.
        EnvVar refuse("FAKE_LP_EXIT", "1"); // what lp does without a printer
        EXPECT_FALSE(m_library.PrintAsciiText("Anna", std::vector<std::string>{"a"}));
    }
    EXPECT_TRUE(test::FileNames(Tmp()).empty());
    // The PATH now names a folder that was never made, so neither the fake lp nor a real one can
    // be found.
    EnvVar noCups("PATH", (m_dir.Path() / "nowhere").string());
    EXPECT_FALSE(m_library.PrintAsciiText("Anna", std::vector<std::string>{"a"}));
    EXPECT_FALSE(m_library.PrintBitmap("Anna", nullptr));
    // The temporary document must go when lp cannot be started at all, just as when it reports an
    // error.
    EXPECT_TRUE(test::FileNames(Tmp()).empty());
}

} // namespace
} // namespace pelzo
