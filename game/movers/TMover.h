#pragma once

// The game logic of one exercise: N objects (at most 6) at N places in a
// shuffled order, a carrier that moves from place to place, reaches for an
// object, carries it (swapping it with its neighbours) and puts it down, and
// the child's declaration that the arrangement is finished.
//
// The sequence context builds a mover, passes it every event and calls Step
// on every idle turn; the mover answers only by posting commands (11, 12,
// 1000..1002 to itself, 1004 when the exercise is over) and by sounds.
// The rules it shares with every carrier are in game/movers/MoverRules.h;
// THorizMover and TVertMover add the row and the column, the carriers (one
// folder each under game/carriers/) their actor and animations.
//
// The mishap of the first and the third error. Entering state Wrong after
// the first or the third wrong declaration starts it; the carrier plays its
// animation from its own SetState and Step (the helicopter crashes and its
// pilot floats down, the saucer breaks up, ...). A carrier says that its
// mishap has played out by overriding AdvanceMishap(), one call of its
// animation on every Step while the mishap runs, answering true once it is
// over (or MishapOver(), asked on every such Step); that is all a carrier
// provides. The core then
// calls EndMishap() and starts a new attempt after the first error; after
// the third it leaves everything as the mishap left it and ends the
// exercise (1004) only once that last picture has stood a moment and every
// sound is quiet, so the next exercise or its demonstration never starts
// while the mishap is still playing.
//
// Every wait and animation runs by the program clock (Elapsed), never by
// counting loop passes: the loop sleeps until input or until the earliest
// time someone asked the clock about, so a count of passes may never end.

#include "base/SdlHandles.h"
#include "core/TEvent.h"
#include "game/actors/TActor.h"
#include "game/actors/TMainActor.h"
#include "game/carriers/CarrierKind.h"
#include "game/movers/MoverRules.h"
#include "game/movers/MoverState.h"
#include "game/movers/TCarrierPictures.h"
#include "game/movers/TObjToMove.h"
#include "game/movers/TSoundOutput.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pelzo {

class TMover {
public:
    // How long the solution shown by automatic play stands before the child
    // gets a new attempt, and how long the last picture of a third error's
    // mishap stays before the exercise ends: long enough for a child to see
    // it (counted in loop passes they were gone in a blink, or never came
    // while the loop slept).
    static constexpr std::uint32_t kSolutionStandsMs = 1500;
    static constexpr std::uint32_t kLastPictureMs = 1500;

    virtual ~TMover();
    TMover(const TMover&) = delete;
    TMover& operator=(const TMover&) = delete;

    // Shuffles (and, in the carriers, builds the objects).
    virtual void NewArrangement();
    virtual void Shuffle(bool keepEnds);
    virtual void Layout() {}
    virtual void CreateCarrier();
    virtual void StartAttempt();
    virtual void AutoStep();
    virtual void HandleEvent(const TEvent& event);
    [[nodiscard]] MoverState GetState() const noexcept { return state; }
    virtual void SetState(MoverState s);
    virtual void PlaceScanMarker() {}
    virtual void DrawBackground();
    virtual void DrawForeground();
    // Every object in place order, each with its frame in the opaque mode.
    void DrawObjects();
    virtual void Step();
    [[nodiscard]] virtual bool IsSolved() const;
    virtual void DeleteCarrier();
    virtual void DeleteObjects();

    // Builds one object per line from the start order, each at its start
    // place: picture = line i, right place = i.
    void BuildObjects(int boxW, int boxH, std::uint32_t transparency);
    // The same with one box per object (by right place).
    void BuildObjects(std::span<const TSize> boxes, std::uint32_t transparency);
    // Puts an already made object at a place (owned from now on).
    void SetObject(int placeIndex, std::unique_ptr<TObjToMove> object);
    [[nodiscard]] TObjToMove* Object(int placeIndex) const noexcept;
    // For every place, the right place of the object standing there.
    [[nodiscard]] std::vector<int> RightPlaces() const;

    // Gives the mover its scan marker (scanning devices only).
    void CreateScanMarker();
    [[nodiscard]] TActor* ScanMarker() const noexcept { return m_scanMarker.get(); }
    [[nodiscard]] TMainActor* Carrier() const noexcept { return m_carrier.get(); }
    [[nodiscard]] SDL_Surface* Scenery() const noexcept { return m_scenery; }
    // Borrowed from the game's pictures (TCarrierPictures::Scenery).
    void SetScenery(SDL_Surface* scenery) noexcept { m_scenery = scenery; }
    void SetCarrier(std::unique_ptr<TMainActor> carrier) { m_carrier = std::move(carrier); }

    // Borrowed; tests record the sounds through it.
    void SetSoundOutput(TSoundOutput& sound) noexcept { m_sound = &sound; }
    [[nodiscard]] TSoundOutput& SoundOutput() const noexcept { return *m_sound; }
    // Effect sound id of the carrier's own group.
    void PlayCarrierEffect(int id);
    [[nodiscard]] MoverLayout LayoutKind() const noexcept { return m_layout; }
    [[nodiscard]] InputMode Input() const noexcept { return m_input; }
    // Taken from the current profile at construction; tests may set it.
    void SetInputMode(InputMode mode) noexcept { m_input = mode; }
    [[nodiscard]] bool ExerciseOverPosted() const noexcept { return m_overPosted; }
    // The first or third error's mishap is playing.
    [[nodiscard]] bool MishapRunning() const noexcept { return m_mishap; }

    // Public record fields, named as the rest of the game knows them.
    int carrierX{0};
    int carrierY{0};
    MoverState state{MoverState::Built};
    MoverState previousState{MoverState::Built};
    int place{0};
    int previousPlace{0};
    int reach{0};
    bool carrying{false};
    bool autoPlay{false};
    // Automatic play has shown the whole solution, which stands on screen
    // from settleSince (program clock) for kSolutionStandsMs before the new
    // attempt; cleared by every attempt's start.
    bool settling{false};
    std::uint32_t settleSince{0};
    // The attempt in play was started by automatic play once it had shown
    // the solution; cleared by every other start.
    bool autoRestarted{false};
    MoverState pendingState{MoverState::Built};
    int errors{0};
    int objectCount{4};
    int placeCount{4};
    std::array<int, kMaxObjects> startOrder{-1, -1, -1, -1, -1, -1};
    bool checkArmed{true};
    int targetX{0};
    int targetY{0};
    bool showScenery{true};
    int backgroundColour{255};
    CarrierKind kind{CarrierKind::Helicopter};
    // Group of the carrier's effect sounds and spoken instruction.
    int soundGroup{1};
    int instructionId{2};
    int scanPosition{0};
    bool scanFresh{true};
    // Frame counter of the carriers' animations.
    int frameCounter{0};
    // The picture lines of the exercise file.
    std::vector<std::string> lines;

protected:
    // pictures is the game's picture store; it outlives the mover.
    TMover(MoverLayout layout, TCarrierPictures& pictures);

    [[nodiscard]] TCarrierPictures& Pictures() const noexcept { return *m_pictures; }

    [[nodiscard]] int CarrierWidth() const noexcept;
    [[nodiscard]] int CarrierHeight() const noexcept;
    void PlayInstruction();
    // Posts 1004 once: whatever paths end the exercise, the sequence hears
    // of it only once.
    void PostExerciseOver();
    // Asked on every automatic decision once every object is right: true
    // once the solution has stood kSolutionStandsMs.
    [[nodiscard]] bool SolutionHasStood();
    // Steps shared by every mover at the start of Step: the third error's
    // wait for its sound to end.
    void PollExerciseEnd();
    // One step of the carrier's mishap animation, called by StepCarrier on
    // every Step while the mishap runs; true once it has played out. The
    // base mover has no mishap animation and never ends one by itself.
    [[nodiscard]] virtual bool AdvanceMishap() { return false; }
    // True once the mishap has played out (see the top of this file): what
    // the last AdvanceMishap answered.
    [[nodiscard]] virtual bool MishapOver() { return m_mishapPlayedOut; }
    // Puts the carrier back where the attempt after the first error starts.
    virtual void EndMishap() {}
    [[nodiscard]] TSoundOutput& Sound() const noexcept { return *m_sound; }
    // Counts state changes, so an override of SetState can tell whether the
    // base entered a state.
    [[nodiscard]] unsigned StateChanges() const noexcept { return m_stateChanges; }
    [[nodiscard]] SDL_Surface* ScanShape(int index) const noexcept;
    // The movements of the base states, one switch for every layout; the
    // layouts supply the single moves. Step runs it after drawing.
    void StepMotion();
    // The layouts' own parts of an attempt's start and of a move between
    // places: where the carrier starts, and where the move aims.
    virtual void PutCarrierAtStart() {}
    virtual void AimMove() {}
    virtual void StepSideways(int /*direction*/) {}
    virtual void StepReach() {}
    virtual void StepWithdraw() {}
    // Taking an object or letting it go (states 6 and 7): without an
    // animation of its own the carrier holds or lets go at once; a carrier
    // that takes its time overrides it and ends with SetState(AtObject).
    virtual void StepTakeOrPutDown() { SetState(MoverState::AtObject); }
    // Picture sizes of the objects in place order, and their new homes.
    [[nodiscard]] std::vector<TSize> ObjectSizes() const;
    void SetHomes(const std::vector<TPoint>& homes);
    // Shrinks every object by one factor when the two tallest together are
    // taller than `room` (ClearingHeights), keeping their proportions.
    void ShrinkObjectsToClear(int room);
    // The widest or tallest object (`extent` is &TObjToMove::Width or
    // ::Height); among equals the one whose right place comes first. Null
    // without objects.
    using Extent = int (TObjToMove::*)() const noexcept;
    [[nodiscard]] TObjToMove* LargestObject(Extent extent) const;

    // The success parade: after a right arrangement the objects leave one
    // after another, from the first place on; `start` sets one going.
    // StartParade begins it at the first place.
    using ParadeStart = void (*)(TObjToMove& object);
    static constexpr int kParadeEndSteps = 40;
    void StartParade(ParadeStart start);
    // The object leaving now, or null for this step: after the last one the
    // mover is Waiting again kParadeEndSteps steps later.
    [[nodiscard]] TObjToMove* ParadeObject();
    // On to the next object once the current one has left (a place without
    // an object is passed over): true when one was started.
    bool NextInParade(ParadeStart start);
    // The carrier's kind, its sound group, its spoken instruction and its
    // scenery (entry `sceneryEntry` of its picture type) from the carrier
    // table, so that a carrier built without the table (tests, benchmarks)
    // has its own.
    void SetUpCarrier(CarrierKind carrierKind, int sceneryEntry);
    // The opening of every carrier's Step. Without its actor (null) the
    // carrier steps as the base mover. While Wrong the mishap advances on
    // every call (its animation keeps its own time) and the base steps.
    // Otherwise the base steps once the actor's step clock (its stepTime) is
    // 50 ms old (or a slower carrier's own stepMs) and the clock starts
    // again: true then, and the carrier does its own part of the step.
    static constexpr std::uint32_t kCarrierStepMs = 50;
    template <typename Actor>
    [[nodiscard]] bool StepCarrier(Actor* actor, std::uint32_t stepMs = kCarrierStepMs) {
        return StepCarrierClock(actor != nullptr ? &actor->stepTime : nullptr, stepMs);
    }
    // Size of the screen the layouts fill (800 x 600 without one).
    [[nodiscard]] static TSize SurfaceSize() noexcept;

    // Turns keys and switches into mover commands (posted) and steps the
    // scan marker; a carrier with other moves overrides it.
    virtual void HandleRawInput(const TEvent& event);
    // The step switch (channel 1) moves the scan marker on among `positions`
    // while the mover waits; the first event of a scan places the marker.
    void StepScanMarker(const TEvent& event, int positions);

private:
    // StepCarrier with the actor's step clock, null without an actor.
    [[nodiscard]] bool StepCarrierClock(std::uint32_t* stepTime, std::uint32_t stepMs);
    void HandleCommand(int command);
    void Declare();
    void MovePlace(int by);
    void StepMishap();
    // Starts the object of the current place or of the next place that has
    // one; false when none is left.
    bool StartParadeHere(ParadeStart start);

    MoverLayout m_layout{MoverLayout::Row};
    InputMode m_input{InputMode::Keys};
    TSoundOutput* m_sound;
    TCarrierPictures* m_pictures;
    std::span<SDL_Surface* const> m_scanShapes;
    std::unique_ptr<TMainActor> m_carrier;
    std::unique_ptr<TActor> m_scanMarker;
    SDL_Surface* m_scenery{nullptr};
    std::array<std::unique_ptr<TObjToMove>, kMaxObjects> m_objects;
    unsigned m_stateChanges{0};
    bool m_overPosted{false};
    bool m_mishap{false};
    bool m_mishapPlayedOut{false};
    // The third error's mishap is over; 1004 follows once its last picture
    // has stood kLastPictureMs (from m_endSince) and every sound is quiet.
    bool m_endWhenQuiet{false};
    std::uint32_t m_endSince{0};
};

} // namespace pelzo
