/*
 * Copies the screen's drawing settings on construction and writes them back on destruction. A
 * shared list of living savers lets ForgetFont reach the saved copies too.
 */
#include "graphics/TScreenStateSaver.h"

#include <algorithm>
#include <vector>

namespace pelzo {
namespace {

// Savers alive right now, innermost last; a handful at most.
std::vector<TScreenStateSaver*>& LiveSavers() {
    static std::vector<TScreenStateSaver*> savers;
    return savers;
}

} // namespace

TScreenStateSaver::TScreenStateSaver(TScreen& screen)
    : m_screen(screen), m_colour(screen.Colour()), m_font(screen.Font()),
      m_hAlign(screen.HAlignment()), m_vAlign(screen.VAlignment()), m_clip(screen.Clip()) {
    LiveSavers().push_back(this);
}

TScreenStateSaver::~TScreenStateSaver() {
    auto& live = LiveSavers();
    // Removed by value instead of popping the last entry, so the list stays right in whatever
    // order savers end.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    m_screen.SetColourPixel(m_colour);
    m_screen.SetFont(m_font);
    m_screen.SetAlignment(m_hAlign, m_vAlign);
    m_screen.RestoreClip(m_clip);
}

void TScreenStateSaver::ForgetFont(const TFont* font) noexcept {
    for (TScreenStateSaver* saver : LiveSavers()) {
        if (saver->m_font == font) {
            // With null here the destructor leaves the screen without a font, not with a dangling
            // pointer.
            saver->m_font = nullptr;
        }
    }
}

} // namespace pelzo
