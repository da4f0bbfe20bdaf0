/*
 * Passes plain function calls on to the current TSoundSystem. The system is looked up again on
 * each call and no pointer is kept, so one that appears or goes away between two calls is noticed.
 * Calls without a result go through WithSound(), while LoadSoundArchive() and SoundBusy() need the
 * answer and test the pointer themselves.
 */
#include "sound/Sound.h"

#include "core/FatalError.h"
#include "sound/TSoundSystem.h"

namespace pelzo {

namespace {

template <typename Action> void WithSound(Action action) {
    if (TSoundSystem* system = TSoundSystem::Current())
        action(*system);
}

} // namespace

void LoadSoundArchive() {
    TSoundSystem* system = TSoundSystem::Current();
    // Fatal only when a system exists and its load fails; with no system the call returns quietly.
    if (system != nullptr && !system->LoadSoundArchive())
        FatalError("Can't load resources:", "wave.bin");
}

void PlayEffectSound(int group, int id) {
    // Capturing by reference works because WithSound() runs the action before it returns and does
    // not store it.
    WithSound([&](TSoundSystem& s) { s.PlayEffectSound(group, id); });
}

void PlayFeedbackSound(int group, int id) {
    WithSound([&](TSoundSystem& s) { s.PlayFeedbackSound(group, id); });
}

void StopEffectSound() {
    WithSound([](TSoundSystem& s) { s.StopEffectSound(); });
}
void StopFeedbackSound() {
    WithSound([](TSoundSystem& s) { s.StopFeedbackSound(); });
}
void StopAllSounds() {
    WithSound([](TSoundSystem& s) { s.StopAllSounds(); });
}

bool SoundBusy() {
    TSoundSystem* system = TSoundSystem::Current();
    // The null test must come first, as it stops the call from being made without a system.
    return system != nullptr && system->SoundBusy();
}

void HaltAllChannels() {
    WithSound([](TSoundSystem& s) { s.HaltAllChannels(); });
}
void PauseSounds() {
    WithSound([](TSoundSystem& s) { s.PauseSounds(); });
}
void ResumeSounds() {
    WithSound([](TSoundSystem& s) { s.ResumeSounds(); });
}

void LoadMusic(std::string_view storedPath) {
    WithSound([&](TSoundSystem& s) { s.LoadMusic(storedPath); });
}

void PlayMusic() {
    WithSound([](TSoundSystem& s) { s.PlayMusic(); });
}
void PauseMusic() {
    WithSound([](TSoundSystem& s) { s.PauseMusic(); });
}
void ResumeMusic() {
    WithSound([](TSoundSystem& s) { s.ResumeMusic(); });
}
void HaltMusic() {
    WithSound([](TSoundSystem& s) { s.HaltMusic(); });
}
void FreeMusic() {
    WithSound([](TSoundSystem& s) { s.FreeMusic(); });
}

} // namespace pelzo
