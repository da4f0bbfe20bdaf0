#include "core/Commands.h"
#include "gui/TColorSelector.h"
#include "gui/TDialog.h"
#include "gui/TInputLine.h"
#include "gui/TTextButton.h"
#include "tests/gui/GuiTestSupport.h"

#include <array>
#include <cstring>
#include <string>

namespace pelzo {
namespace {

TEST(InputLineFilter, EveryCharacterSetFlag) {
    struct Case {
        int charset;
        int typed;
        int stored;
    };
    const Case cases[] = {
        {csCapitals, 'Q', 'Q'},
        {csCapitals, 'q', 0},
        {csSmall, 'q', 'q'},
        {csSmall, 'Q', 0},
        {csDigits, '7', '7'},
        {csDigits, 'a', 0},
        {csUnderscore, '_', '_'},
        {csSpace, ' ', ' '},
        {csName, ' ', 0},
        {csOther, '!', '!'},
        {csOther, 0xE8, 0xE8}, // an accented letter of ISO 8859-1
        {csOther, 0xA1, 0xA1},
        {csOther, 0xA0, 0}, // never: 127 to 160
        {csOther, 127, 0},
        {csOther, 0x9F, 0},
        {csOther, 31, 0},
        {csOther, ',', 0}, // the named characters need their own flags
        {csOther, '-', 0},
        {csOther, '\'', 0},
        {csOther, '`', 0},
        {csOther, '_', 0},
        {csOther, 'a', 0},
        {csUpcase, 'q', 'Q'},
        {csUpcase | csSmall, 'q', 'Q'},
        {csUpcase, 'Q', 0},
        {csComma, ',', ','},
        {csApostrophe, '\'', '\''},
        {csApostrophe | csApostropheAsBackQuote, '\'', '`'},
        {csApostropheAsBackQuote, '\'', 0},
        {csBackQuote, '`', '`'},
        {csMinus, '-', '-'},
        {csPath, '\\', '\\'},
        {csPath, '-', 0},
        {csPath, '\'', 0},
        {csProfileName, ' ', ' '},
        {csProfileName, '-', '-'}, // Anna-Lena
        {csProfileName, '_', 0},
        {csProfileName, '/', 0},
        {csProfileName, '\\', 0},
        // Accented letters (Niccolò, Zoë, José, Ærø) but not × and ÷ or
        // other signs of the upper half.
        {csProfileName, 0xF2, 0xF2},
        {csProfileName, 0xEB, 0xEB},
        {csProfileName, 0xE9, 0xE9},
        {csProfileName, 0xC0, 0xC0},
        {csProfileName, 0xC6, 0xC6},
        {csProfileName, 0xFF, 0xFF},
        {csProfileName, 0xD7, 0},
        {csProfileName, 0xF7, 0},
        {csProfileName, 0xA9, 0},
        {csProfileName, 0xBF, 0},
        {csName, 0xF2, 0},
        {csOther, 0xF2, 0xF2},
        {csAccentedLetters, 'a', 0},
        // A code above 255 is never taken for its low byte.
        {0xFFF, 0x141, 0},
        {0xFFF, 0x100 + 'a', 0},
        {0xFFF, 0x1E8, 0},
        {0xFFF, key::Left, 0},
    };
    for (const auto& c : cases) {
        char buffer[4] = {};
        TInputLine line(0, 0, 100, 20, 0, buffer, 3, c.charset);
        EXPECT_EQ(line.FilterChar(c.typed), c.stored)
            << "charset " << c.charset << " code " << c.typed;
    }
}

class InputTest : public test::GuiTest {
protected:
    InputTest() {
        std::memset(storage.data(), '#', storage.size());
        storage[0] = '\0';
        auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, 0);
        line = dialog->Insert(
            std::make_unique<TInputLine>(100, 100, 300, 130, 0, storage.data(), 5, csName));
        second =
            dialog->Insert(std::make_unique<TInputLine>(100, 200, 300, 230, 0, other, 40, csPath));
        button =
            dialog->Insert(std::make_unique<TTextButton>(100, 400, 300, 440, "~X~ray", -1, 77, 1));
        {
            const TDrawingLock lock;
            dialog->SelectChild(line);
        }
        Push(std::move(dialog));
    }
    void Type(const std::string& text) {
        for (const char c : text) {
            Key(static_cast<unsigned char>(c) >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c,
                static_cast<unsigned char>(c));
        }
    }
    [[nodiscard]] std::string Text() const { return storage.data(); }

    // Room for maxLength 5 plus the terminating zero, and a guard after it.
    std::array<char, 8> storage{};
    char other[41] = "";
    TInputLine* line = nullptr;
    TInputLine* second = nullptr;
    TTextButton* button = nullptr;
};

TEST_F(InputTest, TypingStopsAtMaxLengthAndKeepsTheTerminator) {
    Type("Abc_1234");
    EXPECT_EQ(Text(), "Abc_1");
    EXPECT_EQ(storage[6], '#'); // nothing written past maxLength + 1
    EXPECT_EQ(line->Cursor(), 5);
    Key(key::Home);
    Key(key::Insert);
    EXPECT_TRUE(line->Overwrite());
    Type("Z");
    EXPECT_EQ(Text(), "Zbc_1"); // overwrite replaces even in a full text
    Key(key::End);
    Type("Q");
    EXPECT_EQ(Text(), "Zbc_1");
}

TEST_F(InputTest, EditingKeys) {
    Type("abc");
    Key(key::Left);
    Key(key::Backspace);
    EXPECT_EQ(Text(), "ac");
    EXPECT_EQ(line->Cursor(), 1);
    Key(key::Delete);
    EXPECT_EQ(Text(), "a");
    Key(key::Home);
    Type("x");
    EXPECT_EQ(Text(), "xa");
    Key(key::End);
    Key(key::Insert);
    Type("y"); // overwrite at the end appends
    EXPECT_EQ(Text(), "xay");
    Key(key::Right);
    EXPECT_EQ(line->Cursor(), 3);
    Type("!"); // not in the set: left alone
    EXPECT_EQ(Text(), "xay");
}

TEST_F(InputTest, AltLettersGoToTheHotKeysAndCtrlLettersNowhere) {
    Type("ab");
    // Ctrl+X is an editing shortcut elsewhere: neither typed nor a hot key.
    Key('x', 'x', mods::LCtrl);
    EXPECT_EQ(Text(), "ab");
    Drain();
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(line->Focused());
    Key('x', 'x', mods::LAlt);
    EXPECT_EQ(Text(), "ab");
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{77}));
    commands.clear();
    line->Focus(); // the hot key took the focus to the button
    Key(key::End);
    Key('x', 'x');
    EXPECT_EQ(Text(), "abx"); // without the modifier the field keeps it
    Drain();
    EXPECT_TRUE(commands.empty());
}

TEST_F(InputTest, EnterPostsTenOrMovesToTheNextField) {
    Key(key::Return, 13);
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{cmItemChosen}));
    line->SetNext(second);
    Key(key::Return, 13);
    EXPECT_TRUE(second->Focused());
    Drain();
    EXPECT_EQ(commands.size(), 1U);
}

TEST_F(InputTest, LosingTheFocusResetsTheCursorAndClearEmpties) {
    Type("abc");
    second->Focus();
    EXPECT_EQ(line->Cursor(), 0);
    EXPECT_EQ(Text(), "abc");
    line->Clear();
    EXPECT_EQ(Text(), "");
}

TEST_F(InputTest, WindowScrollsToKeepTheCursorCharacterShown) {
    // 200 - 16 = 184 pixels: 23 characters of 8 pixels.
    second->Focus();
    Type("abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(second->Cursor(), 30);
    // The cursor at the end needs a space: 22 characters show, up to the end.
    EXPECT_EQ(second->FirstVisible(), 8);
    Key(key::Home);
    EXPECT_EQ(second->FirstVisible(), 0);
    for (int i = 0; i < 23; ++i) {
        Key(key::Right);
    }
    // The cursor is on the 24th character: the window ends with it.
    EXPECT_EQ(second->Cursor(), 23);
    EXPECT_EQ(second->FirstVisible(), 1);
    // The text is drawn at left + 8 in the focused colour.
    EXPECT_EQ(Pixel(109, 214), Role(roListSelectedText));
}

TEST_F(InputTest, TruncatesAnOverlongCallerText) {
    std::array<char, 6> text{'a', 'b', 'c', 'd', 'e', 'f'};
    TInputLine guarded(0, 0, 100, 20, 0, text.data(), 5, csName);
    EXPECT_EQ(std::string(text.data()), "abcde");
}

class ColourTest : public test::GuiTest {};

TEST_F(ColourTest, CursorKeysStopAtTheGridEdgesAndClicksPick) {
    std::int32_t colour = 0;
    auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, 0);
    auto* grid = dialog->Insert(std::make_unique<TColorSelector>(100, 100, 419, 259, 0, &colour));
    Push(std::move(dialog));
    grid->Focus();
    struct Step {
        int key;
        int expected;
    };
    const Step steps[] = {{key::Up, 0},     {key::Left, 0},   {key::Right, 1},  {key::Down, 9},
                          {key::Down, 17},  {key::Down, 25},  {key::Down, 25},  {key::Right, 26},
                          {key::Right, 27}, {key::Right, 28}, {key::Right, 29}, {key::Right, 30},
                          {key::Right, 31}, {key::Right, 31}};
    for (const auto& s : steps) {
        Key(s.key);
        EXPECT_EQ(colour, s.expected) << "key " << s.key;
    }
    // Inner area 103..416 x 103..256 (border 2 + 1): 314 x 154.
    const Rect in = grid->Inner();
    EXPECT_EQ(in, (Rect{103, 103, 416, 256}));
    Click(104, 104);
    EXPECT_EQ(colour, 0);
    Click(416, 256);
    EXPECT_EQ(colour, 31);
    Click(103 + 314 * 3 / 8 + 10, 103 + 154 * 2 / 4 + 10);
    EXPECT_EQ(colour, 19);
    // Cell 19 (row 2, column 3) is sunken and shows colour 19 inside.
    const int x1 = 103 + 314 * 3 / 8;
    const int y1 = 103 + 154 * 2 / 4;
    EXPECT_EQ(Pixel(x1 + 5, y1 + 5), Screen().MapColour(19));
    EXPECT_EQ(Pixel(x1 + 5, y1), Role(roDark));    // sunken: dark top edge
    EXPECT_EQ(Pixel(103 + 2, 103), Role(roLight)); // colour 0: raised
}

} // namespace
} // namespace pelzo
