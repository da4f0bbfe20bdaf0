#pragma once

#include "sound/SoundClip.h"

#include <SDL_audio.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TJoinFile;

struct SoundOptions {
    // The program clock (Ticks()) when empty.
    std::function<std::uint32_t()> clock;
    // False when audio is switched off in config.ini: everything still
    // works and keeps its timing, nothing reaches the mixer.
    bool openDevice = true;
    int frequency = 11025;
    std::uint16_t format = AUDIO_S16LSB;
    int channels = 1;
    // Stored path of the sound archive opened at every game start. A plain
    // file name lives in the folder of the program's language (config.ini's
    // LANGUAGE, passed here, else the locale), where the spoken sounds of
    // that language are.
    std::string archivePath = "wave.bin";
    std::string language;
};

// The program's sound: the audio device, the effect and feedback channels,
// the sound archive and the music. One exists at a time (the mixer is
// process-wide); the application object holds it from start-up to shutdown,
// and the game reaches it through its sound output (game/movers/TSoundOutput.h).
//
// Effects play on channel 0 and spoken feedback on channel 1; each kind
// replaces its own previous sound. Whether a sound is still playing is
// answered even with sound switched off, from the clips' durations, so the
// game keeps the same pace either way.
class TSoundSystem final {
public:
    static constexpr int kMixChannels = 20;
    static constexpr int kEffectChannel = 0;
    static constexpr int kFeedbackChannel = 1;

    // Null when another sound system is alive, or when the device was asked
    // for and could not be opened (SDL_GetError() tells why; at start-up
    // that is a fatal error).
    [[nodiscard]] static std::unique_ptr<TSoundSystem> Start(SoundOptions options);
    [[nodiscard]] static TSoundSystem* Current() noexcept;

    ~TSoundSystem();
    TSoundSystem(const TSoundSystem&) = delete;
    TSoundSystem& operator=(const TSoundSystem&) = delete;

    [[nodiscard]] bool AudioOpen() const noexcept { return m_audioOpen; }

    // Game start: opens the sound archive anew (the previous one is closed)
    // and takes the sound and music switches from the current profile.
    // False when the archive cannot be opened.
    [[nodiscard]] bool LoadSoundArchive();
    [[nodiscard]] bool LoadSoundArchive(const std::string& storedPath);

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

    // The building blocks of the operations above, public for tests.
    [[nodiscard]] std::unique_ptr<SoundClip>
    LoadClip(std::optional<std::span<const std::uint8_t>> wav, int channel);
    void PlayClip(SoundClip& clip);
    void DestroyClip(std::unique_ptr<SoundClip> clip);
    void SetSoundSwitch(bool on) noexcept { m_soundSwitch = on; }
    void SetMusicSwitch(bool on) noexcept { m_musicSwitch = on; }
    [[nodiscard]] bool SoundSwitch() const noexcept { return m_soundSwitch; }
    [[nodiscard]] bool MusicSwitch() const noexcept { return m_musicSwitch; }
    [[nodiscard]] bool HasMusic() const noexcept { return m_music != nullptr; }
    [[nodiscard]] bool ChannelBusy(int channel) const noexcept;
    [[nodiscard]] std::uint32_t SilentEnd() const noexcept { return m_silentEnd; }

private:
    explicit TSoundSystem(SoundOptions options);

    [[nodiscard]] bool OpenDevice();
    void CloseDevice();
    [[nodiscard]] std::uint32_t Now() const;
    void PlaySound(std::unique_ptr<SoundClip>& slot, int group, int id, int channel, bool enabled);
    void HaltChannel(int channel);
    static void ChannelFinished(int channel);

    SoundOptions m_options;
    bool m_audioOpen = false;
    bool m_audioSubsystem = false;
    // The switch of the sound kind started last (see the callers).
    bool m_soundSwitch = true;
    bool m_musicSwitch = true;
    // The mixer's own thread clears an entry when its channel stops, so each
    // entry is read and written whole, without a lock. A clip is freed only
    // after its channel was halted, which clears its entry first.
    std::array<std::atomic<const SoundClip*>, kMixChannels> m_channelClips{};
    // Program-clock time at which the last clip started would end; 0 = none.
    std::uint32_t m_silentEnd = 0;
    int m_deviceFrequency = 0;
    std::uint16_t m_deviceFormat = 0;
    int m_deviceChannels = 0;
    std::unique_ptr<TJoinFile> m_archive;
    std::unique_ptr<SoundClip> m_effectClip;
    std::unique_ptr<SoundClip> m_feedbackClip;
    MusicPtr m_music;
};

} // namespace pelzo
