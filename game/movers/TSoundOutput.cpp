/*
 * Connects the sound interface to whichever TSoundSystem is running at the moment of the call. The
 * adapter has no state of its own: nearly every operation goes through With, which looks the
 * system up anew and skips the action when there is none.
 */
#include "game/movers/TSoundOutput.h"

#include "core/FatalError.h"
#include "sound/TSoundSystem.h"

namespace pelzo {

namespace {

// Forwards to the running sound system; before start-up and after shutdown
// there is none, and then nothing plays and nothing is busy.
class TProgramSound final : public TSoundOutput {
public:
    void PlayEffect(int group, int id) override {
        With([&](TSoundSystem& s) { s.PlayEffectSound(group, id); });
    }
    void PlayFeedback(int group, int id) override {
        With([&](TSoundSystem& s) { s.PlayFeedbackSound(group, id); });
    }
    void StopEffect() override {
        With([](TSoundSystem& s) { s.StopEffectSound(); });
    }
    // Needs a result, which With cannot return, so it does its own lookup; without a system the
    // answer is false, and a caller waiting for silence is not held up.
    bool Busy() override {
        TSoundSystem* system = TSoundSystem::Current();
        return system != nullptr && system->SoundBusy();
    }

    void LoadArchive() override {
        TSoundSystem* system = TSoundSystem::Current();
        // Only a running system that fails to load is fatal; with no system the call does nothing.
        if (system != nullptr && !system->LoadSoundArchive())
            FatalError("Can't load resources:", "wave.bin");
    }
    void StopAll() override {
        With([](TSoundSystem& s) { s.StopAllSounds(); });
    }
    void HaltAllChannels() override {
        With([](TSoundSystem& s) { s.HaltAllChannels(); });
    }
    void PauseAll() override {
        With([](TSoundSystem& s) { s.PauseSounds(); });
    }
    void ResumeAll() override {
        With([](TSoundSystem& s) { s.ResumeSounds(); });
    }

    void LoadMusic(std::string_view storedPath) override {
        With([&](TSoundSystem& s) { s.LoadMusic(storedPath); });
    }
    void PlayMusic() override {
        With([](TSoundSystem& s) { s.PlayMusic(); });
    }
    void PauseMusic() override {
        With([](TSoundSystem& s) { s.PauseMusic(); });
    }
    void ResumeMusic() override {
        With([](TSoundSystem& s) { s.ResumeMusic(); });
    }
    void HaltMusic() override {
        With([](TSoundSystem& s) { s.HaltMusic(); });
    }
    void FreeMusic() override {
        With([](TSoundSystem& s) { s.FreeMusic(); });
    }

private:
    // The pointer is fetched for each call and not kept, so the system may start or stop between
    // two calls without leaving a stale pointer here.
    template <typename Action> static void With(Action action) {
        if (TSoundSystem* system = TSoundSystem::Current())
            action(*system);
    }
};

} // namespace

TSoundOutput& ProgramSound() noexcept {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static TProgramSound sound;
    return sound;
}

} // namespace pelzo
