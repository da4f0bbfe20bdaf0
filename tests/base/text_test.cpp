/*
 * Pins down the small text, random, date, language and character set helpers, mostly with tables
 * of inputs and expected results. Each test stands alone except for the random source, which is
 * process-wide: a test that installs its own has to take it out again. The failing row is named
 * through SCOPED_TRACE or a streamed message, so a new row needs no further code.
 */
#include "base/DateTime.h"
#include "base/Language.h"
#include "base/Latin1.h"
#include "base/Random.h"
#include "base/TextHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace pelzo {
namespace {

using EditFn = void (*)(char*);

// The plain function pointer type picks the char* overload of TrimBlanks and also accepts a lambda
// without captures.
struct EditCase {
    const char* name;
    EditFn edit;
    std::string input;
    std::string expected;
};

TEST(TextHelpers, InPlaceEdits) {
    // Only the space character counts as a blank: tabs survive both trimming and collapsing.
    // Collapsing keeps one blank at the end, and lowering leaves bytes above ASCII as they are.
    const std::vector<EditCase> cases = {
        {"trim", TrimBlanks, "   ", ""},
        {"trim", TrimBlanks, "  a b  ", "a b"},
        {"trim", TrimBlanks, "\ta\t ", "\ta\t"},
        {"trim", TrimBlanks, "", ""},
        {"collapse", CollapseBlanks, "a   b  c ", "a b c "},
        {"collapse", CollapseBlanks, "   ", " "},
        {"collapse", CollapseBlanks, "a\t\tb", "a\t\tb"},
        {"lower", LowerAscii, "ABC xyZ \xC0", "abc xyz \xC0"},
        {"backslashes", ToBackslashes, "a/b//c\\d", "a\\b\\\\c\\d"},
        {"remove x", [](char* t) { RemoveChar(t, 'x'); }, "xaxxbx", "ab"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << "(\"" << c.input << "\")");
        // The edit works on a writable copy. It may shorten the text by moving the zero forward
        // while the std::string keeps its old size, so the comparison goes through c_str().
        std::string buffer = c.input;
        c.edit(buffer.data());
        EXPECT_STREQ(buffer.c_str(), c.expected.c_str());
    }
    // Null texts are left alone.
    TrimBlanks(static_cast<char*>(nullptr));
    CollapseBlanks(nullptr);
    RemoveChar(nullptr, 'a');
}

TEST(TextHelpers, StringFormsMatchTheInPlaceOnes) {
    for (const std::string input : {"", "   ", " a  b ", "x"}) {
        std::string s = input;
        TrimBlanks(s);
        std::string buffer = input;
        TrimBlanks(buffer.data());
        EXPECT_EQ(s, std::string(buffer.c_str())) << "input \"" << input << "\"";
    }
    // The result is the sign alone, -1 or 1, and a text that continues past its equal prefix is
    // the greater one.
    EXPECT_EQ(CompareNoCase("Abc", "aBD"), -1);
    EXPECT_EQ(CompareNoCase("abc", "ab"), 1);
    EXPECT_TRUE(EqualNoCase("TIPO1", "tipo1"));
    EXPECT_FALSE(EqualNoCase("tipo1", "tipo"));
}

// Hands out the numbers it was given, in order.
class ScriptedRandom final : public TRandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> values) : m_values(std::move(values)) {}
    // Starts over after the last number, so one value serves any count of draws. The list must not
    // be empty, since its size is the divisor.
    std::uint32_t Next15() override { return m_values.at(m_next++ % m_values.size()); }

private:
    std::vector<std::uint32_t> m_values;
    std::size_t m_next{0};
};

TEST(Random, RangeFollowsTheScaledDraw) {
    struct Case {
        int a, b;
        std::uint32_t r;
        int expected;
    };
    // The expected values follow a + r * (b - a + 1) / 32768, rounded down: for 0 to 5 with r =
    // 16384 that is 6 / 2 = 3. The full int range has 2^32 values, so the product needs more than
    // 32 bits, and the largest draw stops 131071 short of INT_MAX. A reversed range gives its
    // first bound.
    const std::vector<Case> cases = {
        {0, 5, 0, 0},
        {0, 5, 32767, 5},
        {0, 5, 16384, 3},
        {3, 3, 32767, 3},
        {-10, 10, 0, -10},
        {-10, 10, 32767, 10},
        {INT_MIN, INT_MAX, 0, INT_MIN},
        {INT_MIN, INT_MAX, 32767, INT_MAX - 131071},
        {5, 2, 32767, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "RandomInRange(" << c.a << ", " << c.b << ") with r=" << c.r);
        ScriptedRandom source({c.r});
        SetRandomSource(&source);
        EXPECT_EQ(RandomInRange(c.a, c.b), c.expected);
    }
    // The last scripted source is already destroyed here, so the pointer to it must go before
    // anything draws again.
    SetRandomSource(nullptr);
}

TEST(Random, SeededBuiltinRepeatsAndStaysInRange) {
    SetRandomSource(nullptr);
    SeedRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        first.push_back(RandomInRange(1, 6));
    }
    SeedRandom(42);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomInRange(1, 6), first[static_cast<std::size_t>(i)]);
    }
    for (const int v : first) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
    // A generator stuck on one number would pass the repeat and range checks above, but not this
    // one.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 200);
}

TEST(DateTime, FixedWidthTexts) {
    std::tm when{};
    when.tm_mday = 5;
    // Months in std::tm count from 0, so 2 is March and prints as 03, after the day.
    when.tm_mon = 2;
    when.tm_year = 2024 - 1900;
    when.tm_hour = 7;
    when.tm_min = 0;
    when.tm_sec = 9;
    EXPECT_EQ(DateText(when), "05/03/2024");
    EXPECT_EQ(TimeText(when), "07:00:09");
    // Without an argument the text changes from run to run, so only its width can be checked.
    EXPECT_EQ(DateText().size(), 10u);
    EXPECT_EQ(TimeText().size(), 8u);
}

TEST(Language, ConfigWinsThenTheLocale) {
    struct Case {
        const char* config;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first setting that is not empty decides among LC_ALL, LC_MESSAGES and LANG, in that
    // order. The configured value goes before them, trimmed and in lower case, but an unknown one
    // such as fr is passed over. The language code must match whole: it_CH is Italian, ita falls
    // back to en.
    const std::vector<Case> cases = {
        {"it", "", "", "en_US.UTF-8", "it"},
        {" EN ", "it_IT.UTF-8", "", "", "en"},
        {"", "", "", "it_IT.UTF-8", "it"},
        {"", "", "it_CH", "en_GB", "it"},
        {"", "en_US", "it_IT", "it_IT", "en"},
        {"", "", "", "it", "it"},
        {"", "", "", "de_DE.UTF-8", "en"},
        {"", "", "", "", "en"},
        {"", "", "", "C", "en"},
        {"", "", "", "ita", "en"},
        {"fr", "", "", "it_IT", "it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "config=" << c.config << " LC_ALL=" << c.lcAll
                                          << " LC_MESSAGES=" << c.lcMessages << " LANG=" << c.lang);
        EXPECT_EQ(ChooseLanguage(c.config, c.lcAll, c.lcMessages, c.lang), c.expected);
    }
    EXPECT_EQ(LanguagePath("en", "pelzo.str"), "en\\pelzo.str");
}

// A code from 0x80 up becomes two bytes, so 0xE8 turns into C3 A8. On the way back, a whole
// sequence without a Latin-1 code gives one question mark, while a broken one uses up only its
// lead byte and keeps the character after it.
TEST(Latin1, ConversionBothWays) {
    EXPECT_EQ(Latin1ToUtf8("caff\xE8"), "caff\xC3\xA8");
    EXPECT_EQ(Utf8ToLatin1("caff\xC3\xA8"), "caff\xE8");
    EXPECT_EQ(Utf8ToLatin1("\xE2\x82\xAC uro"), "? uro"); // euro sign lacks a Latin-1 code
    EXPECT_EQ(Utf8ToLatin1("a\xC3"), "a?");               // cut sequence
    EXPECT_EQ(Utf8ToLatin1("\xC3\x28"), "?(");            // bad continuation
    EXPECT_EQ(Utf8ToLatin1("\xF0\x9F\x98\x80!"), "?!");   // outside the plane
    for (int c = 1; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(one)), one) << "character " << c;
    }
}

} // namespace
} // namespace pelzo
