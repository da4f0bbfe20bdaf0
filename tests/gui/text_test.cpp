/*
 * Checks static texts, labels and the game menu on an in-memory screen, reading back pixels,
 * bounds and the commands that were posted. Tests push a dialog or menu, feed it keys or pointer
 * events, then call Drain so that posted commands come back and take effect. The menu tests share
 * one menu of three lines followed by an ordinary button, built afresh for each test with the
 * first line selected.
 */
#include "core/Commands.h"
#include "gui/TCloseButton.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "gui/TMenuLine.h"
#include "gui/TTextButton.h"
#include "tests/gui/GuiTestSupport.h"

namespace pelzo {
namespace {

class TextTest : public test::GuiTest {};

TEST_F(TextTest, StaticTextBoundsFollowTheTextWithoutMarkers) {
    // The test font is 8 pixels per character and 8 high.
    struct Case {
        // Bounds are read after Redraw. Centred "~a~bc" measures 3 * 8 = 24 pixels around x 170,
        // giving 158..182. Left or right alignment adds one pixel: "abc" runs from 150 to 150 + 1
        // + 24 = 175, and "abcd" from 190 - 33 = 157.
        std::uint32_t options;
        const char* text;
        Rect expected;
    };
    const Case cases[] = {
        {tfCentred | tfVCentred,
         "wide text here",
         {114, 96, 226, 104}},                                  // grows beyond 150..190 both ways
        {tfCentred | tfVCentred, "~a~bc", {158, 96, 182, 104}}, // measured without the markers
        {0, "abc", {150, 80, 175, 88}},
        {tfRight | tfBottom, "abcd", {157, 112, 190, 120}},
    };
    for (const auto& c : cases) {
        TStaticText text(150, 80, 190, 120, c.text, c.options);
        text.Redraw();
        EXPECT_EQ((Rect{text.left, text.top, text.right, text.bottom}), c.expected) << c.text;
    }
}

TEST_F(TextTest, StaticTextColoursAndHiddenOption) {
    TGroup group(0, 0, 399, 299, 0);
    // Cleared before Redraw so the group's plain face is on the screen; the hidden text is later
    // judged by that face still showing through.
    group.state &= ~sfFramed;
    group.Redraw();
    auto* text = group.Insert(std::make_unique<TStaticText>(10, 10, 200, 30, "Hello", 0));
    text->Redraw();
    EXPECT_EQ(Pixel(12, 11), Role(roText)); // first glyph's box starts at left + 1 + 1
    text->textColor = Screen().MapColour(8);
    text->Redraw();
    EXPECT_EQ(Pixel(12, 11), Screen().MapColour(8));
    auto* hidden = group.Insert(std::make_unique<TStaticText>(10, 50, 200, 70, "Hidden", tfHidden));
    hidden->Redraw();
    EXPECT_EQ(Pixel(12, 51), Role(roFace));
}

TEST_F(TextTest, LabelFocusesItsControlUnlessTheControlIsDisabled) {
    auto dialog = std::make_unique<TDialog>(100, 100, 499, 399, 0);
    auto* first = dialog->Insert(std::make_unique<TTextButton>(120, 300, 200, 340, "One", 0, 1, 1));
    auto* target =
        dialog->Insert(std::make_unique<TTextButton>(210, 300, 290, 340, "Two", 0, 2, 1));
    // The hot key argument -1 takes the marked letter, here 'n'. Both buttons have unmarked
    // captions and hot key 0, so only the label can answer it.
    auto* label =
        dialog->Insert(std::make_unique<TLabel>(210, 260, 290, 280, "~N~ame", -1, target, 0));
    dialog->SelectChild(first);
    Push(std::move(dialog));
    EXPECT_FALSE(label->Has(sfSelectable));
    Key('n');
    EXPECT_EQ(target->OwnerGroup()->Current(), target);

    // Focus goes back to the first button before each attempt; otherwise the result of the
    // previous step would satisfy the next check.
    first->Focus();
    Click(label->left + 2, label->top + 2);
    EXPECT_EQ(target->OwnerGroup()->Current(), target);

    first->Focus();
    target->SetState(sfEnabled, false);
    Key('n');
    EXPECT_EQ(target->OwnerGroup()->Current(), first);

    TLabel early(0, 0, 10, 10, "x", 0, target, 0);
    EXPECT_FALSE(early.Enabled()); // made for a disabled control: starts disabled
}

class MenuTest : public test::GuiTest {
protected:
    MenuTest() {
        // Must come before the menu is made: TMenu takes no bounds as arguments, and its edges are
        // later expected at 12 and 587.
        TMenu::SetMenuRect(Rect{12, 12, 787, 587});
        auto menu = std::make_unique<TMenu>();
        for (int i = 0; i < 3; ++i) {
            static const char* const texts[] = {"~P~lay", "~E~dit", "~Q~uit"};
            // Lines start at y 200, 240 and 280, are 30 high and post 300, 301 and 302.
            lines[i] = menu->Insert(std::make_unique<TMenuLine>(
                200, 200 + 40 * i, 600, 230 + 40 * i, texts[i], -1, 300 + i, mlCentred));
        }
        after = menu->Insert(
            std::make_unique<TTextButton>(200, 400, 600, 440, "Other", 0, 399, bfCentred));
        {
            // The lock keeps SelectChild from painting a menu that is not on the stack yet. Its
            // block ends before Push, which has to paint.
            const TDrawingLock lock;
            menu->SelectChild(lines[0]);
        }
        menu_ = Push(std::move(menu));
    }
    TMenu* menu_ = nullptr;
    TMenuLine* lines[3] = {};
    TTextButton* after = nullptr;
};

TEST_F(MenuTest, ArrowsMoveTheBarAndStopAtTheLastMenuLine) {
    EXPECT_EQ(Pixel(210, 205), Role(roDarkFill)); // the focused bar is black
    EXPECT_EQ(Pixel(210, 245), Role(roFace));
    Key(key::Down);
    Drain();
    EXPECT_EQ(menu_->Current(), lines[1]);
    EXPECT_EQ(Pixel(210, 245), Role(roDarkFill));
    EXPECT_EQ(Pixel(210, 205), Role(roFace));
    Key(key::Down);
    Drain();
    // The third Down still posts its command, so three cmLineDown are recorded although the bar
    // moved twice.
    Key(key::Down); // the button after the last line is not entered
    Drain();
    EXPECT_EQ(menu_->Current(), lines[2]);
    Key(key::Up);
    Drain();
    EXPECT_EQ(menu_->Current(), lines[1]);
    EXPECT_EQ(commands, (std::vector<int>{cmLineDown, cmLineDown, cmLineDown, cmLineUp}));
}

TEST_F(MenuTest, RepeatTicksMoveOneLineEach) {
    TEvent held = At(0, 0);
    held.keyState = ksHeld | ksRepeat;
    held.sym = held.key = key::Down;
    Turn(held);
    Drain();
    EXPECT_EQ(menu_->Current(), lines[1]);
    // Held without the repeat flag is the state between ticks and must not move the bar.
    held.keyState = ksHeld;
    Turn(held);
    Drain();
    EXPECT_EQ(menu_->Current(), lines[1]);
}

TEST_F(MenuTest, ChoosingByEnterHotKeyAndPointer) {
    Key(key::Return, 13);
    Drain();
    Key('q');
    Drain();
    EXPECT_EQ(menu_->Current(), lines[2]);
    // Dragging with the button held moves the bar; releasing chooses.
    Mouse(300, 210, mbLeftPressed | mbLeftHeld);
    // y 210 lies in the first line and y 250 in the second. The press posts nothing by itself, so
    // the release adds just 301.
    Mouse(300, 250, mbLeftHeld);
    EXPECT_EQ(menu_->Current(), lines[1]);
    Mouse(300, 250, mbLeftReleased);
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{300, 302, 301}));
}

TEST_F(MenuTest, CloseButtonPostsFiveAndTheMenuStays) {
    EXPECT_EQ(menu_->left, 12);
    EXPECT_EQ(menu_->bottom, 587);
    Key(key::Escape, 27);
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{cmLeaveGame}));
    EXPECT_EQ(Menu().TopDialog(), menu_);
}

} // namespace
} // namespace pelzo
