#include "game/movers/TSoundOutput.h"

#include "sound/Sound.h"

namespace pelzo {

namespace {

class TProgramSound final : public TSoundOutput {
public:
    void PlayEffect(int group, int id) override { PlayEffectSound(group, id); }
    void PlayFeedback(int group, int id) override { PlayFeedbackSound(group, id); }
    void StopEffect() override { StopEffectSound(); }
    bool Busy() override { return SoundBusy(); }
};

} // namespace

TSoundOutput& ProgramSound() noexcept {
    static TProgramSound sound;
    return sound;
}

} // namespace pelzo
