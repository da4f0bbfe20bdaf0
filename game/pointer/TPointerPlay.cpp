/*
 * Turns mouse presses and releases into goals for the pilot, and paints the done button over the
 * scene. Press and Release look up what lies under the pointer and hand it to Click, which queues
 * it only during the child's turn. The pilot then gets the same event, once before the mover and
 * once after it. The three entry points around the mover test Plays first, so with pointing off,
 * or with input other than keys, they leave event and mover untouched.
 */
#include "game/pointer/TPointerPlay.h"

#include "base/Shapes.h"
#include "core/Commands.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/movers/TCarrierPictures.h"
#include "game/movers/TMover.h"
#include "game/pointer/PointerTargets.h"
#include "graphics/TScreen.h"

#include <utility>

namespace pelzo {

namespace {

// Archive entries (4, 1) and (4, 2): the pointer and the done button, both
// keyed by their top-left colour.
constexpr int kPictureType = 4;
constexpr int kPointerEntry = 1;
constexpr int kDoneButtonEntry = 2;
// How far the pressed button sinks.
constexpr int kPressedShift = 3;

PointerStyle StyleOf(const TMover& mover) {
    return CarrierEntry(mover.kind).pointer;
}

TSize SceneSize() {
    const TScreen* screen = ActiveScreen();
    return screen != nullptr ? TSize{screen->Width(), screen->Height()} : TSize{800, 600};
}

} // namespace

SDL_Surface* TPointerPlay::PointerShape() const {
    const auto shapes = m_pictures->Shapes(kPictureType, kPointerEntry, 1, kKeyTopLeft);
    return shapes.empty() ? nullptr : shapes.front();
}

void TPointerPlay::NewExercise() {
    m_pilot.Clear();
    m_pressGoal.reset();
    m_lastGoal.reset();
    m_buttonPressedAt.reset();
}

bool TPointerPlay::Plays(const TMover& mover) const {
    return m_on && mover.Input() == InputMode::Keys;
}

void TPointerPlay::BeforeMover(TEvent& event, TMover& mover) {
    if (!Plays(mover)) {
        return;
    }
    const TPoint at{event.sdl.x, event.sdl.y};
    if (event.sdl.type == SDL_MOUSEBUTTONDOWN &&
        (event.buttons & (mbLeftPressed | mbRightPressed))) {
        Press(at, (event.buttons & (mbLeftDouble | mbRightDouble)) != 0, mover);
    } else if (event.sdl.type == SDL_MOUSEBUTTONUP &&
               (event.buttons & (mbLeftReleased | mbRightReleased))) {
        Release(at, mover);
    }
    // Runs after Press, so a declaration queued by this very press can already become the Enter
    // key of the same record.
    m_pilot.BeforeMover(event, mover, StyleOf(mover));
}

void TPointerPlay::AfterMover(const TEvent& event, TMover& mover) {
    if (Plays(mover)) {
        m_pilot.AfterMover(event, mover, StyleOf(mover));
    }
}

void TPointerPlay::AfterStep(TMover& mover) {
    if (!Plays(mover)) {
        return;
    }
    m_pilot.Drive(mover, StyleOf(mover));
    const TScreen* screen = ActiveScreen();
    if (HasDoneButton(StyleOf(mover)) && screen != nullptr && screen->IsDirty()) {
        DrawDoneButton();
    }
}

void TPointerPlay::Press(TPoint at, bool twice, const TMover& mover) {
    const std::optional<TPointerGoal> goal = PointerGoalAt(mover, StyleOf(mover), at, SceneSize());
    // Stored even when the press is then ignored as the second of a double click, so that a drag
    // can still begin from it.
    m_pressAt = at;
    m_pressGoal = goal;
    // A double press is dropped only when it hits the goal of the last click; on any other goal it
    // counts as a click of its own.
    if (!goal || (twice && goal == m_lastGoal)) {
        return;
    }
    Click(*goal, mover);
}

void TPointerPlay::Release(TPoint at, const TMover& mover) {
    // Taking the goal out here means that a release without a press of its own finds none and does
    // nothing.
    const std::optional<TPointerGoal> from = std::exchange(m_pressGoal, std::nullopt);
    if (!from || from->command == cmArrangementDone || !IsDrag(m_pressAt, at)) {
        return;
    }
    // The press has already clicked the start of the drag, so only its end is clicked here, and
    // only if it is a different goal.
    const std::optional<TPointerGoal> to = PointerGoalAt(mover, StyleOf(mover), at, SceneSize());
    if (to && to != from && to->command != cmArrangementDone) {
        Click(*to, mover);
    }
}

void TPointerPlay::Click(const TPointerGoal& goal, const TMover& mover) {
    m_lastGoal = goal;
    if (goal.command == cmArrangementDone) {
        m_buttonPressedAt = Ticks();
    }
    // Outside the child's turn (a success, a mishap, the solution shown) a
    // click is not kept: the scene it pointed at is about to change.
    if (PointerPlays(mover.state, mover.autoPlay)) {
        m_pilot.Add(goal);
    }
}

void TPointerPlay::DrawDoneButton() const {
    TScreen* screen = ActiveScreen();
    const auto shapes = m_pictures->Shapes(kPictureType, kDoneButtonEntry, 1, kKeyTopLeft);
    if (screen == nullptr || shapes.empty() || shapes.front() == nullptr) {
        return;
    }
    SDL_Surface& button = *shapes.front();
    const TArea area = DoneButtonArea(SceneSize());
    // Centred in the square: a button 10 pixels narrower than the square starts 5 pixels in.
    int x = area.x1 + (kDoneButtonSquare - button.w) / 2;
    int y = area.y1 + (kDoneButtonSquare - button.h) / 2;
    if (m_buttonPressedAt && !Elapsed(*m_buttonPressedAt, kPressedMs)) {
        x += kPressedShift;
        y += kPressedShift;
    }
    screen->PutImage(x, y, button);
}

} // namespace pelzo
