/*
 * Plays mouse and key records into text and image buttons, then checks the commands they post and
 * the pixels they draw. For the text buttons, each Mouse or Key call becomes one or two turns: a
 * turn first takes the oldest posted command and logs it, then hands the record to the menu
 * context. A command posted during a turn is therefore logged by a later one, which is why tests
 * call Drain before they look at the log. The picture tests build their buttons without a dialog
 * and call them directly, with a small archive supplying the images.
 */
#include "base/TArchiveWriter.h"
#include "base/TJoinFile.h"
#include "core/Commands.h"
#include "gui/TDialog.h"
#include "gui/TImage.h"
#include "gui/TImageButton.h"
#include "gui/TTextButton.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolder.h"

namespace pelzo {
namespace {

// Puts four buttons on one dialog and starts with "Save" selected. The button pointers stay valid
// after the dialog is moved into the menu context, because only its ownership changes hands.
class ButtonTest : public test::GuiTest {
protected:
    ButtonTest() {
        auto dialog = std::make_unique<TDialog>(100, 100, 499, 399, 0);
        // Besides its marked letter this button has hot key 13, so Enter reaches it even when
        // another button has the focus.
        ok = dialog->Insert(std::make_unique<TTextButton>(120, 300, 200, 340, "~O~K", 13, 201, 1));
        save =
            dialog->Insert(std::make_unique<TTextButton>(210, 300, 290, 340, "~S~ave", -1, 202, 1));
        digit = dialog->Insert(
            std::make_unique<TTextButton>(300, 300, 380, 340, "Page ~2~", -1, 203, 1));
        repeat = dialog->Insert(std::make_unique<TTextButton>(120, 200, 200, 240, "More", 0, 204,
                                                              bfCentred | bfAutoRepeat));
        {
            // Selecting a child would otherwise be free to draw, and the dialog is not on the
            // screen yet.
            const TDrawingLock lock;
            dialog->SelectChild(save);
        }
        dialog_ = Push(std::move(dialog));
    }
    TDialog* dialog_ = nullptr;
    TTextButton* ok = nullptr;
    TTextButton* save = nullptr;
    TTextButton* digit = nullptr;
    TTextButton* repeat = nullptr;
};

TEST_F(ButtonTest, ClickActivatesOnReleaseOverTheButton) {
    Mouse(240, 320, mbLeftPressed | mbLeftHeld);
    EXPECT_TRUE(save->Pressed());
    // The press alone posts nothing; the command comes with the release.
    EXPECT_TRUE(PendingCommands() == 0);
    Mouse(240, 320, mbLeftReleased);
    EXPECT_FALSE(save->Pressed());
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{202}));
}

TEST_F(ButtonTest, DraggingOutAndBackDoesNotActivate) {
    Mouse(340, 320, mbLeftPressed | mbLeftHeld);
    EXPECT_EQ(dialog_->Current(), digit);
    EXPECT_TRUE(digit->Pressed());
    // This point is outside the button but still inside the dialog. Leaving cancels the press for
    // good, so the final release over the button posts nothing.
    Mouse(450, 200, mbLeftHeld);
    EXPECT_FALSE(digit->Pressed());
    Mouse(340, 320, mbLeftHeld);
    EXPECT_FALSE(digit->Pressed()); // coming back does not press it again
    Mouse(340, 320, mbLeftReleased);
    Drain();
    EXPECT_TRUE(commands.empty());
}

TEST_F(ButtonTest, KeysPressUntilReleased) {
    struct Case {
        int sym, typed;
        std::uint32_t modifiers;
        int expected;
    };
    const Case cases[] = {
        {'s', 's', 0, 202},            // hot key
        {'s', 'S', mods::LShift, 202}, // a capital typed with Shift matches by symbol
        {'2', '2', 0, 203},            // a digit hot key by the typed character
        {'2', '"', mods::LShift, 0},   // ...so Shift+2 typing another character does not
        {key::Return, 13, 0, 202},     // Enter: the focused button, and OK's hot key 13
    };
    for (const auto& c : cases) {
        commands.clear();
        // A hot key moves the focus to its button, so each case starts again from "Save". The
        // Enter case relies on that.
        dialog_->SelectChild(save);
        // The release is held back so that the pressed state can be seen; Key cannot send a
        // release by itself, hence the record built by hand below.
        Key(c.sym, c.typed, c.modifiers, false);
        if (c.expected != 0) {
            EXPECT_TRUE(dialog_->Current()->Pressed()) << c.sym;
        }
        EXPECT_EQ(PendingCommands(), 0U) << "nothing before the release, key " << c.sym;
        TEvent up = At(0, 0);
        up.keyState = ksReleased;
        up.sym = c.sym;
        up.key = c.sym;
        Turn(up);
        Drain();
        if (c.expected == 0) {
            EXPECT_TRUE(commands.empty()) << c.sym;
        } else {
            ASSERT_FALSE(commands.empty()) << c.sym;
            // Only the first command is compared, because Enter posts a second one for the button
            // with hot key 13.
            EXPECT_EQ(commands.front(), c.expected) << c.sym;
        }
    }
}

TEST_F(ButtonTest, EnterPressesTheFocusedButtonAndTheEnterHotKeyButton) {
    Key(key::Return, 13);
    Drain();
    // The focused button first: it keeps the focus while Enter holds it down.
    EXPECT_EQ(commands, (std::vector<int>{202, 201}));
    EXPECT_EQ(dialog_->Current(), save);
    EXPECT_FALSE(ok->Pressed());
    EXPECT_FALSE(save->Pressed());
}

TEST_F(ButtonTest, DisabledOrInactiveButtonsIgnoreKeysAndClicks) {
    save->SetState(sfEnabled, false);
    Key('s');
    Click(240, 320);
    Drain();
    EXPECT_TRUE(commands.empty());
    // The point is 25 pixels in from the button's left edge and 3 below its top, on the plain face
    // clear of the caption.
    EXPECT_EQ(Pixel(205 + 30, 303), Role(roFaceInactive));

    save->SetState(sfEnabled, true);
    // The new dialog does not overlap the old one; being on top is enough to make the old one
    // inactive. Its button is enabled again by now, so inactivity alone must stop the key.
    auto cover = std::make_unique<TDialog>(600, 100, 700, 200, dfNoCloseButton);
    Push(std::move(cover));
    dialog_->HandleEvent(
        *std::make_unique<TEvent>(At(240, 320))); // reaching it directly changes nothing
    TEvent press = At(240, 320);
    press.keyState = ksPressed;
    press.sym = press.key = 's';
    dialog_->HandleEvent(press);
    EXPECT_FALSE(save->Pressed());
}

TEST_F(ButtonTest, AutoRepeatPostsAtEveryRepeatTickWhileHeld) {
    Mouse(160, 220, mbLeftPressed | mbLeftHeld);
    EXPECT_EQ(dialog_->Current(), repeat);
    Mouse(160, 220, mbLeftHeld);
    Mouse(160, 220, mbLeftHeld | mbLeftRepeat);
    Mouse(160, 220, mbLeftHeld | mbLeftRepeat);
    Mouse(160, 220, mbLeftReleased);
    Drain();
    // One command for the press and release, as the quick click below shows, and one for each of
    // the two repeat ticks: 1 + 2 = 3. The turn that only holds the button adds none.
    EXPECT_EQ(commands, (std::vector<int>{204, 204, 204}));

    commands.clear();
    Click(160, 220); // quickly: exactly once
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{204}));
}

TEST_F(ButtonTest, FocusFrameSitsInsideTheButtonAndMovesWhenPressed) {
    // Rounded frame of radius 12 inset by 5: its top side runs at top + 5.
    EXPECT_EQ(Pixel(250, 305), Role(roFocusFrame));
    Mouse(250, 320, mbLeftPressed | mbLeftHeld);
    // A pressed button draws its contents one pixel lower, so the frame's top side moves from 305
    // to 306.
    EXPECT_EQ(Pixel(250, 306), Role(roFocusFrame));
    EXPECT_NE(Pixel(250, 305), Role(roFocusFrame));
}

class ImageButtonTest : public test::GuiTest {
protected:
    ImageButtonTest() {
        TArchiveWriter writer;
        // Type 4 position 10: a 12 x 12 picture, a white square on a magenta
        // key colour (its top-left pixel).
        for (int i = 0; i <= 10; ++i) {
            writer.Add(4, static_cast<std::uint16_t>(i), "pic" + std::to_string(i),
                       test::MakeBmp8(12, 12, [](int x, int y) -> std::uint8_t {
                           return (x >= 3 && x < 9 && y >= 3 && y < 9) ? 2 : test::kPointerKeyIndex;
                       }));
        }
        const auto path = m_folder.Path() / "resource.bin";
        // The fatal ASSERT macros return from the function and cannot be used in a constructor, so
        // a failed write is only recorded here.
        EXPECT_TRUE(writer.WriteFile(path));
        m_archive = TJoinFile::Load(path.string());
        SetMainArchive(m_archive.get());
    }
    // The main archive is a raw pointer to m_archive. It is reset here because members are
    // destroyed only after this body has run.
    ~ImageButtonTest() override { SetMainArchive(nullptr); }

private:
    test::TempFolder m_folder;
    std::unique_ptr<TJoinFile> m_archive;
};

TEST_F(ImageButtonTest, PictureIsCentredKeyedAndDitheredWhenGreyed) {
    TImageButton button(100, 100, 139, 139, 4, 10, -1, 1018, 0);
    ASSERT_NE(button.Image(), nullptr);
    button.state &= ~sfFramed;
    // Writing to state directly does not repaint, so the test calls Redraw itself. SetState below
    // does its own repainting.
    button.Redraw();
    // Centre (120, 120): the picture spans 114..125, its white square 117..122.
    EXPECT_EQ(Pixel(120, 120), Screen().MapColour(15));
    EXPECT_EQ(Pixel(115, 115), Role(roFace)); // the key colour shows the face
    button.SetState(sfEnabled, false);
    EXPECT_EQ(Pixel(121, 120), Role(roDarkFill)); // x + y odd: black
    EXPECT_EQ(Pixel(120, 120), Screen().MapColour(15));
    EXPECT_EQ(Pixel(104, 103), Role(roDarkFill));      // inside the border of 2
    EXPECT_EQ(Pixel(116, 101), Role(roLightInactive)); // on the bevel: untouched

    TImageButton plain(200, 100, 239, 139, 4, 10, -1, 1018, bfNoDither);
    plain.state &= ~(sfFramed | sfEnabled);
    plain.Redraw();
    // 221 + 120 is odd, so dithering would have blackened this pixel of the white square, which
    // spans 217 to 222.
    EXPECT_EQ(Pixel(221, 120), Screen().MapColour(15));
}

TEST_F(ImageButtonTest, MissingPictureDrawsTheBevelOnly) {
    TImageButton button(100, 100, 139, 139, 4, 40, -1, 1018, 0);
    EXPECT_EQ(button.Image(), nullptr);
    button.Redraw();
    // With no picture the centre pixel keeps the face colour instead of the white seen in the test
    // above.
    EXPECT_EQ(Pixel(120, 120), Role(roFace));
}

TEST_F(ImageButtonTest, ImageIsSunkenUnselectableAndGreysOutLikeTheButton) {
    TImage image(300, 100, 339, 139, 0, 4, 10);
    EXPECT_FALSE(image.CanSelect());
    image.Redraw();
    EXPECT_EQ(Pixel(320, 120), Screen().MapColour(15));
    EXPECT_EQ(Pixel(320, 101), Role(roDark)); // sunken: the top edge is dark
    // An image greys when it loses sfActive, without being disabled; 321 + 120 is odd, so the
    // dither blackens that pixel.
    image.SetState(sfActive, false);
    EXPECT_EQ(Pixel(321, 120), Role(roDarkFill));
    TImage plain(400, 100, 439, 139, bfNoBevel | bfOpaque, 4, 10);
    plain.state &= ~sfActive;
    plain.Redraw();
    EXPECT_EQ(Pixel(421, 120), Screen().MapColour(15)); // no bevel: no dither either
    EXPECT_NE(Pixel(415, 115), 0U);                     // opaque: the key colour shows
}

} // namespace
} // namespace pelzo
