/*
 * Starts SDL_ttf and quits it only when that start succeeded, which keeps the count balanced.
 */
#include "graphics/TtfSession.h"

#include <SDL_ttf.h>

namespace pelzo {

TtfSession::TtfSession() noexcept : m_running(TTF_Init() == 0) {}

TtfSession::~TtfSession() {
    if (m_running) {
        TTF_Quit();
    }
}

} // namespace pelzo
