/*
 * Runs one exercise as a state machine: events become commands, commands become states, and each
 * Step draws the scene and then advances the movement of the current state. HandleEvent posts
 * commands that come back through later events to HandleCommand, which enters states by SetState.
 * The virtual moves called by StepMotion end by calling SetState again. The objects sit in an
 * array indexed by place, so carrying one past a neighbour is a swap of two entries. StartAttempt
 * resets the attempt but keeps errors, whose count decides between a new attempt and the end of
 * the exercise.
 */
#include "game/movers/TMover.h"

#include "base/Shapes.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TClock.h"
#include "devices/DeviceConfig.h"
#include "game/carriers/CarrierTable.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"

#include <algorithm>

namespace pelzo {

namespace {

// Feedback sounds.
constexpr int kLastChanceSound = 0;
constexpr int kRightSound = 1;
// Scan marker pictures: arrows left, right, up, down and the check symbol.
constexpr int kScanMarkerType = 40;

} // namespace

TMover::TMover(MoverLayout layout, TCarrierPictures& pictures)
    : m_layout(layout), m_sound(&ProgramSound()), m_pictures(&pictures) {
    // The stored fields as the device uses them: a switch box, for one, has
    // no direction inputs whatever the record says.
    const DeviceConfig device = MakeDeviceConfig(currentProfile.deviceSettings);
    m_input = InputModeOf(device.enabled, device.direct);
    // Without an enabled device the span stays empty, and ScanShape then answers null for every
    // index.
    if (device.enabled) {
        m_scanShapes = pictures.Shapes(kScanMarkerType, 0, kScanPositions, kKeyTopLeft);
    }
}

TMover::~TMover() = default;

void TMover::NewArrangement() {
    if (objectCount > 0) {
        Shuffle(currentProfile.keepEnds != 0);
    }
}

void TMover::Shuffle(bool keepEnds) {
    startOrder = ShuffleOrder(objectCount, keepEnds);
}

void TMover::CreateCarrier() {
    m_carrier = std::make_unique<TMainActor>();
}

void TMover::DeleteCarrier() {
    m_carrier.reset();
}

void TMover::DeleteObjects() {
    for (auto& object : m_objects) {
        object.reset();
    }
}

void TMover::CreateScanMarker() {
    m_scanMarker = std::make_unique<TActor>();
}

void TMover::BuildObjects(int boxW, int boxH, std::uint32_t transparency) {
    BuildObjects(std::vector<TSize>(kMaxObjects, TSize{boxW, boxH}), transparency);
}

void TMover::BuildObjects(std::span<const TSize> boxes, std::uint32_t transparency) {
    DeleteObjects();
    const int count = std::min(
        {objectCount, kMaxObjects, static_cast<int>(lines.size()), static_cast<int>(boxes.size())});
    for (int i = 0; i < count; ++i) {
        const int start = startOrder[static_cast<std::size_t>(i)];
        const TSize box = boxes[static_cast<std::size_t>(i)];
        SetObject(start,
                  std::make_unique<TObjToMove>(this, start, i, lines[static_cast<std::size_t>(i)],
                                               std::string_view(), box.w, box.h, transparency));
    }
}

void TMover::SetObject(int placeIndex, std::unique_ptr<TObjToMove> object) {
    if (placeIndex >= 0 && placeIndex < kMaxObjects) {
        m_objects[static_cast<std::size_t>(placeIndex)] = std::move(object);
    }
}

TObjToMove* TMover::Object(int placeIndex) const noexcept {
    return placeIndex >= 0 && placeIndex < kMaxObjects
               ? m_objects[static_cast<std::size_t>(placeIndex)].get()
               : nullptr;
}

std::vector<int> TMover::RightPlaces() const {
    std::vector<int> at;
    for (int i = 0; i < objectCount && i < kMaxObjects; ++i) {
        const TObjToMove* o = Object(i);
        // An empty place still gets an entry, so that the index stays equal to the place.
        at.push_back(o != nullptr ? o->rightPlace : -1);
    }
    return at;
}

std::vector<TSize> TMover::ObjectSizes() const {
    std::vector<TSize> sizes;
    for (int i = 0; i < objectCount && i < kMaxObjects; ++i) {
        const TObjToMove* o = Object(i);
        sizes.push_back(o != nullptr ? TSize{o->Width(), o->Height()} : TSize{});
    }
    return sizes;
}

// Only the homes change here; the objects stay where they are until StartAttempt moves them.
void TMover::SetHomes(const std::vector<TPoint>& homes) {
    for (std::size_t i = 0; i < homes.size(); ++i) {
        if (TObjToMove* o = Object(static_cast<int>(i))) {
            o->homeX = homes[i].x;
            o->homeY = homes[i].y;
        }
    }
}

void TMover::ShrinkObjectsToClear(int room) {
    std::vector<int> heights;
    for (const TSize& s : ObjectSizes()) {
        heights.push_back(s.h);
    }
    const std::vector<int> clear = ClearingHeights(heights, room);
    for (int p = 0; p < static_cast<int>(clear.size()); ++p) {
        TObjToMove* o = Object(p);
        if (const int h = clear[static_cast<std::size_t>(p)]; o != nullptr && h < o->Height()) {
            // A box one pixel wider than the picture: its height alone sets
            // the factor.
            o->Rescale(o->Width() + 1, h + 1);
        }
    }
}

TObjToMove* TMover::LargestObject(Extent extent) const {
    TObjToMove* largest = nullptr;
    for (int right = 0; right < objectCount; ++right) {
        for (int p = 0; p < objectCount; ++p) {
            TObjToMove* o = Object(p);
            // Walking by right place and replacing only on a strictly larger size is what settles
            // ties in favour of the lowest right place.
            if (o != nullptr && o->rightPlace == right &&
                (largest == nullptr || (o->*extent)() > (largest->*extent)())) {
                largest = o;
            }
        }
    }
    return largest;
}

void TMover::StartParade(ParadeStart start) {
    place = 0;
    frameCounter = kParadeEndSteps;
    StartParadeHere(start);
}

// Once place has passed the last object, each call counts frameCounter down, and the fortieth
// enters Waiting. Coming from Right, that change makes SetState post the end of the exercise.
// Further calls change nothing, since SetState ignores the state it is already in.
TObjToMove* TMover::ParadeObject() {
    if (place >= objectCount) {
        if (--frameCounter <= 0) {
            SetState(MoverState::Waiting);
        }
        return nullptr;
    }
    TObjToMove* o = Object(place);
    if (o == nullptr) {
        ++place;
    }
    return o;
}

bool TMover::NextInParade(ParadeStart start) {
    ++place;
    if (!StartParadeHere(start)) {
        return false;
    }
    frameCounter = kParadeEndSteps;
    return true;
}

bool TMover::StartParadeHere(ParadeStart start) {
    // A place without an object (its picture missing) is passed over, so
    // the next object still starts from its own place and speed.
    while (place < objectCount && Object(place) == nullptr) {
        ++place;
    }
    if (place >= objectCount) {
        return false;
    }
    start(*Object(place));
    return true;
}

TSize TMover::SurfaceSize() noexcept {
    const TScreen* screen = ActiveScreen();
    return screen != nullptr ? TSize{screen->Width(), screen->Height()} : TSize{800, 600};
}

int TMover::CarrierWidth() const noexcept {
    return m_carrier && m_carrier->Shape() != nullptr ? m_carrier->Shape()->w : 0;
}

int TMover::CarrierHeight() const noexcept {
    return m_carrier && m_carrier->Shape() != nullptr ? m_carrier->Shape()->h : 0;
}

SDL_Surface* TMover::ScanShape(int index) const noexcept {
    return index >= 0 && static_cast<std::size_t>(index) < m_scanShapes.size()
               ? m_scanShapes[static_cast<std::size_t>(index)]
               : nullptr;
}

void TMover::PlayInstruction() {
    m_sound->PlayEffect(soundGroup, instructionId);
}

void TMover::PlayCarrierEffect(int id) {
    m_sound->PlayEffect(soundGroup, id);
}

void TMover::PostExerciseOver() {
    if (!m_overPosted) {
        m_overPosted = true;
        PostCommand(cmExerciseOver);
    }
}

void TMover::PollExerciseEnd() {
    // The clock is asked first, so the wait is registered with it even while a sound is playing.
    if (m_endWhenQuiet && Elapsed(m_endSince, kLastPictureMs) && !m_sound->Busy()) {
        m_endWhenQuiet = false;
        PostExerciseOver();
    }
}

// Layout runs first because the loop below reads the homes it sets. After the last allowed error
// the state stays Wrong and only the closing wait is armed, so the mishap's last picture remains
// on screen.
void TMover::StartAttempt() {
    Layout();
    m_mishap = false;
    if (state == MoverState::Wrong && errors >= kMaxErrors) {
        // The exercise is over; Step posts 1004 once the error sound has
        // been heard to its end, without holding up the loop meanwhile.
        m_endWhenQuiet = true;
        m_endSince = Ticks();
        return;
    }
    m_sound->StopEffect();
    reach = 0;
    previousState = MoverState::Built;
    for (int i = 0; i < objectCount && i < kMaxObjects; ++i) {
        TObjToMove* o = Object(i);
        if (o == nullptr) {
            continue;
        }
        o->MoveTo(o->homeX, o->homeY);
        o->attemptPlace = o->startPlace;
        // The carrier starts over the object that belongs at place 0, wherever it stands. The
        // position is read after MoveTo; an object at X 200 with width 81 gives carrierX 240.
        if (o->rightPlace == 0) {
            place = i;
            carrierX = o->X() + o->Width() / 2;
            carrierY = o->Y() + o->Height() - CarrierHeight() + 39;
        }
    }
    carrying = false;
    autoPlay = false;
    autoRestarted = false;
    settling = false;
    // Assigned directly, not through SetState, which would post the end of the exercise when
    // leaving Right and could enter a pending state instead. The state change therefore has to be
    // counted by hand below.
    state = MoverState::Waiting;
    pendingState = MoverState::Built;
    checkArmed = true;
    ++m_stateChanges;
    if (m_carrier) {
        PutCarrierAtStart();
    }
    if (errors == 2 && !m_sound->Busy()) {
        m_sound->PlayFeedback(kFeedbackGroup, kLastChanceSound);
    }
}

// Makes at most one decision per call, and only in the two resting states; a posted command must
// come back as an event before it acts. HandleEvent calls this only while no sound is busy.
void TMover::AutoStep() {
    if (state != MoverState::Waiting && state != MoverState::AtObject) {
        return;
    }
    const std::vector<int> at = RightPlaces();
    const TAutoDecision decision = AutoDecide(state, carrying, place, at);
    if (decision.command != 0) {
        PostCommand(decision.command);
        return;
    }
    if (!decision.allRight) {
        return;
    }
    if (SolutionHasStood()) {
        // The new order must exist before StartAttempt lays it out. StartAttempt also clears
        // autoPlay, which hands control back to the child.
        NewArrangement();
        StartAttempt();
        // Set after the start, which clears it: it tells that the attempt
        // now in play is the one automatic play began.
        autoRestarted = true;
    }
}

// The first call starts the clock and later calls only read it; StartAttempt clears settling so
// that the next solution is timed afresh.
bool TMover::SolutionHasStood() {
    if (!settling) {
        settling = true;
        settleSince = Ticks();
    }
    // Asking the clock also wakes the loop when the time is up.
    return Elapsed(settleSince, kSolutionStandsMs);
}

void TMover::HandleRawInput(const TEvent& event) {
    for (const int command : InputCommands(event, m_layout, m_input, scanPosition)) {
        PostCommand(command);
    }
    // An event that presses channel 0 leaves the marker alone, so the marker does not move on in
    // the same event that was read against its position.
    if (m_input != InputMode::Scanning || event.ChannelPressed(0)) {
        return;
    }
    StepScanMarker(event, kScanPositions);
}

void TMover::StepScanMarker(const TEvent& event, int positions) {
    if (scanFresh) {
        PlaceScanMarker();
        scanFresh = false;
    }
    if ((state == MoverState::Waiting || state == MoverState::AtObject) &&
        event.ChannelPressed(1)) {
        // Wraps round: with four positions, 3 is followed by 0. PlaceScanMarker may then store an
        // adjusted position, as THorizMover does.
        scanPosition = (scanPosition + 1) % positions;
        PlaceScanMarker();
    }
}

void TMover::HandleEvent(const TEvent& event) {
    if (m_endWhenQuiet) {
        // The exercise is over and only lets its error sound end. Nothing the
        // child does counts any more: a move would only replay the instruction
        // and keep the sound, and so the exercise, going.
        return;
    }
    if (autoPlay) {
        if (!m_sound->Busy()) {
            AutoStep();
        }
    } else {
        HandleRawInput(event);
        if (checkArmed && IsCheckInput(event, m_input)) {
            // Disarmed before posting, so a held or repeated check input posts a single
            // declaration until a Rearm command or a new attempt. With an object in hand at rest,
            // the child hears the instruction instead and the check is armed again.
            checkArmed = false;
            if (carrying && state == MoverState::Waiting) {
                PlayInstruction();
                checkArmed = true;
            } else {
                PostCommand(cmArrangementDone);
            }
        }
    }
    HandleCommand(event.command);
}

void TMover::HandleCommand(int command) {
    const TCommandAction action =
        DecideCommand(command, state, carrying, autoPlay, place, objectCount);
    switch (action.kind) {
    case TCommandAction::Kind::None:
        break;
    case TCommandAction::Kind::Enter:
        SetState(action.state);
        // Must follow SetState, which resets pendingState to Built. Built stands for nothing
        // pending.
        if (action.pending != MoverState::Built) {
            pendingState = action.pending;
        }
        break;
    case TCommandAction::Kind::Instruction:
        PlayInstruction();
        break;
    case TCommandAction::Kind::Declare:
        Declare();
        break;
    case TCommandAction::Kind::Rearm:
        checkArmed = true;
        break;
    }
}

void TMover::Declare() {
    // One declaration per attempt: the next StartAttempt arms it again.
    checkArmed = false;
    // Asked before the state changes, because IsSolved is false outside Waiting and AtObject. In
    // the other branch errors is raised before SetState, which reads it to choose the mishap and
    // the sound.
    if (IsSolved()) {
        SetState(MoverState::Right);
    } else {
        ++errors;
        SetState(MoverState::Wrong);
    }
}

// A step beyond either end leaves both places as they were. Otherwise, going back from place 2
// gives place 1 and previousPlace 2. While carrying, the swap keeps the carried object at
// Object(place) and puts the displaced one at Object(previousPlace), which is what AimMove and
// StepSideways rely on.
void TMover::MovePlace(int by) {
    const int to = place + by;
    if (to < 0 || to >= objectCount || to >= kMaxObjects) {
        return;
    }
    previousPlace = place;
    place = to;
    if (carrying) {
        std::swap(m_objects[static_cast<std::size_t>(place)],
                  m_objects[static_cast<std::size_t>(previousPlace)]);
    }
}

void TMover::SetState(MoverState s) {
    if (s == state) {
        return;
    }
    // A pending state takes the place of Waiting, and previousState is set as if the mover had
    // rested in between, so AimMove measures a new span. Thus MovingNext with MovingNext pending
    // goes straight into a second move; the equality test above does not stop it, as it compares
    // with Waiting.
    if (s == MoverState::Waiting && pendingState != MoverState::Built) {
        s = pendingState;
        previousState = MoverState::Waiting;
    } else {
        previousState = state;
    }
    state = s;
    pendingState = MoverState::Built;
    ++m_stateChanges;
    switch (s) {
    case MoverState::Waiting:
        if (previousState == MoverState::Right ||
            (previousState == MoverState::Wrong && errors >= kMaxErrors)) {
            PostExerciseOver();
        }
        break;
    case MoverState::MovingPrevious:
        MovePlace(-1);
        AimMove();
        break;
    case MoverState::MovingNext:
        MovePlace(1);
        AimMove();
        break;
    case MoverState::Taken:
        carrying = true;
        break;
    case MoverState::AtObject:
        // AtObject is reached after taking as well as after putting down; only the latter lets go
        // of the object.
        if (previousState == MoverState::PutDown) {
            carrying = false;
        }
        break;
    case MoverState::Right:
        m_sound->PlayFeedback(kFeedbackGroup, kRightSound);
        break;
    case MoverState::Wrong:
        // The second error plays the solution instead of a mishap.
        m_mishap = errors != 2;
        m_mishapPlayedOut = false;
        m_sound->PlayFeedback(kFeedbackGroup, ErrorFeedbackId(errors));
        break;
    default:
        break;
    }
}

bool TMover::IsSolved() const {
    if (carrying || (state != MoverState::Waiting && state != MoverState::AtObject)) {
        return false;
    }
    return pelzo::IsSolved(RightPlaces());
}

void TMover::DrawBackground() {
    TScreen* screen = ActiveScreen();
    if (screen == nullptr) {
        return;
    }
    if (m_scenery && showScenery) {
        screen->PutImage(0, 0, *m_scenery);
    } else {
        screen->Clear(static_cast<std::uint32_t>(backgroundColour));
    }
}

void TMover::DrawObjects() {
    for (int i = 0; i < objectCount && i < kMaxObjects; ++i) {
        if (TObjToMove* o = Object(i)) {
            o->DrawFramed();
        }
    }
}

void TMover::DrawForeground() {
    DrawObjects();
    if (m_carrier) {
        m_carrier->Draw();
    }
    // The carried object was already drawn with the others; drawing it again puts it in front of
    // the carrier.
    if (carrying) {
        if (TObjToMove* o = Object(place)) {
            o->DrawFramed();
        }
    }
    if (m_scanMarker && !autoPlay &&
        (state == MoverState::Waiting || state == MoverState::AtObject)) {
        m_scanMarker->Draw();
    }
}

void TMover::StepMotion() {
    switch (state) {
    case MoverState::MovingPrevious:
        StepSideways(-1);
        break;
    case MoverState::MovingNext:
        StepSideways(1);
        break;
    case MoverState::Reaching:
        StepReach();
        break;
    case MoverState::Withdrawing:
        StepWithdraw();
        break;
    case MoverState::Taken:
    case MoverState::PutDown:
        StepTakeOrPutDown();
        break;
    default:
        break;
    }
}

void TMover::StepMishap() {
    if (!m_mishap || state != MoverState::Wrong || !MishapOver()) {
        return;
    }
    // Cleared first so that later Steps do not come back here and restart the closing wait.
    // EndMishap is left out after the last error, since it would put the carrier back and spoil
    // the final picture.
    m_mishap = false;
    if (errors < kMaxErrors) {
        EndMishap();
    }
    // After the third error this waits for the sounds, then posts 1004.
    StartAttempt();
}

void TMover::SetUpCarrier(CarrierKind carrierKind, int sceneryEntry) {
    const TCarrierEntry& entry = CarrierEntry(carrierKind);
    kind = carrierKind;
    soundGroup = entry.soundGroup;
    instructionId = entry.instructionId;
    SetScenery(m_pictures->Scenery(entry.pictureType, sceneryEntry));
}

bool TMover::StepCarrierClock(std::uint32_t* stepTime, std::uint32_t stepMs) {
    if (stepTime == nullptr) {
        TMover::Step();
        return false;
    }
    if (state == MoverState::Wrong) {
        // Advanced before the base step, because StepMishap asks MishapOver within that same step.
        // The base runs on every call while Wrong, which also keeps PollExerciseEnd going after
        // the last error.
        if (m_mishap) {
            m_mishapPlayedOut = AdvanceMishap();
        }
        TMover::Step();
        return false;
    }
    // Too early a call does nothing, not even draw. Lost time is not made up: at 50 ms a step, a
    // call after 120 ms still makes one step, and the clock restarts when that step is done.
    if (!Elapsed(*stepTime, stepMs)) {
        return false;
    }
    TMover::Step();
    *stepTime = Ticks();
    return true;
}

// Drawing comes before motion, so the picture shows the positions the previous step left.
// StepMishap comes last because it may start a new attempt and move everything.
void TMover::Step() {
    PollExerciseEnd();
    DrawBackground();
    DrawForeground();
    StepMotion();
    StepMishap();
}

} // namespace pelzo
