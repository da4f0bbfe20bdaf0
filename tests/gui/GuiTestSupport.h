#pragma once

// A screen, a fixed-width bitmap font (8 x 8 per character, so text widths
// are easy to reckon), a fake clock and a menu context inside a root context,
// plus a turn that hands one scripted record to the menu context the way the
// main loop does: the oldest posted command rides along and is logged.

#include "core/CommandQueue.h"
#include "core/KeyCodes.h"
#include "core/TContext.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "gui/TMessageDialog.h"
#include "gui/TStaticText.h"
#include "gui/Toolkit.h"
#include "tests/core/LoopHarness.h"
#include "tests/core/ProgramFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo::test {

class GuiTest : public ::testing::Test {
protected:
    GuiTest()
        : m_screen(TScreen::Create()), m_scope(*m_screen),
          m_font(TFont::FromBitmapBytes(MakeBitmapFont())) {
        m_screen->SetFont(m_font.get());
        m_screen->Clear(0);
        m_screen->Flush();
        ClearCommands();
    }
    ~GuiTest() override {
        m_menu = nullptr;
        m_root.reset();
        ClearCommands();
        while (DrawingLocked()) {
            UnlockDrawing();
        }
    }

    TScreen& Screen() { return *m_screen; }
    TFont& Font() { return *m_font; }

    TMenuContext& Menu() {
        if (m_menu == nullptr) {
            m_root = std::make_unique<TContext>();
            SetInner(*m_root, std::make_unique<TMenuContext>(0));
            m_menu = static_cast<TMenuContext*>(m_root->Inner());
        }
        return *m_menu;
    }

    template <typename D> D* Push(std::unique_ptr<D> dialog) {
        D* raw = dialog.get();
        Menu().PushDialog(std::move(dialog));
        return raw;
    }

    // One loop turn with the record: takes the oldest posted command (when
    // the record carries none), logs it, then event and idle pass.
    void Turn(TEvent event) {
        if (event.command == 0) {
            event.command = TakeCommand();
        }
        if (event.command != 0) {
            commands.push_back(event.command);
        }
        Menu().HandleEvent(event);
        Menu().Idle();
    }
    // Turns with empty records until no command is pending.
    void Drain() {
        for (int i = 0; i < 20 && PendingCommands() > 0; ++i) {
            Turn(At(m_x, m_y));
        }
    }

    TEvent At(int x, int y) {
        m_x = x;
        m_y = y;
        TEvent e;
        e.x = x;
        e.y = y;
        return e;
    }
    // A key press (and, with `release`, its release) at the last position.
    void Key(int sym, int typed = 0, std::uint32_t modifiers = 0, bool release = true) {
        TEvent down = At(m_x, m_y);
        down.keyState = ksPressed;
        down.sym = sym;
        down.key = typed != 0 ? typed : sym;
        down.mods = modifiers;
        Turn(down);
        if (release) {
            TEvent up = down;
            up.keyState = ksReleased;
            up.key = sym;
            Turn(up);
        }
    }
    void Mouse(int x, int y, std::uint32_t buttons) {
        TEvent e = At(x, y);
        e.buttons = buttons;
        Turn(e);
    }
    void Click(int x, int y) {
        Mouse(x, y, mbLeftPressed | mbLeftHeld);
        Mouse(x, y, mbLeftReleased);
    }

    [[nodiscard]] TStackedDialog* Top() { return Menu().TopDialog(); }
    template <typename T> [[nodiscard]] T* TopAs() { return dynamic_cast<T*>(Top()); }

    // Clicks the middle of a dialog's child view.
    void ClickView(const TView& view) {
        Click((view.left + view.right) / 2, (view.top + view.bottom) / 2);
    }
    // The texts of the top dialog's static texts, in order.
    [[nodiscard]] std::vector<std::string> TopTexts() {
        std::vector<std::string> texts;
        if (auto* dialog = dynamic_cast<TGroup*>(Top()))
            for (int c = 0; c < dialog->ChildCount(); ++c)
                if (auto* text = dynamic_cast<TStaticText*>(dialog->ChildAt(c)))
                    texts.push_back(text->Text());
        return texts;
    }
    // The top dialog is a message with these two lines; Enter closes it.
    void ExpectMessage(std::string_view title, std::string_view message) {
        ASSERT_NE(TopAs<TMessageDialog>(), nullptr) << "no message open";
        EXPECT_EQ(TopTexts(), (std::vector<std::string>{std::string(title), std::string(message)}));
        Key(key::Return);
        Drain();
    }

    [[nodiscard]] std::uint32_t Pixel(int x, int y) const { return m_screen->ReadPixel(x, y); }
    [[nodiscard]] std::uint32_t Role(int role) const { return m_screen->UiColour(role); }

    std::vector<int> commands;

private:
    std::unique_ptr<TScreen> m_screen;
    ActiveScreenScope m_scope;
    std::unique_ptr<TFont> m_font;
    std::unique_ptr<TContext> m_root;
    TMenuContext* m_menu = nullptr;
    int m_x = 0;
    int m_y = 0;
};

} // namespace pelzo::test
