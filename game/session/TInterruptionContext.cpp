/*
 * Wraps a dialog between Begin, which saves the game's state before Open, and End, which restores
 * it in reverse order after Close. The active flag lets neither run twice in a row, so a second
 * Begin cannot overwrite what was saved.
 */
#include "game/session/TInterruptionContext.h"

#include "core/TApp.h"
#include "core/TClock.h"
#include "core/TMouse.h"

namespace pelzo {

namespace {

// Hide calls nest; a pointer hidden by the game needs this many at most.
constexpr int kMaxUnhide = 64;

} // namespace

void TInterruptionContext::Enter() {
    Begin();
    Open();
}

void TInterruptionContext::Leave() {
    Close();
    End();
}

void TInterruptionContext::Begin() {
    if (m_active) {
        return;
    }
    m_active = true;
    m_unhidden = 0;
    if (TMouse* mouse = ActiveMouse()) {
        // Counts the calls so that End can hide the pointer as often: hidden three times, it is
        // shown three times and later hidden three times. The limit ends the loop if the pointer
        // stays hidden.
        while (!mouse->Visible() && m_unhidden < kMaxUnhide) {
            mouse->Unhide();
            ++m_unhidden;
        }
    }
    PauseClock();
    m_sound.PauseAll();
    if (TScreen* screen = ActiveScreen()) {
        m_font = screen->Font();
        m_hAlign = screen->HAlignment();
        m_vAlign = screen->VAlignment();
    }
    m_pointerShapeSaved = false;
    if (const TApp* app = Application(); app != nullptr && ActiveMouse() != nullptr) {
        m_pointerShape = SetPointerShape(app->DefaultPointer());
        // This flag, not the pointer's value, tells End whether there is a shape to put back.
        m_pointerShapeSaved = true;
    }
}

void TInterruptionContext::End() {
    if (!m_active) {
        return;
    }
    m_active = false;
    if (m_pointerShapeSaved) {
        SetPointerShape(m_pointerShape);
    }
    if (TScreen* screen = ActiveScreen()) {
        screen->SetFont(m_font);
        screen->SetAlignment(m_hAlign, m_vAlign);
    }
    m_sound.ResumeAll();
    ResumeClock();
    if (TMouse* mouse = ActiveMouse()) {
        for (; m_unhidden > 0; --m_unhidden) {
            mouse->Hide();
        }
    }
}

} // namespace pelzo
