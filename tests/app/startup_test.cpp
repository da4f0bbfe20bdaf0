// Runs the real pelzo executable on fixture folders and checks how it starts,
// fails and quits.

#include "base/AtomicWrite.h"
#include "base/SdlHandles.h"
#include "tests/core/ProgramFixture.h"
#include "users/CurrentProfile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pelzo {
namespace {

using test::FixtureOptions;
using test::ProgramFixture;

struct RunResult {
    // Stays -1 when the shell could not be started or did not end normally, so such a run fails a
    // test that expects 0 as well as one that expects 1.
    int exitCode = -1;
    std::string errors;
};

// Starts pelzo headless with the fixture's folders; `extraEnv` adds
// assignments (NAME=value ...).
RunResult RunPelzo(const ProgramFixture& fixture, const std::string& arguments,
                   const std::string& extraEnv = "") {
    // PELZO_PROGRAM_DIR is two things here: the macro names the folder of the built executable,
    // while the environment variable of the same name, set below, points the program at the
    // fixture's shipped files.
    const std::filesystem::path binary = std::filesystem::path(PELZO_PROGRAM_DIR) / "pelzo";
    const std::filesystem::path errors = fixture.Data() / "stderr.txt";
    std::ostringstream command;
    // The dummy drivers let the program run without a screen or sound device. extraEnv follows the
    // fixture's own assignments because env lets the later of two equal names win, so a test can
    // replace PELZO_HOME or PELZO_DATA_DIR. The arguments are not quoted: the shell splits "Anna
    // Maria" into two words. Paths stand in single quotes, so they may hold blanks but no single
    // quote.
    command << "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"
            << " PELZO_PROGRAM_DIR='" << fixture.Shipped().string() << "'"
            << " PELZO_HOME='" << fixture.Home().string() << "'"
            << " PELZO_DATA_DIR='" << fixture.Data().string() << "' " << extraEnv << " '"
            << binary.string() << "' " << arguments << " >/dev/null 2>'" << errors.string() << "'";
    RunResult result;
    // Blocks until the program has ended, so the error file is complete when it is read below.
    const int status = std::system(command.str().c_str());
    // The value is a wait status, not the exit code, and has to be unpacked with the macros before
    // it can be compared with 0 or 1.
    if (status != -1 && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    std::ifstream in(errors);
    std::ostringstream text;
    // Inserting an empty buffer sets the fail bit of text, but str() still returns an empty
    // string, so a run that prints nothing gives empty errors.
    text << in.rdbuf();
    result.errors = text.str();
    return result;
}

// Each case spoils one thing in an otherwise default fixture. The exit code is the same for all of
// them, so the message is what shows that the intended check stopped the program.
TEST(Startup, FatalPathsPrintTheirTextAndExitWithOne) {
    const auto noIcon = [] {
        FixtureOptions o;
        // Twelve pixels leave a remainder of 4 when divided by 8, which breaks the width rule.
        o.icon = test::MakeBmp8(12, 16, [](int, int) -> std::uint8_t { return 1; });
        return o;
    };
    struct Case {
        const char* name;
        FixtureOptions options;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"no archive",
                     [] {
                         FixtureOptions o;
                         o.archive = false;
                         return o;
                     }(),
                     "Can't load resources: resource.bin"});
    // A damaged archive is reported with the same text as a missing one.
    cases.push_back({"wrong magic",
                     [] {
                         FixtureOptions o;
                         o.wrongMagic = true;
                         return o;
                     }(),
                     "Can't load resources: resource.bin"});
    cases.push_back({"no string table",
                     [] {
                         FixtureOptions o;
                         o.stringTables = false;
                         return o;
                     }(),
                     "Can't load resources: en\\pelzo.str"});
    cases.push_back({"icon width", noIcon(), "Icon en: Icon width must be a multiple of 8"});
    // A 24-bit bitmap carries no palette. Its width of 16 is a multiple of 8, so the width rule
    // cannot be the one that answers.
    cases.push_back({"icon palette",
                     [] {
                         FixtureOptions o;
                         o.icon = test::MakeBmp24(16, 16);
                         return o;
                     }(),
                     "Icon en: Icon must have a palette"});
    // The declared side of 40000 lies above the limit of 8192 that the message quotes.
    cases.push_back({"icon too large",
                     [] {
                         FixtureOptions o;
                         o.icon = test::WithDeclaredBmpSize(o.icon, 40000, 40000);
                         return o;
                     }(),
                     "Icon en: Picture size 40000 x 40000 is outside 1 to 8192 pixels a side"});
    cases.push_back({"no pointer",
                     [] {
                         FixtureOptions o;
                         o.pointer = false;
                         return o;
                     }(),
                     "Pointer en: App Default Cursor"});
    cases.push_back({"no font",
                     [] {
                         FixtureOptions o;
                         o.bitmapFont = false;
                         return o;
                     }(),
                     "Font en: App Default Font"});
    cases.push_back({"no title font",
                     [] {
                         FixtureOptions o;
                         o.titleFont = false;
                         return o;
                     }(),
                     "Font en: Project Title Font"});
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps one case's files out of the next.
        ProgramFixture fixture(c.options);
        const RunResult run = RunPelzo(fixture, "");
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.name << ": " << run.errors;
    }
}

TEST(Startup, AGameWithoutTheLanguagesSoundsIsFatal) {
    FixtureOptions options;
    options.soundArchives = false;
    ProgramFixture fixture(options);
    // The profile lives in globals shared by the tests of this process, so it is reset before the
    // name is set. The fixture comes first because the stored profile must land in the folders
    // that RunPelzo hands to the program.
    ResetCurrentProfile();
    std::strcpy(profileName, "Anna");
    ASSERT_TRUE(StoreProfile(false));
    const RunResult run = RunPelzo(fixture, "Anna");
    EXPECT_EQ(run.exitCode, 1);
    // An unknown profile also ends with code 1, so the text has to prove that the profile was
    // found and the sounds were what was lacking.
    EXPECT_NE(run.errors.find("Can't load resources: wave.bin"), std::string::npos) << run.errors;
}

TEST(Startup, UnknownProfileWordsNameTheJoinedProfile) {
    ProgramFixture fixture;
    // No profile is stored in this fixture. The name arrives as two arguments, and the message
    // must show them joined by one blank.
    const RunResult run = RunPelzo(fixture, "Anna Maria");
    EXPECT_EQ(run.exitCode, 1);
    // The text ends in a blank and the detail follows another: two blanks.
    EXPECT_NE(run.errors.find("Non esiste il profilo di  Anna Maria"), std::string::npos)
        << run.errors;
}

TEST(Startup, StartsOnTheTitleScreenAndQuitsInOrder) {
    ProgramFixture fixture;
    const auto shot = fixture.Data() / "shot.png";
    // The test sends no input, so the program has to write its picture and end by itself;
    // otherwise RunPelzo would not return.
    const RunResult run = RunPelzo(fixture, "", "PELZO_SCREENSHOT='" + shot.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    SurfacePtr picture(IMG_Load(shot.string().c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 800);
    EXPECT_EQ(picture->h, 600);
    // The title screen: the full-screen menu inside a margin of the backdrop
    // colour, with the place of the title picture (the fixture has none) in
    // the middle.
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
    ASSERT_TRUE(rgb) << SDL_GetError();
    const auto pixel = [&rgb](int x, int y) {
        // Rows are pitch bytes apart, which may be more than 3 * 800 = 2400, so the row offset
        // must use pitch and not the width. RGB24 stores red, green and blue as consecutive bytes.
        const auto* p = static_cast<const std::uint8_t*>(rgb->pixels) + rgb->pitch * y + 3 * x;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    const auto background = pixel(5, 5);
    // A frame that was never drawn would be black all over; this keeps it from passing as a
    // backdrop.
    EXPECT_NE(background, (std::vector<int>{0, 0, 0}));
    // Looks at the 200 x 40 pixels in the middle of the 800 x 600 picture; one pixel that differs
    // from the backdrop is enough.
    int titleMarks = 0;
    for (int y = 240; y < 280; ++y) {
        for (int x = 300; x < 500; ++x) {
            titleMarks += pixel(x, y) != background ? 1 : 0;
        }
    }
    EXPECT_GT(titleMarks, 0);
    // The corner opposite the first sample must show the same colour, so the margin reaches both
    // ends of the picture.
    EXPECT_EQ(pixel(790, 590), background);
}

TEST(Startup, RegisteredProfileNamedByTwoWordsStarts) {
    ProgramFixture fixture;
    ResetCurrentProfile();
    std::strcpy(profileName, "Anna Maria");
    ASSERT_TRUE(StoreProfile(false));
    const auto shot = fixture.Data() / "game.png";
    // The two arguments must be joined into exactly the stored name, or the run would end with
    // code 1 as it does for an unknown profile.
    const RunResult run =
        RunPelzo(fixture, "Anna Maria", "PELZO_SCREENSHOT='" + shot.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

void Put(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The parent folders may not exist yet; nothing happens when they do.
    std::filesystem::create_directories(path.parent_path());
    ProgramFixture::WriteBytes(path, bytes);
}

// A save killed part way left a temporary file and a half record: the next
// start removes exactly those, once the file is old enough to be stale.
TEST(Startup, AStartRemovesWhatAKilledSaveLeftBehind) {
    ProgramFixture fixture;
    namespace fs = std::filesystem;
    // Each name is a dot, the name of the file being saved, another dot and six letters or digits.
    // One lies in each of three folders, so the clean-up has to visit them all.
    const std::vector<fs::path> stale = {fixture.Home() / ".config.ini.Ab12Cd",
                                         fixture.Home() / "tipo1" / ".mela.ese.aaaaaa",
                                         fixture.Data() / "DATA" / ".USERS.ZRN.XyZ123"};
    // The last one may be another pelzo's save under way: it is too new.
    const std::vector<fs::path> kept = {fixture.Home() / "tipo1" / "mela.ese",
                                        fixture.Home() / ".USERS.ZRN.XyZ12",
                                        fixture.Data() / "DATA" / ".USERS.ZRN.Now123"};
    for (const auto& path : stale) {
        Put(path, {1, 2, 3});
        // Five minutes past the limit, so the time the test itself takes cannot matter.
        test::SetFileAge(path, kStaleTemporaryAge + std::chrono::minutes(5));
    }
    for (const auto& path : kept) {
        // No age is set here, so these files are as new as the run.
        Put(path, {4, 5});
    }
    const std::vector<std::uint8_t> log = {'D', 'A', 'T', 0x1a, 1, 0, 0, 0, 6,
                                           0,   0,   0,   1,    0, 0, 0, 7};
    // The damaged file is the whole log plus five bytes. A right repair gives back exactly log, so
    // the comparison below catches a cut that is too long as well as one that is too short.
    std::vector<std::uint8_t> torn = log;
    torn.insert(torn.end(), {1, 0, 0, 0, 6});
    Put(fixture.Data() / "DATA" / "USERS.DAT", torn);

    const auto shot = fixture.Data() / "shot.png";
    const RunResult run = RunPelzo(fixture, "", "PELZO_SCREENSHOT='" + shot.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& path : stale) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    for (const auto& path : kept) {
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    std::ifstream in(fixture.Data() / "DATA" / "USERS.DAT", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> now((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    EXPECT_EQ(now, log);
    // The 3 is the number of entries in stale; change both together.
    EXPECT_NE(run.errors.find("pelzo: removed 3 temporary file(s) of an interrupted save"),
              std::string::npos)
        << run.errors;
}

// A folder that cannot be made is fatal, naming it; a data folder that
// cannot be written is said at once, and the program still starts.
TEST(Startup, FoldersThatCannotBeWrittenAreNamedAtStartUp) {
    ProgramFixture fixture;
    // A plain file stands where a parent folder is needed. Making a folder below it fails for root
    // too, which permission bits alone would not achieve.
    const auto blocker = fixture.Data() / "a-file";
    Put(blocker, {1});
    const auto shot = fixture.Data() / "shot.png";
    // Starts with a blank because it is appended directly to c.env in the loop.
    const std::string screenshot = " PELZO_SCREENSHOT='" + shot.string() + "'";
    const struct {
        const char* name;
        std::string env;
        int exitCode;
        std::string message;
    } cases[] = {
        {"user folder", "PELZO_HOME='" + (blocker / "home").string() + "'", 1,
         "Can't use the user folder: " + (blocker / "home").string()},
        {"data folder", "PELZO_DATA_DIR='" + (blocker / "data").string() + "'", 0,
         "pelzo: cannot write in the data folder " + (blocker / "data").string()},
    };
    for (const auto& c : cases) {
        const RunResult run = RunPelzo(fixture, "", c.env + screenshot);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.name << "\n" << run.errors;
    }
    // Root may write whatever the permission bits say, so this part would fail for it and is left
    // out.
    if (::geteuid() != 0) {
        // The folder can still be listed and entered but not written: it exists, so the start is
        // not fatal as it is for a user folder that cannot be made.
        std::filesystem::permissions(fixture.Home(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
        const RunResult run = RunPelzo(fixture, "", screenshot);
        // Restored before the checks, so the folder is writable again whatever they find.
        std::filesystem::permissions(fixture.Home(), std::filesystem::perms::owner_all);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(
            run.errors.find("pelzo: cannot write in the user folder " + fixture.Home().string()),
            std::string::npos)
            << run.errors;
    }
}

} // namespace
} // namespace pelzo
