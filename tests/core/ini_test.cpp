/*
 * Checks how single values are read from an ini file, how the program's settings are built from
 * them, and how lengths are scaled. The file tests write real text into a temporary folder and
 * read it back by path, so splitting into lines is tested along with matching. A missing file or
 * key is not an error anywhere here: the reader returns the caller's default, and the settings
 * fall back to their own.
 */
#include "core/IniFile.h"
#include "core/Scale.h"
#include "core/TConfig.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

using test::TempFolder;

TEST(ReadIniValue, FollowsTheReaderRules) {
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        // "dflt" is the default passed in, so it marks the cases where the reader finds no usable
        // value.
        const char* expected;
    };
    // Section and key names match in any case, but blanks in them count. A value ends at a
    // semicolon and loses its trailing blanks, so "1 ; comment" gives "1". Of two equal keys the
    // first one wins.
    const Case cases[] = {
        {"[global]\nFULLSCREEN=0\n", "global", "FULLSCREEN", "0"},
        {"[global]\nFULLSCREEN=1 ; comment\n", "global", "FULLSCREEN", "1"},
        {"[GLOBAL]\nfullscreen=yes\n", "global", "FULLSCREEN", "yes"},
        {"[global]\nFULLSCREEN = 0\n", "global", "FULLSCREEN", "dflt"}, // key "FULLSCREEN "
        {"[global]\n FULLSCREEN=0\n", "global", "FULLSCREEN", "dflt"},  // leading blank kept
        {"[global]\nFULLSCREEN=  0\t \n", "global", "FULLSCREEN",
         "  0"},                                                     // value keeps leading blanks
        {"[global]\nFULLSCREEN=\n", "global", "FULLSCREEN", "dflt"}, // empty value
        {"[global]\nFULLSCREEN=   ;x\n", "global", "FULLSCREEN", "dflt"}, // blank value
        {"[other]\nFULLSCREEN=0\n", "global", "FULLSCREEN", "dflt"},
        {"[global]\nA=1\n[other]\nFULLSCREEN=0\n", "global", "FULLSCREEN", "dflt"},
        {"[global]\nA=1\n[global]\nFULLSCREEN=0\n", "global", "FULLSCREEN",
         "dflt"}, // second section never read
        {"[global]\r\nFULLSCREEN=0\r\n", "global", "FULLSCREEN", "0"},
        {"[global]\nno equals here\nK=a=b\n", "global", "K", "a=b"},
        {"[global]\nK=1\nK=2\n", "global", "K", "1"},
        {"; only a comment\n[global] ; trailing comment\nK=v\n", "global", "K", "v"},
        {"[ global ]\nK=v\n", "global", "K", "dflt"}, // section compared as it stands
        {"TOP=t\n[global]\nTOP=g\n", "", "TOP", "t"},
        {"[global]\nTOP=g\n", "", "TOP", "dflt"}, // top level ends at the first header
        {"[global]\nK=v", "global", "K", "v"},    // no final line end
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto file = folder.Write("config.ini", c.text);
        EXPECT_EQ(ReadIniValue(file.string(), c.section, c.key, "dflt"), c.expected) << c.text;
    }
}

TEST(ReadIniValue, LongLinesAreReadInPieces) {
    TempFolder folder;
    // 1023 characters of a first line, then "K=v" continues the same
    // physical line: the reader sees it as a line of its own.
    const std::string filler(1023, 'x');
    // The length matters: with 1022 characters of filler, the first piece would take the "K" as
    // well, the next would start at "=v", and the key would not be found.
    const auto file = folder.Write("long.ini", "[global]\n" + filler + "K=v\n");
    EXPECT_EQ(ReadIniValue(file.string(), "global", "K", "dflt"), "v");
}

TEST(ReadIniValue, MissingFileGivesTheDefault) {
    TempFolder folder;
    EXPECT_EQ(ReadIniValue((folder.Path() / "absent.ini").string(), "global", "K", "dflt"), "dflt");
}

// A switch that is absent is on, and one that is present is on only for the value 1. That is why
// "yes" turns the sound off.
TEST(TConfig, SwitchesAreOnUnlessTheValueIsNotOne) {
    TempFolder folder;
    const auto missing = TConfig::Read((folder.Path() / "none.ini").string());
    EXPECT_TRUE(missing.fullScreen && missing.audio && missing.joystick && missing.directX);
    EXPECT_EQ(missing.language, "");

    const auto file = folder.Write(
        "config.ini",
        "[global]\nFULLSCREEN=0\nAUDIO=yes\nJOYSTICK=1 ; on\nLANGUAGE=en\nCOM2=/dev/ttyUSB0\n");
    const auto read = TConfig::Read(file.string());
    EXPECT_FALSE(read.fullScreen);
    EXPECT_FALSE(read.audio);
    EXPECT_TRUE(read.joystick);
    EXPECT_TRUE(read.directX);
    EXPECT_EQ(read.language, "en");
    // The device list counts from 0, so COM2 is entry 1, and COM1, which the file lacks, stays
    // empty.
    EXPECT_EQ(read.serialDevices[1], "/dev/ttyUSB0");
    EXPECT_EQ(read.serialDevices[0], "");
}

TEST(TConfig, RendererIsGpuOrSoftwareInAnyCaseElseAuto) {
    // Apart from case the word must match exactly, so "gpu " with its blank falls back to Auto.
    const std::pair<const char*, RendererChoice> cases[] = {
        {"gpu", RendererChoice::Gpu},
        {"GPU", RendererChoice::Gpu},
        {"Software", RendererChoice::Software},
        {"auto", RendererChoice::Auto},
        {"opengl", RendererChoice::Auto},
        {"gpu ", RendererChoice::Auto},
        {"", RendererChoice::Auto},
    };
    for (const auto& [value, choice] : cases) {
        EXPECT_EQ(ParseRendererChoice(value), choice) << value;
    }
    TempFolder folder;
    EXPECT_EQ(TConfig::Read((folder.Path() / "none.ini").string()).renderer, RendererChoice::Auto);
    // The reader cuts the comment and the blank before it, so the parser gets just "software".
    const auto file = folder.Write("config.ini", "[global]\nRENDERER=software ; no GPU here\n");
    EXPECT_EQ(TConfig::Read(file.string()).renderer, RendererChoice::Software);
}

TEST(Scale, LengthsScaleByFiveQuartersTowardZero) {
    struct Case {
        int n;
        int scaled;
    };
    // Scaling is n * 5 / 4 with the fraction dropped: 3 gives 3.75 and so 3, and -7 gives -8.75
    // and so -8, where rounding down would give -9.
    const Case cases[] = {{16, 20}, {3, 3},     {-3, -3},   {4, 5},  {-4, -5},
                          {0, 0},   {640, 800}, {480, 600}, {-7, -8}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleLen(c.n), c.scaled) << c.n;
    }
    EXPECT_EQ(UnscaleLen(20), 16);
    EXPECT_EQ(UnscaleLen(800), 640);
    // The way back is n * 4 / 5, again toward zero: -4.8 becomes -4.
    EXPECT_EQ(UnscaleLen(-6), -4);
    // Each of the four numbers is scaled by itself.
    EXPECT_EQ(ScaleRect(16, -3, 640, 3), (Rect{20, -3, 800, 3}));
}

} // namespace
} // namespace pelzo
