#include "sound/TSoundSystem.h"

#include "base/FileAccess.h"
#include "base/Language.h"
#include "base/TJoinFile.h"
#include "core/TClock.h"
#include "core/TEventPoller.h"
#include "sound/WavCheck.h"
#include "users/CurrentProfile.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

namespace pelzo {

namespace {

// The one live sound system, read by the mixer thread's channel callback.
std::atomic<TSoundSystem*> g_current{nullptr};

// The mixer's buffer, in samples.
constexpr int kMixBufferSamples = 1024;

// Durations far beyond any clip are cut here so the wrapping comparisons
// of the 32-bit clock stay meaningful.
constexpr std::uint64_t kMaxDurationMs = std::numeric_limits<std::int32_t>::max() / 2;

// True when clock time a is later than b (wrap-safe).
[[nodiscard]] bool Later(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) > 0;
}

} // namespace

std::unique_ptr<TSoundSystem> TSoundSystem::Start(SoundOptions options) {
    if (g_current.load() != nullptr)
        return nullptr;
    std::unique_ptr<TSoundSystem> system(new TSoundSystem(std::move(options)));
    if (system->m_options.openDevice && !system->OpenDevice())
        return nullptr;
    g_current.store(system.get());
    return system;
}

TSoundSystem* TSoundSystem::Current() noexcept {
    return g_current.load();
}

TSoundSystem::TSoundSystem(SoundOptions options) : m_options(std::move(options)) {}

TSoundSystem::~TSoundSystem() {
    StopAllSounds();
    FreeMusic();
    m_archive.reset();
    CloseDevice();
    // Only after the device is closed: no channel callback can run now.
    TSoundSystem* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

bool TSoundSystem::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_audioSubsystem = true;
    for (auto& entry : m_channelClips)
        entry.store(nullptr);
    if (Mix_OpenAudio(m_options.frequency, m_options.format, m_options.channels,
                      kMixBufferSamples) != 0)
        return false;
    m_audioOpen = true;
    Mix_AllocateChannels(kMixChannels);
    // The callback finds this object through g_current, which Start sets
    // right after; until then no channel plays.
    Mix_ChannelFinished(&TSoundSystem::ChannelFinished);
    // Durations of decoded clips are in the format the device really got.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        m_deviceFrequency = frequency;
        m_deviceFormat = format;
        m_deviceChannels = channels;
    } else {
        m_deviceFrequency = m_options.frequency;
        m_deviceFormat = m_options.format;
        m_deviceChannels = m_options.channels;
    }
    m_silentEnd = 0;
    return true;
}

void TSoundSystem::CloseDevice() {
    if (m_audioOpen) {
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        for (auto& entry : m_channelClips)
            entry.store(nullptr);
        Mix_CloseAudio();
        m_audioOpen = false;
    }
    if (m_audioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_audioSubsystem = false;
    }
    m_silentEnd = 0;
}

void TSoundSystem::ChannelFinished(int channel) {
    TSoundSystem* system = g_current.load();
    if (system != nullptr && channel >= 0 && channel < kMixChannels)
        system->m_channelClips[static_cast<std::size_t>(channel)].store(nullptr);
    // The game may be waiting for this sound to end.
    WakeLoop();
}

std::uint32_t TSoundSystem::Now() const {
    return m_options.clock ? m_options.clock() : Ticks();
}

bool TSoundSystem::ChannelBusy(int channel) const noexcept {
    return channel >= 0 && channel < kMixChannels &&
           m_channelClips[static_cast<std::size_t>(channel)].load() != nullptr;
}

std::unique_ptr<SoundClip> TSoundSystem::LoadClip(std::optional<std::span<const std::uint8_t>> wav,
                                                  int channel) {
    auto clip = std::make_unique<SoundClip>();
    clip->channel = std::clamp(channel, 0, kMixChannels - 1);
    if (!wav) {
        clip->error = "sound entry not found";
        return clip;
    }
    if (wav->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        clip->error = "sound entry too large";
        return clip;
    }
    if (std::string problem = WavClipProblem(*wav, m_audioOpen ? m_deviceFrequency : 0);
        !problem.empty()) {
        clip->error = std::move(problem);
        return clip;
    }
    SDL_RWops* source = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
    if (source == nullptr) {
        clip->error = SDL_GetError();
        return clip;
    }
    if (m_audioOpen) {
        clip->chunk.reset(Mix_LoadWAV_RW(source, 1));
        if (!clip->chunk) {
            clip->error = Mix_GetError();
            return clip;
        }
        clip->length = clip->chunk->alen;
        clip->frequency = m_deviceFrequency;
        clip->format = m_deviceFormat;
        clip->channels = m_deviceChannels;
        return clip;
    }
    // Without a device the mixer cannot decode, yet the clip's duration is
    // still needed for the game's pace: take it from the clip's own format.
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        clip->error = SDL_GetError();
        return clip;
    }
    SDL_FreeWAV(samples);
    clip->length = length;
    clip->frequency = spec.freq;
    clip->format = spec.format;
    clip->channels = spec.channels;
    return clip;
}

void TSoundSystem::PlayClip(SoundClip& clip) {
    if (!clip.error.empty())
        return;
    if (m_audioOpen && m_soundSwitch && clip.chunk) {
        auto& entry = m_channelClips[static_cast<std::size_t>(clip.channel)];
        // A channel still playing would be stopped by the mixer after the
        // entry is set, and its callback would clear the new entry.
        HaltChannel(clip.channel);
        entry.store(&clip);
        if (Mix_PlayChannel(clip.channel, clip.chunk.get(), 0) < 0)
            entry.store(nullptr);
    }
    const std::uint64_t duration = std::min(clip.DurationMs(), kMaxDurationMs);
    const std::uint32_t end = Now() + static_cast<std::uint32_t>(duration);
    if (m_silentEnd == 0 || Later(end, m_silentEnd))
        m_silentEnd = end;
}

void TSoundSystem::HaltChannel(int channel) {
    if (!m_audioOpen)
        return;
    // Runs the channel callback on this thread when the channel was playing.
    Mix_HaltChannel(channel);
    m_channelClips[static_cast<std::size_t>(channel)].store(nullptr);
}

void TSoundSystem::DestroyClip(std::unique_ptr<SoundClip> clip) {
    if (!clip)
        return;
    // The channel is halted whenever the device is open, whatever the
    // switches say now: the clip may have started while they were on, and
    // its chunk must not be freed while the mixer still reads it.
    if (m_audioOpen) {
        HaltChannel(clip->channel);
    }
    if (!(m_audioOpen && m_soundSwitch))
        m_silentEnd = 0;
    clip.reset();
}

bool TSoundSystem::LoadSoundArchive() {
    const std::string& name = m_options.archivePath;
    if (name.find_first_of("\\/") == std::string::npos) {
        const std::string localised = LanguagePath(ChooseLanguage(m_options.language), name);
        if (StoredExists(localised))
            return LoadSoundArchive(localised);
    }
    return LoadSoundArchive(name);
}

bool TSoundSystem::LoadSoundArchive(const std::string& storedPath) {
    // The clips of the last game came from the old archive; they go first.
    StopAllSounds();
    m_archive = TJoinFile::Load(storedPath);
    m_soundSwitch = currentProfile.carrierSounds != 0;
    m_musicSwitch = currentProfile.music != 0;
    return m_archive != nullptr;
}

void TSoundSystem::PlaySound(std::unique_ptr<SoundClip>& slot, int group, int id, int channel,
                             bool enabled) {
    DestroyClip(std::move(slot));
    m_soundSwitch = enabled;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (m_archive)
        bytes = m_archive->ReadEntry(group, id);
    std::optional<std::span<const std::uint8_t>> wav;
    if (bytes)
        wav = std::span<const std::uint8_t>(*bytes);
    slot = LoadClip(wav, channel);
    PlayClip(*slot);
}

void TSoundSystem::PlayEffectSound(int group, int id) {
    PlaySound(m_effectClip, group, id, kEffectChannel, currentProfile.carrierSounds != 0);
}

void TSoundSystem::PlayFeedbackSound(int group, int id) {
    PlaySound(m_feedbackClip, group, id, kFeedbackChannel, currentProfile.feedbackSounds != 0);
}

void TSoundSystem::StopEffectSound() {
    DestroyClip(std::move(m_effectClip));
}

void TSoundSystem::StopFeedbackSound() {
    DestroyClip(std::move(m_feedbackClip));
}

void TSoundSystem::StopAllSounds() {
    StopEffectSound();
    StopFeedbackSound();
}

bool TSoundSystem::SoundBusy() {
    if (m_audioOpen && m_soundSwitch)
        return std::any_of(m_channelClips.begin(), m_channelClips.end(),
                           [](const auto& entry) { return entry.load() != nullptr; });
    if (m_silentEnd != 0 && !Later(Now(), m_silentEnd)) {
        // The caller waits for the silent sound's end: turn again then.
        WakeAt(m_silentEnd + 1);
        return true;
    }
    m_silentEnd = 0;
    return false;
}

void TSoundSystem::HaltAllChannels() {
    if (m_audioOpen && m_soundSwitch) {
        Mix_HaltChannel(-1);
        for (auto& entry : m_channelClips)
            entry.store(nullptr);
    } else {
        m_silentEnd = 0;
    }
}

void TSoundSystem::PauseSounds() {
    if (m_audioOpen && m_soundSwitch)
        Mix_Pause(kEffectChannel);
}

void TSoundSystem::ResumeSounds() {
    if (m_audioOpen && m_soundSwitch)
        Mix_Resume(kEffectChannel);
}

void TSoundSystem::LoadMusic(std::string_view storedPath) {
    // A module loaded earlier and never freed (the sequence loads the next
    // carrier's module over the last one) is freed here instead of leaking.
    FreeMusic();
    if (!m_audioOpen)
        return;
    const std::optional<fs::path> file = FindForRead(storedPath);
    if (!file)
        return;
    m_music.reset(Mix_LoadMUS(file->c_str()));
}

void TSoundSystem::PlayMusic() {
    if (m_musicSwitch && m_audioOpen && m_music)
        Mix_PlayMusic(m_music.get(), -1);
}

void TSoundSystem::PauseMusic() {
    if (m_musicSwitch && m_audioOpen)
        Mix_PauseMusic();
}

void TSoundSystem::ResumeMusic() {
    if (m_musicSwitch && m_audioOpen)
        Mix_ResumeMusic();
}

void TSoundSystem::HaltMusic() {
    if (m_musicSwitch && m_audioOpen)
        Mix_HaltMusic();
}

void TSoundSystem::FreeMusic() {
    // Freeing a playing module stops it first (the mixer does that).
    m_music.reset();
}

} // namespace pelzo
