#pragma once

// The sound operations the game calls, on the program's one TSoundSystem.
// Without one (before start-up, after shutdown) they do nothing and
// SoundBusy() is false.

#include <string_view>

namespace pelzo {

// Opens the sound archive for a new game and takes the switches from the
// current profile. An archive that cannot be opened is a fatal error.
void LoadSoundArchive();
void PlayEffectSound(int group, int id);
void PlayFeedbackSound(int group, int id);
void StopEffectSound();
void StopFeedbackSound();
void StopAllSounds();
[[nodiscard]] bool SoundBusy();
void HaltAllChannels();
void PauseSounds();
void ResumeSounds();

void LoadMusic(std::string_view storedPath);
void PlayMusic();
void PauseMusic();
void ResumeMusic();
void HaltMusic();
void FreeMusic();

} // namespace pelzo
