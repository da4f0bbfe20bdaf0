/*
 * Checks how the current profile, held in the globals profileName and currentProfile, gets its
 * defaults, is stored in and looked up from the registry, and passes through the last profile
 * file. The fixture points the data folder to a temporary one and resets the globals around each
 * test, since the tests share them. Most tests follow one path: set name and record, store, reset,
 * read back, then compare raw bytes. Failure cases also check that a refused read or write leaves
 * the earlier state as it was.
 */
#include "users/CurrentProfile.h"

#include "base/ByteWriter.h"
#include "base/TStringTable.h"
#include "tests/users/UsersTestSupport.h"
#include "users/TDataFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pelzo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Copies the raw memory of the record, padding included, so two records compare equal only when
// each byte agrees.
std::vector<std::uint8_t> Bytes(const TProfileSettings& record) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
    return {p, p + sizeof record};
}

// A record with every byte set, padding included, so a round trip that
// dropped or moved anything shows.
TProfileSettings Patterned() {
    TProfileSettings record;
    auto* p = reinterpret_cast<std::uint8_t*>(&record);
    // The bytes run 3, 10, 17 and so on, cut to 8 bits. As 7 is odd, a value returns only after
    // 256 bytes, so shifted data is noticed. The fields get values far outside their working
    // ranges, which storing must not correct.
    for (std::size_t i = 0; i < sizeof record; ++i)
        p[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return record;
}

void SetName(const char* name) {
    // Clears the rest of the buffer too, so no part of an earlier, longer name stays behind the
    // terminator.
    std::memset(profileName, 0, sizeof profileName);
    std::strncpy(profileName, name, sizeof profileName - 1);
}

class CurrentProfileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCurrentProfile(); }
    void TearDown() override {
        ResetCurrentProfile();
        // One test installs a string table, which would otherwise still name the last profile file
        // in the tests after it.
        SetStringTable(nullptr);
    }

    test::TempFolder m_dir;
    // Members are initialised in the order they are declared, so m_dir must stay above this one
    // and m_lastFile, which both use its path.
    test::EnvVar m_dataDir{"PELZO_DATA_DIR", m_dir.Path().string()};
    std::filesystem::path m_lastFile = m_dir.Path() / "lastprof.dat";
};

TEST_F(CurrentProfileTest, AFreshStartHasTheDefaults) {
    EXPECT_STREQ(profileName, "");
    const TProfileSettings& p = currentProfile;
    EXPECT_EQ(p.Mode(), GameMode::Carriers);
    for (const auto carrier : p.carriers)
        EXPECT_EQ(carrier, 1);
    EXPECT_EQ(p.demonstration, 1);
    EXPECT_EQ(p.backgroundPicture, 1);
    // The sum stands for three flags of 1. The count of zero bytes below would expose another mix,
    // such as 3, 0, 0.
    EXPECT_EQ(p.feedbackSounds + p.carrierSounds + p.music, 3);
    EXPECT_EQ(p.saveResults, 0);
    EXPECT_EQ(p.keepEnds, 0);
    EXPECT_EQ(p.activityList[0], '\0');
    EXPECT_EQ(p.deviceSettings.enabled, 0);
    EXPECT_EQ(p.deviceSettings.kind, 1u);
    EXPECT_EQ(p.deviceSettings.scanMode, 1);
    EXPECT_EQ(p.deviceSettings.port, 1u);
    EXPECT_EQ(p.deviceSettings.setting1, 0);
    EXPECT_EQ(p.deviceSettings.setting2, 10);
    EXPECT_EQ(p.deviceSettings.joystickSetting, 150);
    // Everything not named above, padding included, is zero.
    auto bytes = Bytes(p);
    // Non-zero: 5 flags, 6 carriers, gameMode, kind, scanMode, port, setting2
    // and joystickSetting (one low byte each).
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), 316 - 5 - 6 - 6);
}

// The values are 64 bits wide so that signed and unsigned fields fit the same table.
struct ClampCase {
    const char* field;
    std::int64_t stored;
    std::int64_t used;
};

// The fields take any number, and the accessors bring it into range. For the interval, 0 is used
// as 5, 25 stays 25 and 500 becomes 50.
TEST_F(CurrentProfileTest, OutOfRangeFieldsAreClampedWhenUsedAndKeptAsStored) {
    const std::vector<ClampCase> cases = {
        {"gameMode", 0, 1},      {"gameMode", 2, 2},     {"gameMode", 7, 2},
        {"colour", -4, 0},       {"colour", 31, 31},     {"colour", 99, 31},
        {"kind", 0, 1},          {"kind", 5, 5},         {"kind", 9, 5},
        {"scanMode", -1, 1},     {"scanMode", 3, 2},     {"port", 0, 1},
        {"port", 4, 4},          {"port", 12, 4},        {"acceptance", -2, 0},
        {"acceptance", 7, 7},    {"acceptance", 11, 10}, {"interval", 0, 5},
        {"interval", 25, 25},    {"interval", 500, 50},  {"joystick", 1, 5},
        {"joystick", 1000, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.stored));
        // A new record for each case, so no value from an earlier case can influence the result.
        TProfileSettings p;
        TDeviceSettings& d = p.deviceSettings;
        const auto v = static_cast<std::int32_t>(c.stored);
        std::int64_t used = 0;
        const std::string f = c.field;
        // The names must match those in the table. The last branch takes whatever is left, so a
        // new field needs its own branch before it.
        if (f == "gameMode") {
            p.gameMode = static_cast<std::uint32_t>(v);
            used = static_cast<std::int64_t>(p.Mode());
        } else if (f == "colour") {
            p.backgroundColour = v;
            used = p.BackgroundColour();
        } else if (f == "kind") {
            d.kind = static_cast<std::uint32_t>(v);
            used = static_cast<std::int64_t>(d.Kind());
        } else if (f == "scanMode") {
            d.scanMode = v;
            used = static_cast<std::int64_t>(d.Scanning());
        } else if (f == "port") {
            d.port = static_cast<std::uint32_t>(v);
            used = d.Port();
        } else if (f == "acceptance") {
            d.setting1 = v;
            used = d.AcceptanceTenths();
        } else if (f == "interval") {
            d.setting2 = v;
            used = d.ScanIntervalTenths();
        } else {
            d.joystickSetting = v;
            used = d.JoystickSetting();
        }
        EXPECT_EQ(used, c.used);
    }
}

TEST_F(CurrentProfileTest, AStoredProfileIsFoundByLookupUnderAnySpelling) {
    SetName("Anna Maria");
    currentProfile = Patterned();
    ASSERT_TRUE(StoreProfile(false));

    ResetCurrentProfile();
    // Part of a stored name is no match, and a failed lookup must leave both the name and the
    // record as they were.
    EXPECT_FALSE(LookupProfile("Anna"));
    EXPECT_STREQ(profileName, "");
    EXPECT_EQ(Bytes(currentProfile), Bytes(defaultProfile));

    EXPECT_TRUE(LookupProfile("ANNA MARIA"));
    EXPECT_STREQ(profileName, "ANNA MARIA"); // the spelling given, not the stored one
    EXPECT_EQ(Bytes(currentProfile), Bytes(Patterned()));
}

TEST_F(CurrentProfileTest, AUtf8CommandLineFindsTheLatin1Name) {
    // Names are held in ISO 8859-1, where this last letter is the single byte f2. The command line
    // gives it in UTF-8 as c3 b2, so the lookup has to convert before it compares.
    SetName("Mir\xf2");
    currentProfile.music = 0;
    ASSERT_TRUE(StoreProfile(false));
    ResetCurrentProfile();
    // The three bytes are the euro sign, which cannot be converted, so the lookup must fail and
    // not find a similar name.
    EXPECT_FALSE(LookupProfile("Mir\xe2\x82\xac")); // a character ISO 8859-1 lacks
    EXPECT_TRUE(LookupProfile("MIR\xc3\xb2"));
    EXPECT_STREQ(profileName, "MIR\xf2");
    EXPECT_EQ(currentProfile.music, 0);
}

TEST_F(CurrentProfileTest, StoringAgainUpdatesTheEntryAndCanSelectItForTheLog) {
    SetName("Luca");
    ASSERT_TRUE(StoreProfile(false));
    SetName("Sara");
    ASSERT_TRUE(StoreProfile(false));
    // Changed after Sara's first storing, so the second one has something new to write.
    currentProfile.music = 0;
    auto registry = OpenProfileRegistry();
    ASSERT_TRUE(registry);
    // Passing true also makes the stored entry the current user of this registry object: Sara,
    // stored second, has number 2. AppendLog is called after that selection.
    ASSERT_TRUE(StoreProfile(*registry, true));
    EXPECT_EQ(registry->CurrentUser(), 2u);
    EXPECT_TRUE(registry->AppendLog(LogCode::Profile, Bytes(currentProfile)));

    // A second registry object reads the files again, so the checks see what was written and not
    // what the first object holds in memory.
    auto reread = OpenProfileRegistry();
    EXPECT_EQ(reread->Names(), (std::vector<std::string>{"Luca", "Sara"}));
    EXPECT_EQ(reread->Find("sara")->data, Bytes(currentProfile));
    EXPECT_EQ(reread->Find("luca")->data, Bytes(defaultProfile));
}

TEST_F(CurrentProfileTest, StoreProfileReportsFailure) {
    // A plain file takes the place of the DATA folder, so the registry cannot be created there. It
    // is removed again for the steps below.
    test::WriteText(m_dir.Path() / "DATA", "not a folder");
    SetName("Luca");
    EXPECT_FALSE(StoreProfile(false));
    std::filesystem::remove(m_dir.Path() / "DATA");

    SetName("");
    EXPECT_FALSE(StoreProfile(false));
    SetName("Luca");
    ASSERT_TRUE(StoreProfile(false));
    const auto before = ReadBytes(m_dir.Path() / "DATA" / "USERS.ZRN");
    SetName("Marco");
    {
        // The limit is the present size of the registry, so adding Marco cannot fit. The old file
        // must survive the failed attempt byte for byte.
        test::FileSizeLimit limit(before.size());
        EXPECT_FALSE(StoreProfile(false));
    }
    EXPECT_EQ(ReadBytes(m_dir.Path() / "DATA" / "USERS.ZRN"), before);
}

TEST_F(CurrentProfileTest, TheLastProfileFileRestoresNameAndEveryByte) {
    SetName("Giulia");
    currentProfile = Patterned();
    ASSERT_TRUE(WriteLastProfile(m_lastFile));

    const auto bytes = ReadBytes(m_lastFile);
    // The file holds 20 bytes of name, 4 bytes of record length and the 316 bytes of the record,
    // 340 in all. The six letters of Giulia are followed by 14 zeros.
    ASSERT_EQ(bytes.size(), 20u + 4 + 316);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20),
              std::string("Giulia") + std::string(14, '\0'));
    // The length is stored with its low byte first: 0x3c is 60 and 0x01 counts 256, together 316.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 20, bytes.begin() + 24)),
              (std::vector<std::uint8_t>{0x3c, 0x01, 0, 0}));

    ResetCurrentProfile();
    EXPECT_TRUE(ReadLastProfile(m_lastFile));
    EXPECT_STREQ(profileName, "Giulia");
    EXPECT_EQ(Bytes(currentProfile), Bytes(Patterned()));
}

TEST_F(CurrentProfileTest, ANameOfTwentyCharactersSurvivesWithoutTerminator) {
    // Twenty letters fill the name field completely, so the file has no zero after them and the
    // reader must end the name itself.
    SetName("ABCDEFGHIJKLMNOPQRST");
    ASSERT_TRUE(WriteLastProfile(m_lastFile));
    const auto bytes = ReadBytes(m_lastFile);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), "ABCDEFGHIJKLMNOPQRST");
    ResetCurrentProfile();
    ASSERT_TRUE(ReadLastProfile(m_lastFile));
    EXPECT_STREQ(profileName, "ABCDEFGHIJKLMNOPQRST");
}

struct DamagedLastProfile {
    const char* what;
    std::size_t keep;     // bytes of a good file kept
    std::uint32_t length; // the length field written
};

TEST_F(CurrentProfileTest, ADamagedLastProfileFileCountsAsMissing) {
    // A good file has 340 bytes. Keeping 12 cuts the name, 22 leaves two of the four length bytes,
    // and 200 and 339 cut the record. The case with 340 is complete but gives a wrong length.
    const std::vector<DamagedLastProfile> cases = {
        {"name cut short", 12, 316},         {"no length field", 22, 316},
        {"wrong length", 340, 315},          {"record cut short", 200, 316},
        {"record one byte short", 339, 316},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetName("Writer");
        currentProfile = Patterned();
        ASSERT_TRUE(WriteLastProfile(m_lastFile));
        auto bytes = ReadBytes(m_lastFile);
        // The length is overwritten before the file is shortened, because with 12 or 22 bytes kept
        // there would be no room for it.
        std::memcpy(bytes.data() + 20, &c.length, 4);
        bytes.resize(c.keep);
        WriteBytes(m_lastFile, bytes);

        ResetCurrentProfile();
        // The name differs from the one in the file, so a reader that took over the name before
        // finding the damage would be caught.
        SetName("Before");
        EXPECT_FALSE(ReadLastProfile(m_lastFile));
        EXPECT_STREQ(profileName, "Before");
        EXPECT_EQ(Bytes(currentProfile), Bytes(defaultProfile));
    }
    ResetCurrentProfile();
    EXPECT_FALSE(ReadLastProfile(m_dir.Path() / "missing"));
    EXPECT_EQ(Bytes(currentProfile), Bytes(defaultProfile));
}

TEST_F(CurrentProfileTest, TheLastProfileFileIsNamedByTheStringTableAndNotFollowedThroughLinks) {
    EXPECT_TRUE(LastProfilePath().empty()); // no table, no file name
    EXPECT_FALSE(WriteLastProfile());

    const std::string name = "lastprof.dat";
    ByteWriter table;
    table.U32(1);
    table.U32(TStringTable::Key(3, 5));
    // The text starts at byte 12, right after the count, the key and this offset, which take 4
    // bytes each.
    table.U32(12);
    // One byte more than the name's length is copied, to include its terminating zero.
    table.Bytes({reinterpret_cast<const std::uint8_t*>(name.c_str()), name.size() + 1});
    SetStringTable(TStringTable::FromBytes(table.Data()));
    ASSERT_EQ(LastProfilePath(), m_dir.Path() / name);

    const auto elsewhere = m_dir.Path() / "elsewhere";
    SetName("Intruder");
    currentProfile = Patterned();
    // The file behind the link is a valid profile, so the failed read below is due to the link and
    // not to the contents.
    ASSERT_TRUE(WriteLastProfile(elsewhere));
    std::filesystem::create_symlink(elsewhere, LastProfilePath());
    ResetCurrentProfile();
    EXPECT_FALSE(ReadLastProfile());
    EXPECT_STREQ(profileName, "");

    SetName("Mine");
    // Writing must replace the link with a real file. The checks below make sure that the new name
    // is read back and that the file the link led to still starts with its old name.
    ASSERT_TRUE(WriteLastProfile());
    EXPECT_FALSE(std::filesystem::is_symlink(LastProfilePath()));
    ResetCurrentProfile();
    ASSERT_TRUE(ReadLastProfile());
    EXPECT_STREQ(profileName, "Mine");
    const auto intruder = ReadBytes(elsewhere);
    EXPECT_EQ(std::string(intruder.begin(), intruder.begin() + 8), "Intruder");
}

} // namespace
} // namespace pelzo
