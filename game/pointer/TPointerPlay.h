#pragma once

// Pointing as a way to play, for a child whose profile uses no switch
// device: the game shows a large pointer, a click (or a tap, which the
// event layer hands over as a click) on the scene becomes a goal for the
// carrier (PointerTargets), and the pilot brings it about with the
// carrier's own commands (TPointerPilot). Pressing on a picture and letting
// go on another place is the same as the two clicks. The carriers whose
// arrangement is declared finished get a large done button in the scene's
// bottom-right corner, which acts as the Enter key.
//
// The sequence context owns one for the whole game and hands every event
// and idle turn of the exercise in play to it, around the mover's own.
// With a switch device it does nothing at all.

#include "core/TEvent.h"
#include "game/movers/MoverRules.h"
#include "game/pointer/PointerRules.h"
#include "game/pointer/TPointerPilot.h"

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace pelzo {

class TCarrierPictures;
class TMover;

class TPointerPlay final {
public:
    // Pressed look of the done button after a click on it, milliseconds.
    static constexpr std::uint32_t kPressedMs = 200;

    // `pictures` (the game's picture store) lends the pointer and the
    // button; it outlives this object.
    explicit TPointerPlay(TCarrierPictures& pictures) : m_pictures(&pictures) {}

    // Pointing plays in this game or not (the profile's device decides).
    void SetOn(bool on) noexcept { m_on = on; }
    [[nodiscard]] bool On() const noexcept { return m_on; }
    // The game's large pointer; null when the archive lacks it.
    [[nodiscard]] SDL_Surface* PointerShape() const;

    // A new exercise: nothing of the last one is kept.
    void NewExercise();
    // Around the mover's HandleEvent: clicks become goals before it, and the
    // pilot hears and drives after it.
    void BeforeMover(TEvent& event, TMover& mover);
    void AfterMover(const TEvent& event, TMover& mover);
    // After the mover's Step: the pilot drives, and the button is drawn
    // again over a scene the step drew.
    void AfterStep(TMover& mover);

    [[nodiscard]] const TPointerPilot& Pilot() const noexcept { return m_pilot; }

private:
    [[nodiscard]] bool Plays(const TMover& mover) const;
    void Press(TPoint at, bool twice, const TMover& mover);
    void Release(TPoint at, const TMover& mover);
    void Click(const TPointerGoal& goal, const TMover& mover);
    void DrawDoneButton() const;

    TCarrierPictures* m_pictures;
    TPointerPilot m_pilot;
    bool m_on{false};
    // Where the last press was and what it pointed at, until its release.
    std::optional<TPointerGoal> m_pressGoal;
    TPoint m_pressAt{};
    // The goal of the last click: the second press of a double click on the
    // same spot is not a second click (it would put down what the first
    // took).
    std::optional<TPointerGoal> m_lastGoal;
    std::optional<std::uint32_t> m_buttonPressedAt;
};

} // namespace pelzo
