#pragma once

// The settings of config.ini, section [global], read once at start-up.
// Everything a child or teacher chooses lives in the profile instead.

#include <array>
#include <string>
#include <string_view>

namespace pelzo {

// How the picture reaches the window (config.ini's RENDERER).
enum class RendererChoice {
    Auto,     // the accelerated renderer only where OpenGL runs on a real GPU
    Gpu,      // always the accelerated renderer
    Software, // always the window surface
};

struct TConfig {
    bool fullScreen = true;
    bool audio = true;
    bool joystick = true;
    // Names a video driver only on the platform the file format came from;
    // here it is read and has no effect.
    bool directX = true;
    // "it", "en" or empty (then the locale decides).
    std::string language;
    // COM1 .. COM9: the device file a serial switch box port opens instead
    // of /dev/ttyS(n-1); empty when the key is missing.
    std::array<std::string, 9> serialDevices;
    // "auto", "gpu" or "software", without regard to case; anything else is
    // "auto".
    RendererChoice renderer = RendererChoice::Auto;

    // Reads the file at a stored path; a missing file, section or key, and an
    // empty value, leave the default ("1" for the four switches).
    [[nodiscard]] static TConfig Read(std::string_view path = "config.ini");
};

// RENDERER's value: "gpu" and "software" in any case; anything else is auto.
[[nodiscard]] RendererChoice ParseRendererChoice(std::string_view value);

// A switch is on when its value is "1".
[[nodiscard]] bool IniSwitchOn(std::string_view value);

} // namespace pelzo
