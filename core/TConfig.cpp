#include "core/TConfig.h"

#include "core/IniFile.h"

namespace pelzo {

bool IniSwitchOn(std::string_view value) {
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
        config.serialDevices[port - 1] =
            ReadIniValue(path, "global", "COM" + std::to_string(port), "");
    }
    return config;
}

} // namespace pelzo
