#pragma once

// The sounds a mover plays, behind one small interface so tests can record
// them. The program's output forwards to the sound subsystem.

namespace pelzo {

// The spoken feedback every carrier and the demonstration share (praise,
// errors, the last chance), on the feedback channel.
inline constexpr int kFeedbackGroup = 7;

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    virtual void PlayEffect(int group, int id) = 0;
    virtual void PlayFeedback(int group, int id) = 0;
    virtual void StopEffect() = 0;
    [[nodiscard]] virtual bool Busy() = 0;
};

// PlayEffectSound, PlayFeedbackSound, StopEffectSound and SoundBusy.
[[nodiscard]] TSoundOutput& ProgramSound() noexcept;

} // namespace pelzo
