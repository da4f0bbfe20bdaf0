#include "base/TStringTable.h"
#include "core/Commands.h"
#include "gui/TBusySign.h"
#include "gui/TCloseButton.h"
#include "gui/TGetNameDialog.h"
#include "gui/TInputLine.h"
#include "gui/TMessageDialog.h"
#include "gui/TPauseDialog.h"
#include "gui/TQueryDialog.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "tests/gui/GuiTestSupport.h"

#include <cstring>
#include <string>

namespace pelzo {
namespace {

class StandardTest : public test::GuiTest {
protected:
    StandardTest() {
        SetStringTable(
            TStringTable::FromBytes(test::MakeStringTable({{{0, 3}, "~Y~es"},
                                                           {{0, 4}, "~N~o"},
                                                           {{0, 6}, "~O~K"},
                                                           {{0, 12}, "Pause"},
                                                           {{26, 2}, "Please wait..."}})));
    }
    ~StandardTest() override { SetStringTable(nullptr); }

    template <typename T> T* ChildOfType(TGroup& group, int nth = 0) {
        for (int i = 0; i < group.ChildCount(); ++i) {
            if (auto* child = dynamic_cast<T*>(group.ChildAt(i)); child != nullptr && nth-- == 0) {
                return child;
            }
        }
        return nullptr;
    }
};

// m = 800 / 64 = 12; s = 8 (the test font).
// Work that ends at once shows nothing; longer work shows the sign in the
// middle of the screen, and the screen under it comes back when it ends.
TEST_F(StandardTest, TheBusySignShowsOnlyForLongWorkAndLeavesNoTrace) {
    Screen().FillArea(Rect{0, 0, 799, 599}, Screen().RgbToPixel(0, 0, 255));
    const auto pixels = [&] {
        const SDL_Surface& surface = Screen().Surface();
        const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
        return std::vector<std::uint8_t>(bytes, bytes + surface.pitch * surface.h);
    };
    const std::vector<std::uint8_t> before = pixels();
    {
        TBusySign quick(60000);
        quick.Tick();
        EXPECT_FALSE(quick.Shown());
    }
    EXPECT_EQ(pixels(), before);
    {
        TBusySign slow(0);
        slow.Tick();
        ASSERT_TRUE(slow.Shown());
        const Rect area = slow.Area();
        EXPECT_LT(area.x1, 400);
        EXPECT_GT(area.x2, 400);
        EXPECT_LT(area.y1, 300);
        EXPECT_GT(area.y2, 300);
        int ink = 0;
        for (int y = area.y1; y <= area.y2; ++y) {
            for (int x = area.x1; x <= area.x2; ++x) {
                ink += Screen().ReadPixel(x, y) == Screen().UiColour(roText);
            }
        }
        EXPECT_GT(ink, 20) << "the text stands in the box";
        slow.Tick(); // shown once
    }
    EXPECT_EQ(pixels(), before);
}

TEST_F(StandardTest, MessageDialogSizesFromItsTextsAndCentres) {
    struct Case {
        const char* title;
        std::string message;
        int halfWidth;
    };
    const Case cases[] = {
        {"Hi", "Short", 144},              // 24m
        {"Hi", std::string(40, 'x'), 208}, // 320 + 8m = 416 wide
    };
    for (const auto& c : cases) {
        const std::string& message = c.message;
        TMessageDialog dialog(400, 300, c.title, message, 0);
        EXPECT_EQ(dialog.left, 400 - c.halfWidth) << message;
        EXPECT_EQ(dialog.right, 400 + c.halfWidth) << message;
        EXPECT_EQ(dialog.top, 300 - 80);
        EXPECT_EQ(dialog.bottom, 300 + 80);
        auto* ok = ChildOfType<TTextButton>(dialog, 0);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->Caption(), "~O~K");
        EXPECT_EQ((Rect{ok->left, ok->top, ok->right, ok->bottom}),
                  (Rect{304, 380 - 56, 496, 380 - 24}));
        EXPECT_TRUE(ok->Focused());
        EXPECT_EQ(dialog.CloseButton()->right, dialog.right - 12);
    }
}

// A message wider than the screen (a long folder path, a name without
// blanks) is wrapped, after a path separator where there is one, and the
// dialog stays on the screen; what does not fit even so ends in "...".
TEST_F(StandardTest, MessageDialogWrapsALongMessageAndStaysOnTheScreen) {
    std::string path;
    for (int i = 0; path.size() < 300; ++i)
        path += "/folder" + std::to_string(i);
    struct Case {
        std::string message;
        bool whole; // every character is shown
    };
    const Case cases[] = {{path, true},
                          {std::string(500, 'w'), true},
                          {std::string(20000, 'w'), false},
                          {"word " + std::string(95, 'v'), true}};
    for (const auto& c : cases) {
        TMessageDialog dialog(400, 300, "Title", c.message, 0);
        EXPECT_GE(dialog.left, 0);
        EXPECT_LE(dialog.right, 799);
        EXPECT_GE(dialog.top, 0);
        EXPECT_LE(dialog.bottom, 599);
        // The message's lines follow the title.
        std::vector<const TStaticText*> lines;
        for (int i = 1; const auto* text = ChildOfType<TStaticText>(dialog, i); ++i)
            lines.push_back(text);
        ASSERT_GT(lines.size(), 1u) << c.message.substr(0, 40);
        std::string shown;
        for (const TStaticText* line : lines) {
            // 8 pixels a character in the test font; the room is 2 x 387 - 8m.
            EXPECT_LE(static_cast<int>(line->Text().size()) * 8, 678) << line->Text();
            EXPECT_GT(line->top, dialog.top);
            shown += line->Text();
        }
        const auto* ok = ChildOfType<TTextButton>(dialog, 0);
        ASSERT_NE(ok, nullptr);
        EXPECT_GT(ok->top, lines.back()->bottom);
        if (c.whole) {
            std::string expected = c.message;
            std::erase(expected, ' ');
            std::erase(shown, ' ');
            EXPECT_EQ(shown, expected);
        } else {
            EXPECT_TRUE(shown.ends_with("...")) << shown.substr(shown.size() - 10);
        }
        // A path breaks after its separators, never inside a folder's name.
        if (c.message == path) {
            for (std::size_t i = 0; i + 1 < lines.size(); ++i)
                EXPECT_TRUE(lines[i]->Text().ends_with('/')) << lines[i]->Text();
        }
    }
}

TEST_F(StandardTest, MessageDialogClosesOnEnterAndOnEsc) {
    for (const int k : {key::Return, key::Escape}) {
        Push(std::make_unique<TMessageDialog>(400, 300, "Title", "Message", 0));
        Key(k, k);
        Drain();
        EXPECT_EQ(Menu().TopDialog(), nullptr) << k;
    }
}

TEST_F(StandardTest, QueryDialogWritesTheAnswerOnlyWhenAnswered) {
    struct Case {
        std::vector<int> keys;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {{key::Return}, 0},                     // No has the focus
        {{key::Tab, key::Tab, key::Return}, 1}, // round by the close button to Yes
        {{'n'}, 0},                             // the caption's hot key
        {{'y'}, 1},
        {{key::Escape}, 7}, // left as the caller set it
    };
    for (const auto& c : cases) {
        std::uint8_t answer = 7;
        auto* dialog = Push(std::make_unique<TQueryDialog>(400, 300, "Delete it?", &answer, 0));
        // g = 80 + 7m = 164, raised to 16m = 192.
        EXPECT_EQ(dialog->right - dialog->left, 192);
        for (const int k : c.keys) {
            Key(k, k < 256 ? k : 0);
            Drain();
        }
        EXPECT_EQ(answer, c.expected) << c.keys.front();
        EXPECT_EQ(Menu().TopDialog(), nullptr) << c.keys.front();
    }
}

TEST_F(StandardTest, NameDialogKeepsTypedTextOnlyWhenConfirmed) {
    struct Case {
        std::vector<int> keys;
        std::string expected;
        bool open;
    };
    const Case cases[] = {
        {{'a', 'b', key::Return}, "ab", false},
        {{'a', 'b', key::Escape}, "", false},
        {{key::Return}, "", true}, // an empty name is not confirmed
        {{'a', key::Backspace, key::Return}, "", true},
    };
    for (const auto& c : cases) {
        char name[41] = "";
        auto* dialog = Push(std::make_unique<TGetNameDialog>(400, 300, "Name:", name, 40, 0));
        EXPECT_TRUE(dialog->Field()->Focused());
        for (const int k : c.keys) {
            Key(k, k < 256 ? k : 0);
            Drain();
        }
        EXPECT_EQ(std::string(name), c.expected);
        EXPECT_EQ(Menu().TopDialog() != nullptr, c.open);
        while (Menu().TopDialog() != nullptr) {
            Menu().PopDialog();
        }
    }
}

TEST_F(StandardTest, NameDialogOkButtonIsFullSizeConfirmsAndIsCentredEvenWithoutPrompt) {
    char name[21] = "";
    auto* dialog = Push(std::make_unique<TGetNameDialog>(400, 300, "", name, 20, 0));
    // At least 24m = 288 wide, o = (24 + 120) / 2 = 72.
    EXPECT_EQ(dialog->right - dialog->left, 288);
    EXPECT_EQ(dialog->bottom - dialog->top, 144);
    auto* ok = ChildOfType<TTextButton>(*dialog);
    ASSERT_NE(ok, nullptr);
    // As wide as the message dialog's OK (16m), not just its caption.
    EXPECT_EQ(ok->right - ok->left, 192);
    EXPECT_GT(ok->left, dialog->left);
    EXPECT_LT(ok->right, dialog->right);
    EXPECT_LE(std::abs((ok->left + ok->right) - (dialog->left + dialog->right)), 1);
    Key('z', 'z');
    Click((ok->left + ok->right) / 2, (ok->top + ok->bottom) / 2);
    Drain();
    EXPECT_EQ(std::string(name), "z");
    EXPECT_EQ(Menu().TopDialog(), nullptr);
    EXPECT_NE(std::find(commands.begin(), commands.end(), cmNameConfirmed), commands.end());
}

TEST_F(StandardTest, PauseDialogSavesAtConstructionAndCloses) {
    Screen().Clear(26);
    auto pause =
        std::make_unique<TPauseDialog>(300, 250, 500, 350, dfSaveBackground | dfNoCloseButton);
    EXPECT_TRUE(pause->HasSavedBackground());
    EXPECT_EQ(pause->CloseButton(), nullptr);
    Screen().Clear(4); // the saved copy was taken before this
    Push(std::move(pause));
    // The dialog paints only its button, inset by 12.
    EXPECT_EQ(Pixel(305, 255), Screen().MapColour(4));
    EXPECT_EQ(Pixel(400, 300), Role(roFace));
    Key(key::Pause);
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{cmClose}));
    EXPECT_EQ(Menu().TopDialog(), nullptr);
    EXPECT_EQ(Pixel(400, 300), Screen().MapColour(26));
}

} // namespace
} // namespace pelzo
