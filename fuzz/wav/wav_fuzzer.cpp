// A sound archive's WAV clip, loaded through the mixer as a game does.

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/HeadlessSdl.h"
#include "sound/SoundClip.h"
#include "sound/TSoundSystem.h"

using namespace pelzo;

namespace {

// Built on the first call and shared by every input. Its clock stays at 0.
TSoundSystem& Sound() {
    static const std::unique_ptr<TSoundSystem> system = [] {
        SoundOptions options;
        options.clock = [] { return std::uint32_t{0}; };
        return TSoundSystem::Start(options);
    }();
    PELZO_FUZZ_CHECK(system != nullptr);
    return *system;
}

} // namespace

// libFuzzer calls this once before the first input, so a failed start stops the run here and is
// not blamed on an input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessSdl();
    (void)Sound();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto clip =
        Sound().LoadClip(std::span<const std::uint8_t>(data, size), TSoundSystem::kEffectChannel);
    PELZO_FUZZ_CHECK(clip != nullptr);
    // A clip carries either a chunk or an error text, exactly one of the two.
    PELZO_FUZZ_CHECK(clip->error.empty() == (clip->chunk != nullptr));
    (void)clip->DurationMs();
    Sound().PlayClip(*clip);
    // Destroyed straight after PlayClip, with no wait for playback to end.
    Sound().DestroyClip(std::move(clip));
    return 0;
}
