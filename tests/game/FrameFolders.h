#pragma once

// Where the frame tests find the built program and put the PNG files they
// save for a person to look at.

#include "tests/support/BuiltProgram.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace pelzo::test {

// PELZO_BUILT_PROGRAM_DIR, else this build's program folder; none when the
// folder holds no resource.bin yet (the frame tests then skip).
inline std::optional<std::string> BuiltProgramDir() {
    const std::filesystem::path dir = BuiltProgramFolder();
    if (!std::filesystem::exists(dir / "resource.bin")) {
        return std::nullopt;
    }
    return dir.string();
}

// PELZO_FRAMES_DIR when set, else `fallback`; created.
inline std::filesystem::path FramesDir(const std::filesystem::path& fallback) {
    const char* out = std::getenv("PELZO_FRAMES_DIR");
    std::filesystem::path frames = out != nullptr ? std::filesystem::path(out) : fallback;
    std::filesystem::create_directories(frames);
    return frames;
}

} // namespace pelzo::test
