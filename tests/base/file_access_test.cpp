/*
 * Checks how stored names with backslashes are turned into real paths, which folder a file is read
 * from or written to, and how files are replaced without losing the old contents. The fixture
 * supplies separate user, shipped and data folders, and tests steer the code between them by
 * changing environment variables. Reads prefer the user folder and fall back to the shipped one,
 * while writes go to the user folder. Later tests cover the temporary files a replacement uses,
 * the sweep that removes abandoned ones, and the working directory, which belongs to the whole
 * process and has to be put back.
 */
#include "base/FileAccess.h"
#include "base/TextHelpers.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

namespace pelzo {
namespace {

using FileAccess = test::TempFolders;

// Counts direct entries of any kind, folders and dot files included, without going into
// subfolders. The iterator throws if the folder does not exist.
std::size_t FilesIn(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

TEST(StoredPaths, SeparatorsConvertBothWays) {
    EXPECT_EQ(NativePath("tipo1\\cane.ex"), fs::path("tipo1/cane.ex"));
    // A leading backslash becomes the root, so a stored path can be absolute.
    EXPECT_EQ(NativePath("\\home\\a\\b.png"), fs::path("/home/a/b.png"));
    EXPECT_EQ(StoredPath(fs::path("/home/a/b.png")), "\\home\\a\\b.png");
    EXPECT_EQ(StoredPath(NativePath("music\\pelzo0.xm")), "music\\pelzo0.xm");
}

TEST(StoredPaths, PlainFileNames) {
    struct Case {
        std::string name;
        bool plain;
    };
    // A plain name is a single component that is not empty and does not start with a dot; dots
    // further on are allowed. The last name is built with an explicit length, because a literal
    // alone would end at its zero byte.
    const std::vector<Case> cases = {
        {"cane", true}, {"cane.ex", true}, {"due parole", true}, {"a..b", true},
        {"", false},    {".", false},      {"..", false},        {".hidden", false},
        {"a/b", false}, {"a\\b", false},   {"/abs", false},      {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << "name \"" << c.name << "\"";
    }
}

TEST_F(FileAccess, FoldersComeFromTheEnvironment) {
    EXPECT_EQ(UserDir(), m_user);
    EXPECT_TRUE(fs::is_directory(m_user)); // created on first use
    EXPECT_EQ(ShippedDir(), m_shipped);
    EXPECT_EQ(LibraryDir(), m_shipped);
    EXPECT_EQ(DataDir(), m_data);
    EXPECT_TRUE(fs::is_directory(m_data));

    // Without this variable the program's files are looked for beside the running executable,
    // which Linux exposes as the link /proc/self/exe.
    SetEnv("PELZO_PROGRAM_DIR", nullptr);
    // A build folder: everything beside the executable.
    EXPECT_EQ(ShippedDir(), fs::read_symlink("/proc/self/exe").parent_path());
    EXPECT_EQ(LibraryDir(), fs::read_symlink("/proc/self/exe").parent_path());

    SetEnv("XDG_DATA_HOME", (m_root / "xdg").c_str());
    // This variable takes precedence over the XDG one, so it has to go before the next choice can
    // be seen.
    SetEnv("PELZO_HOME", nullptr);
    EXPECT_EQ(UserDir(), m_root / "xdg" / "pelzo");
    // A relative value is passed over, and the search goes on to the home folder.
    SetEnv("XDG_DATA_HOME", "relative/ignored");
    SetEnv("HOME", (m_root / "home").c_str());
    EXPECT_EQ(UserDir(), m_root / "home" / ".local" / "share" / "pelzo");
}

TEST_F(FileAccess, DataDirIsTheUserFolderWhenWritableElseTheFallback) {
    // Without an explicit data folder the choice depends on whether the user folder can be written
    // to.
    SetEnv("PELZO_DATA_DIR", nullptr);
    // A file that already bears this name, with contents that must survive the check for write
    // access.
    WriteFile(m_user / "testwrit.tmp", "precious");
    EXPECT_EQ(DataDir(), m_user);
    EXPECT_EQ(ReadFile(m_user / "testwrit.tmp"), "precious"); // the probe never truncates
    EXPECT_EQ(FilesIn(m_user), 1u);                           // and leaves nothing behind

    // A user folder that cannot exist (its parent is a file) sends the data elsewhere.
    SetEnv("XDG_DATA_HOME", (m_root / "xdg").c_str());
    WriteFile(m_root / "plainfile", "x");
    SetEnv("PELZO_HOME", (m_root / "plainfile" / "user").c_str());
    // An empty path is the answer when the user folder cannot be made.
    EXPECT_EQ(UserDir(), fs::path());
    EXPECT_EQ(DataDir(), m_root / "xdg" / "morvelia" / "PELZO2");
    // The fallback folder is created by the call, not just named.
    EXPECT_TRUE(fs::is_directory(m_root / "xdg" / "morvelia" / "PELZO2"));
}

TEST_F(FileAccess, UserFileWinsOverShippedFile) {
    WriteFile(m_shipped / "tipo1" / "cane.ex", "shipped");
    WriteFile(m_shipped / "tipo1" / "gatto.ex", "shipped");
    WriteFile(m_user / "tipo1" / "cane.ex", "user");
    EXPECT_EQ(FindForRead("tipo1\\cane.ex"), m_user / "tipo1" / "cane.ex");
    EXPECT_EQ(FindForRead("tipo1\\gatto.ex"), m_shipped / "tipo1" / "gatto.ex");
    // In neither folder. An empty name on the next line gives the same answer instead of naming
    // the folder itself.
    EXPECT_EQ(FindForRead("tipo1\\topo.ex"), std::nullopt);
    EXPECT_EQ(FindForRead(""), std::nullopt);
    EXPECT_FALSE(IsShippedOnly("tipo1\\cane.ex"));
    EXPECT_TRUE(IsShippedOnly("tipo1\\gatto.ex"));
    // False for a file that exists nowhere: the shipped copy has to be there and the user's copy
    // absent.
    EXPECT_FALSE(IsShippedOnly("tipo1\\topo.ex"));
    EXPECT_EQ(ReadWholeFile("tipo1\\gatto.ex"),
              std::vector<std::uint8_t>({'s', 'h', 'i', 'p', 'p', 'e', 'd'}));
    // The limit of 3 is below the file's 7 bytes, and the read is refused as a whole, not cut
    // short.
    EXPECT_EQ(ReadWholeFile("tipo1\\gatto.ex", 3), std::nullopt);
    EXPECT_EQ(OpenForRead("tipo1"), nullptr); // a folder is not a file

    // An absolute stored path names that file and nothing else.
    const std::string absolute = StoredPath(m_shipped / "tipo1" / "gatto.ex");
    EXPECT_EQ(FindForRead(absolute), m_shipped / "tipo1" / "gatto.ex");
}

TEST_F(FileAccess, OnlyPlainFilesAreOpenedForReading) {
    // A named pipe without a writer would hold the program in fopen forever;
    // a device may never end. Stored paths come from users' files, so either
    // can be named.
    fs::create_directories(m_user / "img");
    ASSERT_EQ(::mkfifo((m_user / "img" / "pipe.png").c_str(), 0600), 0);
    // A link is judged by what it leads to: this one ends at the pipe and is refused, while the
    // later link to an ordinary picture is read.
    fs::create_symlink(m_user / "img" / "pipe.png", m_user / "img" / "link.png");
    for (const char* stored : {"img\\pipe.png", "img\\link.png", "/dev/zero", "/dev/null"}) {
        EXPECT_EQ(OpenForRead(stored), nullptr) << stored;
        EXPECT_EQ(ReadWholeFile(stored), std::nullopt) << stored;
    }
    WriteFile(m_user / "img" / "vero.png", "x");
    fs::create_symlink(m_user / "img" / "vero.png", m_user / "img" / "alias.png");
    EXPECT_EQ(ReadWholeFile("img\\alias.png"), std::vector<std::uint8_t>{'x'});
}

TEST_F(FileAccess, LetterCaseIsIgnoredOnlyWhenTheExactNameIsMissing) {
    // Folder and file both differ in case from the name asked for, so each part of the path has to
    // be matched.
    WriteFile(m_shipped / "TIPO2" / "Cane.EX", "case");
    // Two names differing only in case can stand side by side only where the file system
    // distinguishes case; the test relies on that.
    WriteFile(m_user / "tipo3" / "a.ex", "lower");
    WriteFile(m_user / "tipo3" / "A.ex", "upper");
    EXPECT_EQ(FindForRead("tipo2\\cane.ex"), m_shipped / "TIPO2" / "Cane.EX");
    EXPECT_EQ(FindForRead("tipo3\\A.ex"), m_user / "tipo3" / "A.ex");
    EXPECT_EQ(FindForRead("tipo3\\a.ex"), m_user / "tipo3" / "a.ex");
    // Ignoring case does not loosen anything else: one extra letter is still a different name.
    EXPECT_EQ(FindForRead("tipo2\\cane.exx"), std::nullopt);
}

TEST_F(FileAccess, WritesGoToTheUserFolder) {
    WriteFile(m_shipped / "liste" / "base.lst", "shipped");
    // The shipped file of the same name does not attract the write. Asking for the path also
    // creates the folder in the user's tree, as the check after next shows.
    const fs::path target = PathForWrite("liste\\base.lst");
    EXPECT_EQ(target, m_user / "liste" / "base.lst");
    EXPECT_TRUE(fs::is_directory(m_user / "liste"));
    const std::string text = "mine";
    // The braces form a view of the text's bytes without a terminating zero, so the file gets
    // exactly four bytes.
    ASSERT_TRUE(SaveFileAtomically(
        "liste\\base.lst", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    EXPECT_EQ(ReadFile(m_user / "liste" / "base.lst"), "mine");
    EXPECT_EQ(ReadFile(m_shipped / "liste" / "base.lst"), "shipped");

    // A user folder spelled in another case is reused, not doubled.
    WriteFile(m_user / "Tipo4" / "x.ex", "x");
    // The file itself does not exist yet; the existing folder alone decides the spelling.
    EXPECT_EQ(PathForWrite("tipo4\\y.ex"), m_user / "Tipo4" / "y.ex");

    EXPECT_TRUE(RemoveUserFile("liste\\base.lst"));
    EXPECT_FALSE(RemoveUserFile("liste\\base.lst")); // only the shipped one is left
    EXPECT_TRUE(fs::exists(m_shipped / "liste" / "base.lst"));

    EXPECT_TRUE(MakeDirIfMissing("nuova"));
    EXPECT_TRUE(fs::is_directory(m_user / "nuova"));
    // A folder that is already there counts as success.
    EXPECT_TRUE(MakeDirIfMissing("nuova"));
}

TEST_F(FileAccess, ListingsMergeBothFolders) {
    WriteFile(m_shipped / "tipo1" / "b.ex", "s");
    WriteFile(m_shipped / "tipo1" / "c.ex", "s");
    WriteFile(m_user / "tipo1" / "a.ex", "u");
    WriteFile(m_user / "tipo1" / "b.ex", "u");
    fs::create_directories(m_shipped / "tipo1" / "sub");
    const std::vector<DirEntry> entries = ListFolder("tipo1");
    std::vector<std::string> described;
    for (const DirEntry& e : entries) {
        // Folds name, kind and origin into one string, so a failed comparison shows all three at
        // once.
        described.push_back(e.name + (e.isDir ? "/" : "") + (e.shipped ? " shipped" : " user"));
    }
    // The expected list is in name order, which a directory walk does not promise by itself. The
    // file present in both folders appears once, as the user's.
    EXPECT_EQ(described,
              (std::vector<std::string>{"a.ex user", "b.ex user", "c.ex shipped", "sub/ shipped"}));
    EXPECT_TRUE(ListFolder("nowhere").empty());
}

TEST_F(FileAccess, AtomicReplaceKeepsTheOldFileWhenWritingFails) {
    const fs::path target = m_user / "registry.bin";
    WriteFile(target, "old contents");
    // Returning false reports a failed write. The bytes already put out must not reach the target,
    // so they have to go to another file first.
    EXPECT_FALSE(ReplaceFileAtomically(target, [](std::FILE* f) {
        std::fputs("half", f);
        return false;
    }));
    EXPECT_EQ(ReadFile(target), "old contents");
    EXPECT_EQ(FilesIn(m_user), 1u); // no temporary file left behind

    const std::vector<std::uint8_t> fresh = {'n', 'e', 'w'};
    EXPECT_TRUE(ReplaceFileAtomically(target, fresh));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(FilesIn(m_user), 1u);
    // No bytes at all is a valid new content and leaves an empty file; it is not taken for a
    // failure.
    EXPECT_TRUE(ReplaceFileAtomically(target, std::vector<std::uint8_t>{}));
    EXPECT_EQ(ReadFile(target), "");

    // Missing parent folders are not created here, unlike when a path for writing is requested.
    EXPECT_FALSE(ReplaceFileAtomically(m_root / "no" / "such" / "folder.bin", fresh));
}

TEST(ReplacementTemporaryNames, AreRecognisedExactly) {
    // The accepted form is a dot, a target name, another dot and exactly six letters or digits. In
    // the last dotted case, taking off the first dot and the ending leaves just a dot as the
    // target name, which is refused too.
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".USERS.ZRN.Ab3xY9", true},   {".fattoria.ese.000000", true},
        {".testwrit.zzzzzz", true},    {".x.AAAAAA", true},
        {"USERS.ZRN", false},          {".USERS.ZRN", false},
        {".USERS.ZRN.Ab3xY", false},   // five characters
        {".USERS.ZRN.Ab3xY9z", false}, // seven
        {".USERS.ZRN.Ab-xY9", false},  // not a letter or digit
        {"USERS.ZRN.Ab3xY9", false},   // no leading dot
        {"..AAAAAA", false},           // no target name
        {"...AAAAAA", false},          {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsReplacementTemporaryName(c.name), c.temporary) << c.name;
    }
}

// The name a replacement really gives its temporary file is one the sweep
// recognises; the sweep takes such files only, in the one folder.
TEST_F(FileAccess, StaleTemporaryFilesAreSweptAndNothingElse) {
    fs::create_directories(m_user);
    std::string seen;
    // The callback runs while the temporary file is open, which is the moment its real name can be
    // seen. It then returns false, so the replacement is dropped.
    EXPECT_FALSE(ReplaceFileAtomically(m_user / "lista.lst", [&seen](std::FILE* f) {
        std::error_code ec;
        // On Linux this entry is a link to the file behind the descriptor. An error is not thrown
        // but leaves a name that fails the check below.
        seen = fs::read_symlink("/proc/self/fd/" + std::to_string(::fileno(f)), ec)
                   .filename()
                   .string();
        return false;
    }));
    EXPECT_TRUE(IsReplacementTemporaryName(seen)) << seen;

    WriteFile(m_user / ".lista.lst.Q1w2E3", "left by a kill");
    WriteFile(m_user / ".testwrit.a1b2c3", "");
    WriteFile(m_user / "lista.lst", "kept");
    WriteFile(m_user / ".nascosto", "kept");
    WriteFile(m_user / ".lista.lst.Q1w2E", "kept");
    WriteFile(m_user / "sub" / ".deeper.ese.A1B2C3", "kept: not this folder");
    // A folder and, on the next line, a symbolic link whose names fit the pattern: the name alone
    // is not enough, it must be an ordinary file.
    fs::create_directory(m_user / ".cartella.ABCDEF");
    fs::create_symlink(m_user / "lista.lst", m_user / ".link.lst.ABCDEF");
    // All of them old enough: only the name and the kind of file decide.
    for (const auto& entry : fs::recursive_directory_iterator(m_user)) {
        if (!entry.is_symlink()) {
            test::SetFileAge(entry.path(), std::chrono::days(2));
        }
    }

    EXPECT_EQ(RemoveStaleTemporaryFiles(m_user), 2u);
    EXPECT_FALSE(fs::exists(m_user / ".lista.lst.Q1w2E3"));
    EXPECT_FALSE(fs::exists(m_user / ".testwrit.a1b2c3"));
    for (const char* kept : {"lista.lst", ".nascosto", ".lista.lst.Q1w2E", "sub/.deeper.ese.A1B2C3",
                             ".cartella.ABCDEF", ".link.lst.ABCDEF"}) {
        // Looks at the link itself. Following it would test lista.lst and miss the removal of the
        // link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(m_user / kept))) << kept;
    }
    EXPECT_EQ(ReadFile(m_user / "lista.lst"), "kept");
    // A missing folder means nothing to remove, not an error.
    EXPECT_EQ(RemoveStaleTemporaryFiles(m_root / "missing"), 0u);
}

// A temporary file written lately may be another pelzo's save under way:
// only one left alone for the whole margin is taken.
TEST_F(FileAccess, StaleTemporaryFilesAreSweptOnlyWhenOldEnough) {
    using std::chrono::minutes;
    // The ages of 59 and 61 minutes enclose the margin and leave about a minute on either side for
    // the time the test takes. All the names fit the pattern, so age alone decides.
    const struct {
        const char* name;
        std::chrono::seconds age;
        bool removed;
    } cases[] = {
        {".USERS.ZRN.now000", std::chrono::seconds(0), false},
        {".USERS.DAT.min059", minutes(59), false},
        {".USERS.ZRN.min061", minutes(61), true},
        {".lista.lst.days02", std::chrono::days(2), true},
        {".mela.ese.future", -minutes(90), false}, // a clock set wrong: its age is unknown
    };
    for (const auto& c : cases) {
        WriteFile(m_user / c.name, "a save");
        test::SetFileAge(m_user / c.name, c.age);
    }
    RemoveStaleTemporaryFiles(m_user);
    for (const auto& c : cases) {
        // Passes when exactly one of the two is true: the file is either still there or was due to
        // be removed.
        EXPECT_NE(fs::exists(m_user / c.name), c.removed) << c.name;
    }
}

TEST_F(FileAccess, CurrentDirIsAStoredPathWithATrailingSeparator) {
    // The working directory is shared by the whole process, so it is saved here and restored at
    // the end for the tests that follow.
    const fs::path old = fs::current_path();
    ASSERT_TRUE(EnterUserDir());
    // The system reports the working directory with links resolved, so the expected path has to be
    // resolved as well.
    EXPECT_EQ(fs::current_path(), fs::canonical(m_user));
    const std::string dir = CurrentDirSlash();
    EXPECT_EQ(dir, StoredPath(fs::current_path()) + "\\");
    fs::current_path(old);
}

TEST_F(FileAccess, RelativeFoldersKeepNamingTheSameFolderAfterEnteringTheUserFolder) {
    const fs::path old = fs::current_path();
    // The relative values set next are meant from this folder.
    fs::current_path(m_root);
    SetEnv("PELZO_HOME", "home");
    SetEnv("PELZO_DATA_DIR", "./saved/data");
    SetEnv("PELZO_PROGRAM_DIR", "shipped");
    // This changes the working directory. If the variables were resolved afresh afterwards, the
    // value home would now lead to home/home, which the last checks rule out.
    const bool entered = EnterUserDir();
    const fs::path user = UserDir();
    const fs::path data = DataDir();
    const fs::path shipped = ShippedDir();
    // Restored before the assertions, because a failed ASSERT leaves the test at once.
    fs::current_path(old);

    ASSERT_TRUE(entered);
    EXPECT_TRUE(user.is_absolute());
    // Compares the folders themselves, not their spelling, so a leading ./ in a value does not
    // matter. Both must exist for this to work.
    EXPECT_TRUE(fs::equivalent(user, m_root / "home"));
    EXPECT_TRUE(fs::equivalent(data, m_root / "saved" / "data"));
    EXPECT_TRUE(fs::equivalent(shipped, m_shipped));
    // Nothing was made inside the user folder for a second reading.
    EXPECT_FALSE(fs::exists(m_root / "home" / "home"));
    EXPECT_FALSE(fs::exists(m_root / "home" / "saved"));
}

} // namespace
} // namespace pelzo
