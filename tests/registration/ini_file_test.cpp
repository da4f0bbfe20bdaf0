/*
 * Checks how TIniFile reads, edits and writes back text, working in memory alone. Each test parses
 * a string with FromText, asks for a value or makes an edit, and mostly compares the whole of
 * Text() afterwards, so that damage to other lines shows too. The boolean results are checked as
 * well, since they tell whether an edit changed anything.
 */
#include "registration/TIniFile.h"

#include <gtest/gtest.h>

#include <string>

namespace pelzo {
namespace {

struct ReadCase {
    const char* text;
    const char* section;
    const char* key;
    const char* expected; // "?" is the fallback
};

TEST(TIniFileTest, ReadStringFollowsProfileRules) {
    // When a section or key is repeated, the first one counts: a key found only in a second [A]
    // gives the fallback. Quotes are dropped only as a pair, so "\"half" keeps its mark. The last
    // case differs just in the case of a non-ASCII letter, which is not ignored.
    const ReadCase cases[] = {
        {"[A]\nk=v\n", "A", "k", "v"},
        {"[a]\nK=v\n", "A", "k", "v"},
        {"  [ A ]  \n\t k \t=  v w \t\n", "A", "k", "v w"},
        {"[A]\r\nk=v\r\n", "A", "k", "v"},
        {"[A]\nk=v", "A", "k", "v"},
        {"[A]\nk=a=b\n", "A", "k", "a=b"},
        {"[A]\nk=\"quoted\"\n", "A", "k", "quoted"},
        {"[A]\nk='quoted'\n", "A", "k", "quoted"},
        {"[A]\nk=\"half\n", "A", "k", "\"half"},
        {"[A]\nk=\"\n", "A", "k", "\""},
        {"[A]\nk=\n", "A", "k", ""},
        {"[A]\nk=first\nK=second\n", "A", "k", "first"},
        {"[A]\nx=1\n[A]\nk=second\n", "A", "k", "?"},
        {"k=v\n[A]\n", "A", "k", "?"},
        {"[A]\n;k=v\n", "A", "k", "?"},
        {"[A]\nk\n", "A", "k", "?"},
        {"[B]\nk=v\n", "A", "k", "?"},
        {"[A\nk=v\n", "A", "k", "?"},
        {"[A]\n[B]\nk=v\n", "A", "k", "?"},
        {"", "A", "k", "?"},
        {"[\xC3\x88]\nk=v\n", "\xC3\xA8", "k", "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The fallback "?" tells a missing key from one with an empty value, which must give "".
        EXPECT_EQ(TIniFile::FromText(c.text).ReadString(c.section, c.key, "?"), c.expected);
    }
}

TEST(TIniFileTest, UneditedTextIsKeptByteForByte) {
    const std::string texts[] = {
        "",
        "\n",
        "no ending",
        "[A]\r\nk=v\r\n\r\n; c\n",
        "\r\n\r",
        "a\rb\n[\n]\n=\n",
        std::string("x\0y\n", 4),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        TIniFile file = TIniFile::FromText(text);
        // A removal that finds nothing must not tidy the text, not even mixed line endings or
        // malformed lines.
        EXPECT_FALSE(file.RemoveKey("A", "missing"));
        EXPECT_EQ(file.Text(), text);
    }
}

TEST(TIniFileTest, KeysAndValuesThatCannotBeStoredAreRefused) {
    // Blanks at either end are refused because reading trims them: " a" would come back as "a".
    for (const char* key : {"", "a=b", "[a", "a]", ";a", "a\nb", "a\rb", " a", "a\t"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(TIniFile::CanHoldKey(key));
        TIniFile file = TIniFile::FromText("[S]\n");
        EXPECT_FALSE(file.WriteString("S", key, "v"));
        EXPECT_EQ(file.Text(), "[S]\n");
    }
    EXPECT_TRUE(TIniFile::CanHoldKey("Pelzo 2 (gioco)"));
    EXPECT_FALSE(TIniFile::CanHoldValue("a\nb"));
    EXPECT_TRUE(TIniFile::CanHoldValue(" a=b;[c] "));
}

TEST(TIniFileTest, WriteReplacesTheFirstEntryAndRemoveTakesEveryOne) {
    TIniFile file = TIniFile::FromText("[S]\nk=old\nx=1\nK=dup\n");
    EXPECT_TRUE(file.WriteString("s", "K", "a=b;[c]"));
    // The first entry takes the new value and the new spelling of the key, while the duplicate
    // stays.
    EXPECT_EQ(file.Text(), "[S]\nK=a=b;[c]\nx=1\nK=dup\n");
    EXPECT_EQ(file.ReadString("S", "k", "?"), "a=b;[c]");
    // Writing what is already there reports false, as nothing changes.
    EXPECT_FALSE(file.WriteString("S", "K", "a=b;[c]"));
    EXPECT_TRUE(file.RemoveKey("S", "k"));
    EXPECT_EQ(file.Text(), "[S]\nx=1\n");
}

// A repeated section must not hand back the key just removed from the first.
TEST(TIniFileTest, RemoveTakesTheKeyFromEveryRepeatedSection) {
    TIniFile file = TIniFile::FromText("[esegui]\npelzo=/r\r\n[Esegui]\nother=1\n PELZO =2\n");
    EXPECT_TRUE(file.RemoveKey("esegui", "pelzo"));
    EXPECT_EQ(file.ReadString("esegui", "pelzo", "gone"), "gone");
    // The first section loses its only entry and so its header; the second keeps both because of
    // "other".
    EXPECT_EQ(file.Text(), "[Esegui]\nother=1\n");
}

} // namespace
} // namespace pelzo
