#include "core/Commands.h"
#include "graphics/Rect.h"
#include "gui/TCloseButton.h"
#include "gui/TDialog.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "tests/gui/GuiTestSupport.h"

namespace pelzo {
namespace {

using test::GuiTest;

struct RelativeCase {
    int a, b, c, d;
    Rect expected;
};

TEST(RelativeRect, OffsetsCountFromTheNearEdgeOrBackFromTheFarOne) {
    TGroup group(100, 200, 399, 499, 0);
    const RelativeCase cases[] = {
        {0, 0, 0, 0, {100, 200, 399, 499}},
        {10, 10, -10, -10, {110, 210, 389, 489}},
        {-40, 10, -10, 40, {359, 210, 389, 240}},
        {5, -20, 50, 0, {105, 479, 150, 499}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(group.RelativeRect(c.a, c.b, c.c, c.d), c.expected)
            << c.a << "," << c.b << "," << c.c << "," << c.d;
    }
    const Rect square = group.RelativeRect(-40, 10, -10, 40);
    EXPECT_EQ(square.Width(), 31);
    EXPECT_EQ(square.Height(), 31);
}

TEST(HotKeys, MarkedLetterAndMatchingBySymbolOrCharacter) {
    EXPECT_EQ(HotKeyOf("~O~K"), 'o');
    EXPECT_EQ(HotKeyOf("Sa~v~e"), 'v');
    EXPECT_EQ(HotKeyOf("plain"), 0);
    EXPECT_EQ(HotKeyOf("end~"), 0);
    EXPECT_EQ(HotKeyOf("~1~st"), '1');

    struct Case {
        int letter, sym, key;
        bool matches;
        std::uint32_t held = 0;
    };
    const Case cases[] = {
        {'O', 'o', 'O', true, mods::LShift}, // a capital matches whatever the shift state
        {'o', 'o', 'o', true},
        {'o', 'p', 'o', false}, // letters go by the key symbol, not the typed character
        {'1', '1', '!', false}, // other hot keys go by the typed character
        {'!', '1', '!', true},
        {13, key::Return, 13, true},  // Enter
        {13, key::KpEnter, 13, true}, // keypad enter types 13 too
        {27, key::Escape, 27, true},
        {-1, 'a', 'a', false},
        {0, 0, 0, false}, // 0 is no hot key
        // Ctrl and the system key make a shortcut of another kind; Alt and
        // the lock keys leave the letter a hot key.
        {'a', 'a', 1, false, mods::LCtrl},
        {'a', 'a', 'a', false, mods::RCtrl | mods::LShift},
        {'e', 'e', 'e', false, mods::LMeta},
        {'!', '1', '!', false, mods::RCtrl},
        {'a', 'a', 'a', true, mods::LAlt},
        {'a', 'a', 'a', true, mods::Num | mods::Caps},
    };
    for (const auto& c : cases) {
        TEvent e;
        e.keyState = ksPressed;
        e.sym = c.sym;
        e.key = c.key;
        e.mods = c.held;
        EXPECT_EQ(MatchesHotKey(e, c.letter), c.matches)
            << c.letter << " sym " << c.sym << " key " << c.key << " mods " << c.held;
    }
}

class ViewTest : public GuiTest {};

TEST_F(ViewTest, SquareBevelEdgesFaceCornersAndOutline) {
    TView view(10, 20, 49, 59, 0);
    view.state &= ~sfFramed;
    view.Redraw();
    EXPECT_EQ(Pixel(10, 20), Role(roOutline));
    EXPECT_EQ(Pixel(49, 59), Role(roOutline));
    // Rings 1 and 2 (border 2 inside the outline): light top and left, dark
    // bottom and right, the two off corners in the face colour.
    EXPECT_EQ(Pixel(11, 21), Role(roLight));
    EXPECT_EQ(Pixel(30, 22), Role(roLight));
    EXPECT_EQ(Pixel(12, 40), Role(roLight));
    EXPECT_EQ(Pixel(30, 58), Role(roDark));
    EXPECT_EQ(Pixel(47, 40), Role(roDark));
    EXPECT_EQ(Pixel(48, 21), Role(roFace));
    EXPECT_EQ(Pixel(11, 58), Role(roFace));
    EXPECT_EQ(Pixel(30, 40), Role(roFace));

    view.SetState(sfActive, false);
    EXPECT_EQ(Pixel(11, 21), Role(roLightInactive));
    EXPECT_EQ(Pixel(30, 58), Role(roDarkInactive));
    EXPECT_EQ(Pixel(30, 40), Role(roFaceInactive));

    view.SetState(sfActive | sfPressed, true);
    // Pressed is sunken: dark top-left, light bottom-right.
    EXPECT_EQ(Pixel(30, 22), Role(roDark));
    EXPECT_EQ(Pixel(30, 58), Role(roLight));
}

TEST_F(ViewTest, FocusFrameColourFollowsFocusAndActivity) {
    TGroup group(0, 0, 199, 199, 0);
    group.state &= ~(sfSelectable | sfFramed);
    auto* view = group.Insert(std::make_unique<TView>(20, 20, 80, 80, 0));
    group.SelectChild(view);
    EXPECT_TRUE(view->Focused());
    EXPECT_EQ(Pixel(20, 40), Role(roFocusFrame));
    view->SetState(sfActive, false);
    EXPECT_EQ(Pixel(20, 40), Role(roLightInactive));
    view->SetState(sfActive, true);
    view->SetState(sfFocused, false);
    // Unfocused, the frame is painted in the face it sits on: erased.
    EXPECT_EQ(Pixel(20, 40), Role(roFace));
}

TEST_F(ViewTest, PointerHoverAndPressFocusRules) {
    TGroup group(0, 0, 199, 199, 0);
    auto* thin = group.Insert(std::make_unique<TView>(10, 10, 10, 50, 0));
    auto* disabled = group.Insert(std::make_unique<TView>(30, 10, 60, 50, 0));
    auto* hidden = group.Insert(std::make_unique<TView>(70, 10, 90, 50, 0));
    group.Insert(std::make_unique<TStaticText>(100, 10, 150, 50, "label", 0));
    auto* plain = group.Insert(std::make_unique<TView>(160, 10, 190, 50, 0));
    disabled->state &= ~sfEnabled;
    hidden->state &= ~sfVisible;
    group.SelectChild(plain);

    TEvent e = At(10, 30);
    group.HandleEvent(e);
    EXPECT_TRUE(thin->Hover()); // a one-pixel-wide view contains its only column
    e = At(11, 30);
    group.HandleEvent(e);
    EXPECT_FALSE(thin->Hover());

    for (const int x : {45, 80, 120}) {
        TEvent press = At(x, 30);
        press.buttons = mbLeftPressed | mbLeftHeld;
        group.HandleEvent(press);
        EXPECT_EQ(group.Current(), plain) << "press at x " << x;
    }
    TEvent press = At(10, 30);
    press.buttons = mbLeftPressed | mbLeftHeld;
    group.HandleEvent(press);
    EXPECT_EQ(group.Current(), thin);
}

class DialogTest : public GuiTest {
protected:
    // A dialog with its close button and three text buttons, the middle one disabled.
    TDialog* MakeDialog(std::uint32_t options = 0) {
        auto dialog = std::make_unique<TDialog>(100, 100, 499, 399, options);
        a = dialog->Insert(
            std::make_unique<TTextButton>(120, 300, 200, 340, "~A~lpha", -1, 101, 1));
        b = dialog->Insert(std::make_unique<TTextButton>(210, 300, 290, 340, "~B~eta", -1, 102, 1));
        c = dialog->Insert(
            std::make_unique<TTextButton>(300, 300, 380, 340, "~G~amma", -1, 103, 1));
        b->state &= ~sfEnabled;
        {
            const TDrawingLock lock;
            dialog->SelectChild(a);
        }
        return Push(std::move(dialog));
    }
    TTextButton* a = nullptr;
    TTextButton* b = nullptr;
    TTextButton* c = nullptr;
};

TEST_F(DialogTest, TabAndShiftTabPostNextAndPreviousAndWrap) {
    TDialog* dialog = MakeDialog();
    Key(key::Tab, 9, 0, false);
    EXPECT_EQ(PendingCommands(), 1U);
    EXPECT_EQ(dialog->Current(), a); // the focus moves when the command comes back
    Drain();
    EXPECT_EQ(dialog->Current(), c); // the disabled button is skipped
    Key(key::Tab, 9, mods::LCtrl);   // Ctrl does not change the direction
    Drain();
    EXPECT_EQ(dialog->Current(), dialog->CloseButton()); // wrapped to the first child
    Key(key::Tab, 9, mods::RShift);
    Drain();
    EXPECT_EQ(dialog->Current(), c);
    Key(key::Tab, 9, mods::LShift | mods::LAlt);
    Drain();
    EXPECT_EQ(dialog->Current(), a);
    EXPECT_EQ(commands, (std::vector<int>{cmNext, cmNext, cmPrevious, cmPrevious}));
}

TEST_F(DialogTest, WrapStopsWhenTheFirstChildCannotBeSelected) {
    auto dialog = std::make_unique<TDialog>(100, 100, 499, 399, dfNoCloseButton);
    dialog->Insert(std::make_unique<TStaticText>(110, 110, 300, 130, "title", 0));
    auto* first = dialog->Insert(std::make_unique<TTextButton>(120, 300, 200, 340, "One", 0, 1, 1));
    auto* last = dialog->Insert(std::make_unique<TTextButton>(210, 300, 290, 340, "Two", 0, 2, 1));
    dialog->Insert(std::make_unique<TStaticText>(110, 350, 300, 370, "note", 0));
    dialog->SelectChild(last);
    dialog->SelectNext();
    EXPECT_EQ(dialog->Current(), last);
    dialog->SelectPrevious();
    EXPECT_EQ(dialog->Current(), first);
    dialog->SelectPrevious(); // the wrap lands on the last child, a text
    EXPECT_EQ(dialog->Current(), first);
}

// Pixels of role `role` inside the rectangle.
int CountRole(const test::GuiTest& t, const TScreen& screen, const Rect& r, std::uint32_t pixel) {
    (void)t;
    int n = 0;
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            n += screen.ReadPixel(x, y) == pixel ? 1 : 0;
        }
    }
    return n;
}

TEST_F(DialogTest, PushingGreysTheDialogBelowAndPoppingRestoresIt) {
    TDialog* first = MakeDialog();
    const Rect button{a->left, a->top, a->right, a->bottom};
    EXPECT_GT(CountRole(*this, Screen(), button, Role(roHotActive)), 0);
    EXPECT_EQ(Pixel(300, 200), Role(roFace));

    Push(std::make_unique<TDialog>(150, 150, 250, 250, 0));
    EXPECT_FALSE(first->Active());
    EXPECT_FALSE(a->Active());
    EXPECT_EQ(Pixel(300, 200), Role(roFaceInactive));
    // The hot letter turns light grey; the face around it is grey.
    EXPECT_EQ(CountRole(*this, Screen(), button, Role(roHotActive)), 0);
    EXPECT_GT(CountRole(*this, Screen(), button, Role(roHotInactive)), 0);
    EXPECT_EQ(Pixel((a->left + a->right) / 2, a->top + 3), Role(roFaceInactive));

    // Keys reach the top dialog only.
    Key('a');
    Drain();
    EXPECT_TRUE(commands.empty());

    Key(key::Escape, 27); // the top dialog's close button posts 4
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{cmClose}));
    EXPECT_EQ(Menu().TopDialog(), first);
    EXPECT_TRUE(first->Active());
    EXPECT_TRUE(a->Active());
    EXPECT_EQ(Pixel(300, 200), Role(roFace));
    EXPECT_GT(CountRole(*this, Screen(), button, Role(roHotActive)), 0);
}

TEST_F(DialogTest, SavedBackgroundIsPutBackExactly) {
    // A pattern under the dialog's area.
    for (int y = 80; y < 420; ++y) {
        for (int x = 80; x < 520; ++x) {
            Screen().WritePixel(x, y, static_cast<std::uint32_t>((x * 31 + y * 7) & 0xFFFF));
        }
    }
    std::vector<std::uint32_t> before;
    for (int y = 100; y <= 399; ++y) {
        for (int x = 100; x <= 499; ++x) {
            before.push_back(Pixel(x, y));
        }
    }
    TDialog* dialog = Push(std::make_unique<TDialog>(100, 100, 499, 399, dfSaveBackground));
    EXPECT_TRUE(dialog->HasSavedBackground());
    dialog->Open(); // a second Open saves nothing new
    EXPECT_NE(Pixel(300, 250), before[150 * 400 + 200]);
    // The screen under the dialog changes meanwhile (a game turn, say).
    Screen().Clear(9);
    Key(key::Escape, 27);
    Drain();
    EXPECT_EQ(Menu().TopDialog(), nullptr);
    std::vector<std::uint32_t> after;
    for (int y = 100; y <= 399; ++y) {
        for (int x = 100; x <= 499; ++x) {
            after.push_back(Pixel(x, y));
        }
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(Pixel(99, 99), Screen().MapColour(9));
}

TEST_F(DialogTest, StackedSavedBackgroundsUnwindTopFirst) {
    Screen().Clear(22);
    Push(std::make_unique<TDialog>(100, 100, 499, 399, dfSaveBackground));
    Push(std::make_unique<TDialog>(200, 200, 599, 499, dfSaveBackground));
    // Destroying the menu context destroys the whole stack from the bottom:
    // the upper dialog must restore first so the lower one's copy wins.
    SetInner(*Menu().Outer(), nullptr);
    EXPECT_EQ(Pixel(300, 300), Screen().MapColour(22));
    EXPECT_EQ(Pixel(550, 450), Screen().MapColour(22));
}

TEST_F(DialogTest, LockedSetStatePaintsNothingAndUnlockDoesNotRepaint) {
    TGroup group(10, 10, 110, 110, 0);
    group.state &= ~sfFramed;
    LockDrawing();
    group.SetState(sfActive, false);
    EXPECT_EQ(Pixel(50, 50), 0U);
    UnlockDrawing();
    EXPECT_EQ(Pixel(50, 50), 0U);
    EXPECT_FALSE(group.Active());
    group.Redraw();
    EXPECT_EQ(Pixel(50, 50), Role(roFaceInactive));
}

TEST_F(DialogTest, CloseButtonSitsTopRightAndDrawsItsCross) {
    TDialog* dialog = MakeDialog();
    TCloseButton* close = dialog->CloseButton();
    ASSERT_NE(close, nullptr);
    // w = 800 / 32 = 25, h = 12: a 25-pixel square set in by 12.
    EXPECT_EQ(close->left, 499 - 37);
    EXPECT_EQ(close->top, 112);
    EXPECT_EQ(close->right, 499 - 12);
    EXPECT_EQ(close->bottom, 137);
    EXPECT_FALSE(close->Has(sfOutlined));
    // r = 12, f = 12 - 8 = 4: the strokes start 8 in from the corner.
    EXPECT_EQ(Pixel(close->left + 8, close->top + 8), Role(roDarkFill));
    EXPECT_EQ(Pixel(close->left + 8, close->top + 9), Role(roDarkFill)); // two pixels thick
    EXPECT_EQ(Pixel(close->right - 8, close->top + 8), Role(roDarkFill));
    EXPECT_EQ(Pixel(close->left + 8, close->bottom - 8), Role(roDarkFill));
    EXPECT_EQ(Pixel((close->left + close->right) / 2, (close->top + close->bottom) / 2),
              Role(roDarkFill));
    EXPECT_EQ(Pixel((close->left + close->right) / 2, close->top + 5), Role(roFace));
}

TEST_F(DialogTest, CloseButtonWithNonSquareBoundsBecomesSquare) {
    TCloseButton close(10, 10, 40, 90, 27, cmClose, 0);
    close.Redraw();
    EXPECT_EQ(close.bottom, 40);
}

TEST_F(DialogTest, SubDialogGoesOnTheSameContext) {
    TDialog* first = MakeDialog();
    auto second = std::make_unique<TDialog>(150, 150, 250, 250, 0);
    TDialog* raw = second.get();
    first->OpenSubDialog(std::move(second));
    EXPECT_EQ(Menu().TopDialog(), raw);
    EXPECT_EQ(raw->Context(), &Menu());
    TDialog loose(0, 0, 10, 10, 0);
    loose.OpenSubDialog(std::make_unique<TDialog>(0, 0, 5, 5, 0)); // off a context: nothing
    EXPECT_EQ(Menu().TopDialog(), raw);
}

} // namespace
} // namespace pelzo

namespace pelzo {
namespace {

// The whole path through the program's own loop: SDL key events become
// records, Tab posts 11, the command comes back a turn later and moves the
// focus; Esc closes the dialog through command 4.
TEST(DialogLoop, TabAndEscThroughTheMainLoop) {
    test::LoopHarness harness;
    auto screen = TScreen::Create();
    ASSERT_NE(screen, nullptr);
    const ActiveScreenScope scope(*screen);
    TContext root;
    SetInner(root, std::make_unique<TMenuContext>(0));
    auto& menu = static_cast<TMenuContext&>(*root.Inner());
    auto dialog = std::make_unique<TDialog>(100, 100, 499, 399, 0);
    auto* one = dialog->Insert(std::make_unique<TTextButton>(120, 300, 200, 340, "One", 0, 1, 1));
    auto* two = dialog->Insert(std::make_unique<TTextButton>(210, 300, 290, 340, "Two", 0, 2, 1));
    dialog->SelectChild(one);
    menu.PushDialog(std::move(dialog));

    test::LoopHarness::Key(true, SDLK_TAB);
    test::LoopHarness::Key(false, SDLK_TAB);
    EXPECT_EQ(test::LoopHarness::RunTurns(root, 4), 4);
    EXPECT_EQ(two->OwnerGroup()->Current(), two);

    test::LoopHarness::Key(true, SDLK_ESCAPE);
    test::LoopHarness::Key(false, SDLK_ESCAPE);
    EXPECT_EQ(test::LoopHarness::RunTurns(root, 4), 4);
    EXPECT_EQ(menu.TopDialog(), nullptr);
}

} // namespace
} // namespace pelzo
