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
    return config;
}

} // namespace pelzo
