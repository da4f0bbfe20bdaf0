/*
 * Turns the text values of one ini section into typed settings, with a missing switch read as on
 * and an unknown renderer name as Auto.
 */
#include "core/TConfig.h"

#include "core/IniFile.h"

#include <algorithm>
#include <cctype>

namespace pelzo {

bool IniSwitchOn(std::string_view value) {
    // The match is exact: "01", "yes" and "true" all count as off.
    return value == "1";
}

TConfig TConfig::Read(std::string_view path) {
    const auto on = [path](std::string_view key) {
        return IniSwitchOn(ReadIniValue(path, "global", key, "1"));
    };
    TConfig config;
    config.fullScreen = on("FULLSCREEN");
    config.audio = on("AUDIO");
    config.joystick = on("JOYSTICK");
    config.directX = on("DIRECTX");
    config.language = ReadIniValue(path, "global", "LANGUAGE", "");
    for (std::size_t port = 1; port <= config.serialDevices.size(); ++port) {
        // Ports count from 1 and the array from 0, so COM3 lands in serialDevices[2].
        config.serialDevices[port - 1] =
            ReadIniValue(path, "global", "COM" + std::to_string(port), "");
    }
    config.renderer = ParseRendererChoice(ReadIniValue(path, "global", "RENDERER", "auto"));
    return config;
}

RendererChoice ParseRendererChoice(std::string_view value) {
    const auto is = [value](std::string_view name) {
        return value.size() == name.size() &&
               std::equal(value.begin(), value.end(), name.begin(), [](char a, char b) {
                   // Only the value is lowered, so names passed to this helper must be lower case.
                   // The cast keeps tolower defined for bytes above 127.
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (is("gpu")) {
        return RendererChoice::Gpu;
    }
    if (is("software")) {
        return RendererChoice::Software;
    }
    return RendererChoice::Auto;
}

} // namespace pelzo
