/*
 * Checks groups of check boxes and radio buttons, and a check box standing alone, for layout,
 * input, focus and drawing. A check box flips a byte of the caller, while a radio group stores the
 * number of the chosen item, counted from 1. Focus has two levels: the dialog has a current child
 * and a group has a current item, and a hot key can change both at once. The fixture starts with a
 * plain button selected, so a test that needs arrows in a group must focus the group first.
 */
#include "core/Commands.h"
#include "gui/TCheckBox.h"
#include "gui/TCheckBoxes.h"
#include "gui/TDialog.h"
#include "gui/TRadioButton.h"
#include "gui/TRadioButtons.h"
#include "gui/TTextButton.h"
#include "tests/gui/GuiTestSupport.h"

#include <array>

namespace pelzo {
namespace {

// The nested calls build the chain from its end, so Red is item 1 and Blue item 3. The letter
// between tildes is the hot key.
std::unique_ptr<TItemNode> ThreeItems() {
    return NewItem("~R~ed", -1, NewItem("~G~reen", -1, NewItem("~B~lue", -1)));
}

class SelectorTest : public test::GuiTest {
protected:
    // One group has a title and the other has none, so that both layouts are covered. The raw
    // pointers stay usable after the move because the dialog still owns the views.
    void Build(std::int32_t choice) {
        radioValue = choice;
        auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, 0);
        first =
            dialog->Insert(std::make_unique<TTextButton>(60, 480, 200, 520, "Button", 0, 99, 1));
        boxes = dialog->Insert(
            std::make_unique<TCheckBoxes>(60, 100, 360, 300, "", 0, bytes.data(),
                                          NewItem("~S~ound", -1, NewItem("~M~usic", -1))));
        radios = dialog->Insert(std::make_unique<TRadioButtons>(400, 100, 700, 400, "Colour", 0,
                                                                &radioValue, ThreeItems()));
        {
            const TDrawingLock lock;
            dialog->SelectChild(first);
        }
        dialog_ = Push(std::move(dialog));
    }
    // `n` counts from 1 like the radio value, while ChildAt counts from 0. The unchecked cast
    // relies on the groups having only selector items as children.
    TSelectorItem* Item(TGroup* group, int n) {
        return static_cast<TSelectorItem*>(group->ChildAt(n - 1));
    }

    // The 7 stands for a checked box that was not set to 1 by the control.
    std::array<std::uint8_t, 2> bytes{0, 7};
    std::int32_t radioValue = 0;
    TDialog* dialog_ = nullptr;
    TTextButton* first = nullptr;
    TCheckBoxes* boxes = nullptr;
    TRadioButtons* radios = nullptr;
};

TEST_F(SelectorTest, LayoutPlacesOneItemPerTextWithAndWithoutTitle) {
    Build(2);
    ASSERT_EQ(boxes->ChildCount(), 2);
    ASSERT_EQ(radios->ChildCount(), 3);
    // Without a title: centres at top + H * k / (n + 1) = 100 + 200k/3; l = 10.
    const TView* b1 = boxes->ChildAt(0);
    EXPECT_EQ((Rect{b1->left, b1->top, b1->right, b1->bottom}), (Rect{71, 154, 349, 178}));
    // Multiplying before dividing matters: 400 / 3 is 133, while 2 * (200 / 3) would be 132.
    EXPECT_EQ((boxes->ChildAt(1)->top + boxes->ChildAt(1)->bottom) / 2, 100 + 400 / 3);
    // With a title: the title slot is H / (n + 2) and item k sits at H (k + 1) / (n + 2).
    for (int k = 1; k <= 3; ++k) {
        const TView* item = radios->ChildAt(k - 1);
        // With three items the centres are at 220, 280 and 340.
        EXPECT_EQ((item->top + item->bottom) / 2, 100 + 300 * (k + 1) / 5) << k;
    }
    // Marks: 800 / 48 + 2 = 18, square, from left + 18.
    const TSelectorItem* item = Item(radios, 1);
    EXPECT_EQ(item->markSize, 18);
    EXPECT_EQ(item->markLeft, item->left + 18);
    EXPECT_EQ(item->markRight - item->markLeft, 18);
    EXPECT_EQ(item->markBottom - item->markTop, 18);
    EXPECT_EQ(radios->Current(), radios->ChildAt(1)); // the chosen button is current
}

TEST_F(SelectorTest, CheckBoxesFlipTheirBytesByClickSpaceAndHotKey) {
    Build(1);
    // Any non-zero byte shows checked.
    EXPECT_FALSE(Item(boxes, 1)->Pressed());
    EXPECT_TRUE(Item(boxes, 2)->Pressed());
    const TSelectorItem* second = Item(boxes, 2);
    Click(second->markLeft + 5, second->markTop + 5);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(dialog_->Current(), boxes);
    EXPECT_EQ(boxes->Current(), second);
    Click(second->markLeft + 5, second->markTop + 5);
    // Checking again writes 1; the 7 from before is not restored.
    EXPECT_EQ(bytes[1], 1);
    Key(key::Space, ' ');
    EXPECT_EQ(bytes[1], 0);
    Key(key::Return, 13);
    EXPECT_EQ(bytes[1], 1);

    // A hot key from elsewhere: the group takes the dialog's focus, the item
    // the group's, and the byte flips.
    first->Focus();
    Key('s');
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(dialog_->Current(), boxes);
    EXPECT_EQ(boxes->Current(), Item(boxes, 1));
    EXPECT_TRUE(Item(boxes, 1)->Focused());
    EXPECT_FALSE(Item(boxes, 2)->Focused());
}

TEST_F(SelectorTest, RadioGroupWithoutValidChoiceShowsNoneAndArrowsChooseWithoutWrapping) {
    // Both values are just outside the valid 1..3, one on each side.
    for (const std::int32_t start : {0, 4}) {
        Build(start);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FALSE(Item(radios, k)->Pressed()) << start << " item " << k;
        }
        EXPECT_EQ(radios->Current(), radios->ChildAt(0));
        // The dialog is removed before the next Build, so that dialogs do not pile up.
        Menu().PopDialog();
    }
    Build(0);
    radios->Focus();
    EXPECT_TRUE(Item(radios, 1)->Focused());
    // The arrow moves on from the current item, not from the stored value: with no choice, item 1
    // is current, so the first Down chooses 2 and skips 1.
    Key(key::Down);
    Drain();
    EXPECT_EQ(radioValue, 2);
    EXPECT_EQ(radios->Current(), radios->ChildAt(1));
    Key(key::Down);
    Drain();
    Key(key::Down);
    Drain();
    EXPECT_EQ(radioValue, 3);
    EXPECT_EQ(radios->Current(), radios->ChildAt(2));
    Key(key::Up);
    Drain();
    EXPECT_EQ(radioValue, 2);
    EXPECT_TRUE(Item(radios, 2)->Pressed());
    EXPECT_FALSE(Item(radios, 3)->Pressed());
    // The third Down still posts its command although the choice stays at 3; the stop at the end
    // comes after posting.
    EXPECT_EQ(commands, (std::vector<int>{cmLineDown, cmLineDown, cmLineDown, cmLineUp}));
}

// The button has the focus, so the key must neither change the value nor post a command.
TEST_F(SelectorTest, ArrowsOfAnUnfocusedSelectorDoNothing) {
    Build(1);
    Key(key::Down);
    Drain();
    EXPECT_EQ(radioValue, 1);
    EXPECT_TRUE(commands.empty());
}

TEST_F(SelectorTest, DisablingTheChosenItemKeepsTheValueAndMovesCurrentToTheFirst) {
    Build(3);
    radios->Focus();
    radios->EnableItem(3, false);
    // The caller's value still names the disabled item, so the value and the current item differ
    // until another item is chosen.
    EXPECT_EQ(radioValue, 3);
    EXPECT_FALSE(radios->ChildAt(2)->Enabled());
    EXPECT_EQ(radios->Current(), radios->ChildAt(0));
    EXPECT_TRUE(radios->ChildAt(0)->Focused());
    Key('b'); // a disabled item's hot key does nothing
    EXPECT_EQ(radios->Current(), radios->ChildAt(0));
    Key('g');
    EXPECT_EQ(radioValue, 2);
}

TEST_F(SelectorTest, MarksAndFramesAtFixedPixels) {
    Build(2);
    // The focus frame checked below is drawn only while the group has the focus.
    radios->Focus();
    // The chosen diamond has its dot (radius 2, role 0) at the centre and its
    // edges exchanged: the left edge dark.
    const TSelectorItem* chosen = Item(radios, 2);
    const int cx = (chosen->markLeft + chosen->markRight) / 2;
    const int cy = (chosen->markTop + chosen->markBottom) / 2;
    EXPECT_EQ(Pixel(cx, cy), Role(roDarkFill));
    // The mark is 18 wide, so its left corner is 9 pixels from the centre and the frame 10.
    EXPECT_EQ(Pixel(cx - 9, cy), Role(roDark));
    const TSelectorItem* other = Item(radios, 3);
    EXPECT_EQ(Pixel(other->markLeft, (other->markTop + other->markBottom) / 2), Role(roLight));
    // The focus frame is a diamond one pixel outside the mark.
    EXPECT_EQ(Pixel(cx - 10, cy), Role(roFocusFrame));
    // Checked box: sunken bevel (dark top edge) and the tick's foot in black.
    const TSelectorItem* box = Item(boxes, 2);
    EXPECT_EQ(Pixel(box->markLeft + 5, box->markTop), Role(roDark));
    EXPECT_EQ(Pixel(box->markLeft + 3, box->markBottom - 3), Role(roDarkFill));
}

TEST_F(SelectorTest, SingleCheckBoxDrawsNoFrame) {
    std::uint8_t value = 1;
    auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, dfNoCloseButton);
    auto* single = dialog->Insert(
        std::make_unique<TCheckBoxes>(60, 100, 360, 200, "", 0, &value, NewItem("Only", -1)));
    Push(std::move(dialog));
    // The item is focused here, so a missing frame is due to the group having a single item and
    // not to missing focus.
    single->Focus();
    const TSelectorItem* item = Item(single, 1);
    EXPECT_TRUE(item->Focused());
    EXPECT_NE(Pixel(item->markLeft - 1, item->markTop + 8), Role(roFocusFrame));
}

TEST_F(SelectorTest, FreeStandingCheckBoxOnACallersByte) {
    std::uint8_t flag = 0;
    auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, 0);
    auto* box = dialog->Insert(std::make_unique<TCheckBox>(60, 100, 360, 130, "~D~emo", -1, &flag));
    Push(std::move(dialog));
    // Nothing was selected beforehand; the hot key both gives the box the focus and flips the
    // byte.
    Key('d');
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(box->Focused());
    EXPECT_TRUE(box->Pressed());
    Click(box->markLeft + 2, box->markTop + 2);
    EXPECT_EQ(flag, 0);
    // Once disabled, the box must ignore the hot key as well as the mouse.
    box->SetState(sfEnabled, false);
    Key('d');
    Click(box->markLeft + 2, box->markTop + 2);
    EXPECT_EQ(flag, 0);
}

} // namespace
} // namespace pelzo
