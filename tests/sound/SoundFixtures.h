#pragma once

#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pelzo::test {

// Plays into SDL's dummy audio driver unless the environment names another
// (a test run outside CTest, or a CTest that lost the variable).
void UseHeadlessAudio();

// A RIFF WAVE file of 16-bit PCM samples (a quiet square wave).
[[nodiscard]] std::vector<std::uint8_t> MakeWav(int frequency, int channels,
                                                std::uint32_t milliseconds);

// The smallest tracker module the mixer plays: one empty pattern, looping.
[[nodiscard]] std::vector<std::uint8_t> MakeModule();

// A scratch folder removed again at the end of the test; PELZO_HOME and
// PELZO_DATA_DIR point into it while it lives.
class ScratchFolder final {
public:
    ScratchFolder();
    [[nodiscard]] const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
    EnvVar m_home;
    EnvVar m_data;
};

} // namespace pelzo::test
