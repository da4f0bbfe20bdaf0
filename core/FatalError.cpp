/*
 * Builds one message, writes it to standard error and, where a display seems available, shows it
 * in a box before ending the process.
 */
#include "core/FatalError.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pelzo {

namespace {

// A message box would wait for a click that never comes on a headless run.
bool Headless() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return true;
    }
    return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

} // namespace

void FatalError(std::string_view text, std::string_view detail) {
    constexpr std::size_t kMaxMessage = 259;
    std::string message;
    message.reserve(text.size() + 1 + detail.size());
    message.append(text).append(" ").append(detail);
    // The limit counts bytes of the joined message, the blank included.
    if (message.size() > kMaxMessage) {
        message.resize(kMaxMessage);
    }
    // Printed and flushed first, because the message box blocks until it is closed.
    std::fprintf(stderr, "ERROR: %s\n", message.c_str());
    std::fflush(stderr);
    if (!Headless()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ERROR", message.c_str(), nullptr);
    }
    std::exit(1);
}

} // namespace pelzo
