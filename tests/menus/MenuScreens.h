#pragma once

// The menu screens run through the real main loop on the fake clock, inside
// a root context, with the program's own archive, English texts and menu font
// from the built program folder and scripted SDL events.

#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyTable.h"
#include "core/MainLoop.h"
#include "core/Scale.h"
#include "graphics/TFont.h"
#include "gui/TDialog.h"
#include "gui/TStaticText.h"
#include "gui/TView.h"
#include "menus/TMenuServices.h"
#include "tests/support/BuiltProgram.h"

#include "GameFolders.h"
#include "LoopHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace pelzo::test {

class MenuScreens : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        harness = std::make_unique<LoopHarness>();
        const std::filesystem::path program = BuiltProgramFolder();
        archive = TJoinFile::Load((program / "resource.bin").string());
        ASSERT_TRUE(archive);
        SetMainArchive(archive.get());
        ASSERT_TRUE(UseBuiltTexts("en"));
        font = TFont::OpenTrueType((program / "fonts" / "menu.ttf").string(), ScaleLen(16));
        ASSERT_TRUE(font);
        screen->SetFont(font.get());
    }
    void TearDown() override {
        LeaveAll(root);
        SetInner(root, nullptr);
        SetStringTable(nullptr);
        SetMainArchive(nullptr);
        screen->SetFont(nullptr);
        font.reset();
        archive.reset();
        harness.reset();
        GameFolders::TearDown();
    }

    void Start(std::unique_ptr<TContext> first) {
        SetInner(root, std::move(first));
        EnterContext(root);
        ended = false;
    }
    // Loop turns; false once the loop has ended (quit).
    bool Turns(int n = 4) {
        for (int i = 0; i < n && !ended; ++i) {
            harness->Clock().Advance(5);
            ended = !MainLoopTurn(root, record);
        }
        return !ended;
    }
    // A key pressed and released, then a few turns.
    void Press(SDL_Keycode sym, const char* text = nullptr) {
        LoopHarness::Key(true, sym, 0, text);
        LoopHarness::Key(false, sym);
        (void)Turns();
    }
    // UTF-8 text typed a character at a time, each with the key that gives
    // it (an accented letter's key is its own character, as on an Italian
    // keyboard's "ò").
    void Type(const std::string& text) {
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            const std::string typed = text.substr(at, length);
            at += length;
            const int c = length == 1 ? lead : Latin1FromUtf8(typed);
            Press(static_cast<SDL_Keycode>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c),
                  typed.c_str());
        }
    }
    void Click(const TView& view) {
        const int x = (view.left + view.right) / 2;
        const int y = (view.top + view.bottom) / 2;
        LoopHarness::Motion(x, y);
        LoopHarness::Button(true, SDL_BUTTON_LEFT, x, y);
        (void)Turns(2);
        LoopHarness::Button(false, SDL_BUTTON_LEFT, x, y);
        (void)Turns();
    }

    template <typename T> [[nodiscard]] T* Screen() const { return dynamic_cast<T*>(root.Inner()); }
    [[nodiscard]] TStackedDialog* Top() const {
        const auto* menu = dynamic_cast<TMenuContext*>(root.Inner());
        return menu != nullptr ? menu->TopDialog() : nullptr;
    }
    // True when the dialog shows the text in one of its static texts.
    [[nodiscard]] static bool Shows(const TStackedDialog* stacked, std::string_view text) {
        const auto* dialog = dynamic_cast<const TDialog*>(stacked);
        for (int i = 0; dialog != nullptr && i < dialog->ChildCount(); ++i) {
            const auto* shown = dynamic_cast<const TStaticText*>(dialog->ChildAt(i));
            if (shown != nullptr && shown->Text() == text) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<LoopHarness> harness;
    std::unique_ptr<TJoinFile> archive;
    std::unique_ptr<TFont> font;
    TContext root;
    TEvent record;
    bool ended = false;
};

// A dialog standing in for one this program opens but another part makes.
class TFakeDialog final : public TDialog {
public:
    explicit TFakeDialog(std::string name)
        : TDialog(100, 100, 500, 400, 0), what(std::move(name)) {}
    std::string what;
};

} // namespace pelzo::test
