/*
 * Runs the matching game as a state machine. Input becomes posted commands, HandleCommand accepts
 * them only in fitting states, SetState prepares the new state through its Begin method, and Step
 * advances it until it picks the next one. The states share carried, carrying, stage, vy, targetY
 * and halfStep, so whatever enters a state must first set those it uses. NewArrangement has to
 * build both rows before Layout gives them their homes, and StartAttempt follows, because it
 * copies the columns and rows that walking, landing and drawing rely on.
 */
#include "game/carriers/littleman/TLittleManMover.h"

#include "base/Shapes.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TClock.h"
#include "game/carriers/littleman/LittleManRules.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kSceneryEntry = 39;
// He puts a picture down, takes one (or hangs it back): the state numbers
// of reaching and withdrawing.
constexpr MoverState kPuttingDown = MoverState::Reaching;
constexpr MoverState kTaking = MoverState::Withdrawing;
// The dance borrows the state Right, so a case for that state in this class means dancing, not a
// move to the right.
constexpr MoverState kDancing = MoverState::Right;

constexpr int kPopSound = 0;
constexpr int kDanceSound = 1;
constexpr int kCatchSound = 2;
constexpr int kBounceSound = 3;
constexpr int kStepSound = 4;
constexpr int kOtherStepSound = 5;
constexpr int kChimeSound = 6;

// Without a declaration there are four scan positions: right, up, down, left.
constexpr int kScanPositionsHere = 4;
// A picture put down is thrown up at this speed first; it lands this many
// rows above the place pictures' row.
constexpr int kPutDownSpeed = -3;
constexpr int kLandingGap = 4;
// Rows kept free between a picture carried over his head and the
// pictures hanging from the hooks.
constexpr int kCardGap = 8;
// Lowering his arms to picture 0 he steps back by this many columns.
constexpr int kArmsDownShift = 12;
constexpr int kStandingWait = 15;
constexpr int kAfterDanceSteps = 10;
// The pegs that hold the hanging pictures on the bar at the top.
constexpr int kPegWidth = 10;
constexpr int kPegHeight = 16;

} // namespace

TLittleManMover::TLittleManMover(TCarrierPictures& pictures) : THorizMover(pictures) {
    SetUpCarrier(CarrierKind::LittleMan, kSceneryEntry);
}

TLittleManMover::~TLittleManMover() = default;

TObjToMove* TLittleManMover::PlacePicture(int placeIndex) const noexcept {
    return placeIndex >= 0 && placeIndex < kMaxObjects
               ? m_placePictures[static_cast<std::size_t>(placeIndex)].get()
               : nullptr;
}

// The top row at which the given picture has its feet on the floor; a picture 200 high belongs at
// 390 - 200 = 190.
int TLittleManMover::FloorY(int picture) const noexcept {
    return kLittleManFloorRow - (m_man != nullptr ? m_man->PictureHeight(picture) : 0);
}

// Still gives the last picture after it has been put down or hung back, because carried is not
// cleared then. Whether he holds it is told by carrying alone.
TObjToMove* TLittleManMover::Flying() const noexcept {
    return Object(carried);
}

void TLittleManMover::Shuffle(bool /*keepEnds*/) {
    const TLittleManRows rows = ShuffleLittleManRows(objectCount);
    startOrder = rows.top;
    bottomOrder = rows.bottom;
}

// An object needs three lines, so incomplete ones are dropped: with 7 lines and a count of 4, 7 /
// 3 = 2 objects remain. The upper bound keeps later indexing inside the arrays of kMaxObjects
// entries.
void TLittleManMover::NewArrangement() {
    objectCount =
        std::clamp(std::min(objectCount, static_cast<int>(lines.size()) / 3), 0, kMaxObjects);
    DeleteObjects();
    if (objectCount == 0) {
        return;
    }
    Shuffle(false);
    BuildRows();
}

void TLittleManMover::BuildRows() {
    const TSize screen = SurfaceSize();
    const int boxW = LittleManBoxWidth(screen.w, objectCount);
    const int boxH = std::min(ScaleLen(150), CardRoom());
    TSize common{};
    auto grow = [&common](const TObjToMove& o) {
        common.w = std::max(common.w, o.Width());
        common.h = std::max(common.h, o.Height());
        // The second picture is later drawn at the same corner as the hanging one, so it counts
        // towards the common size too.
        if (const SDL_Surface* second = o.SecondPicture()) {
            common.w = std::max(common.w, second->w);
            common.h = std::max(common.h, second->h);
        }
    };
    for (int i = 0; i < objectCount; ++i) {
        const auto line = static_cast<std::size_t>(3 * i);
        const int top = startOrder[static_cast<std::size_t>(i)];
        const int bottom = bottomOrder[static_cast<std::size_t>(i)];
        // An object without a valid place in both rows is left out whole. Its slots stay empty,
        // which is why the later loops test each picture for null.
        if (top < 0 || top >= objectCount || bottom < 0 || bottom >= objectCount) {
            continue;
        }
        auto hanging = std::make_unique<TObjToMove>(this, top, i, lines[line], lines[line + 2],
                                                    boxW, boxH, kKeyOpaque);
        auto below = std::make_unique<TObjToMove>(this, bottom, i, lines[line + 1],
                                                  std::string_view(), boxW, boxH, kKeyOpaque);
        grow(*hanging);
        grow(*below);
        SetObject(top, std::move(hanging));
        m_placePictures[static_cast<std::size_t>(bottom)] = std::move(below);
    }
    // One size for all, so that any picture covers any place picture.
    for (int p = 0; p < objectCount; ++p) {
        if (TObjToMove* hanging = Object(p)) {
            hanging->PadTo(common.w, common.h);
        }
        if (TObjToMove* below = PlacePicture(p)) {
            below->PadTo(common.w, common.h);
        }
    }
    m_pictureSize = common;
}

// Needs the man to exist to allow for his height; without him the tallest counts as 0 and the
// result is (390 - 4 - 8) / 2 = 189.
int TLittleManMover::CardRoom() const noexcept {
    // Carrying, he shows his arms-up picture or a picture of a walk with a
    // load: the tallest of them puts the carried picture highest.
    int tallest = m_man != nullptr ? m_man->PictureHeight(TLittleMan::kArmsUp) : 0;
    for (const int walk : {kWalkRightCarrying, kWalkLeftCarrying}) {
        for (int k = 0; k < kWalkPictures && m_man != nullptr; ++k) {
            tallest = std::max(tallest, m_man->PictureHeight(walk + k));
        }
    }
    // The carried picture's bottom is his head; its top must stay under
    // the hanging pictures' bottom, both pictures of one height.
    const int head = kLittleManFloorRow - tallest;
    // With a tallest picture of 200 his head is at row 190 and the room is (190 - 4 - 8) / 2 = 89.
    // Hanging pictures then end at row 93 and a carried one starts at 101, which leaves the 8 free
    // rows. The result never falls below 1.
    return std::max((head - kLittleManHookRow - kCardGap) / 2, 1);
}

void TLittleManMover::DeleteObjects() {
    THorizMover::DeleteObjects();
    for (auto& picture : m_placePictures) {
        picture.reset();
    }
}

// Sets home positions only and moves nothing; StartAttempt does that. Hook p and place p get the
// same x, so a single columns array serves both rows.
void TLittleManMover::Layout() {
    std::vector<TSize> sizes;
    for (int p = 0; p < objectCount; ++p) {
        const TObjToMove* o = PlacePicture(p);
        // A missing picture still adds an empty size, so that row keeps one entry per place and
        // the indices below stay valid.
        sizes.push_back(o != nullptr ? TSize{o->Width(), o->Height()} : TSize{});
    }
    const TSize screen = SurfaceSize();
    const std::vector<TPoint> row = RowLayout(sizes, screen.w, screen.h);
    for (int p = 0; p < objectCount; ++p) {
        const int x = row[static_cast<std::size_t>(p)].x;
        if (TObjToMove* o = Object(p)) {
            o->homeX = x;
            o->homeY = kLittleManHookRow;
        }
        if (TObjToMove* o = PlacePicture(p)) {
            o->homeX = x;
            // This row must agree with the landing row worked out in BeginPutDown.
            o->homeY = screen.h - o->Height() - 5;
        }
    }
}

void TLittleManMover::CreateCarrier() {
    auto man = std::make_unique<TLittleMan>(Pictures());
    // A plain pointer is kept for the man's own methods, since SetCarrier takes over the
    // ownership.
    m_man = man.get();
    carrierY = FloorY(TLittleMan::kStanding);
    m_man->MoveTo(carrierX, carrierY);
    SetCarrier(std::move(man));
}

void TLittleManMover::DeleteCarrier() {
    // Cleared before the base class deletes the carrier, so that m_man is not left pointing at a
    // deleted man.
    m_man = nullptr;
    THorizMover::DeleteCarrier();
}

// The base class goes first, because the columns are read from where the hanging pictures stand
// once it has run. The hooks are filled again, hook p with picture p, and all matches are
// forgotten.
void TLittleManMover::StartAttempt() {
    THorizMover::StartAttempt();
    for (int p = 0; p < objectCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (TObjToMove* o = PlacePicture(p)) {
            o->MoveTo(o->homeX, o->homeY);
            o->attemptPlace = o->startPlace;
            // Kept as a copy because Land puts a matched picture on exactly this row and
            // DrawForeground compares with it.
            bottomRow[i] = o->Y();
        }
        const TObjToMove* hanging = Object(p);
        columns[i] = hanging != nullptr ? hanging->X() : 0;
        hooks[i] = p;
        matched[i] = false;
    }
    carried = -1;
    halfStep = false;
    firstStep = false;
    stage = 0;
    if (m_man != nullptr) {
        carrierY = FloorY(TLittleMan::kStanding);
        m_man->SetPicture(TLittleMan::kStanding);
        m_man->MoveTo(m_man->X(), carrierY);
    }
    PlaceScanMarker();
}

// --- input ------------------------------------------------------------------

void TLittleManMover::HandleEvent(const TEvent& event) {
    HandleInput(event);
    HandleCommand(event.command);
}

// The commands are worked out with the scan position as it was when the event came, before the
// code below resets or advances it. They are posted, not carried out here, and come back through
// HandleEvent as commands.
void TLittleManMover::HandleInput(const TEvent& event) {
    for (const int command : InputCommands(event, MoverLayout::Row, Input(), scanPosition)) {
        PostCommand(command);
    }
    if (Input() != InputMode::Scanning) {
        return;
    }
    if (event.ChannelPressed(0)) {
        // Every choice starts the scan again from the right arrow.
        scanPosition = 0;
        PlaceScanMarker();
    } else if (event.ChannelPressed(1)) {
        // Goes 0, 1, 2, 3 and back to 0; PlaceScanMarker then passes over an arrow that points
        // beyond the end of the row.
        scanPosition = (scanPosition + 1) % kScanPositionsHere;
        PlaceScanMarker();
    } else if (scanFresh) {
        PlaceScanMarker();
    }
    scanFresh = false;
}

// A walk can be turned round midway, but a second command in the same direction is ignored until
// he has arrived. Taking and putting down need him to stand. Commands that do not fit are dropped,
// not kept for later.
void TLittleManMover::HandleCommand(int command) {
    const bool standing = state == MoverState::Waiting;
    switch (command) {
    case cmNext:
        if ((standing || state == MoverState::MovingPrevious) && place < objectCount - 1) {
            SetState(MoverState::MovingNext);
        }
        break;
    case cmPrevious:
        if ((standing || state == MoverState::MovingNext) && place > 0) {
            SetState(MoverState::MovingPrevious);
        }
        break;
    case cmReach:
        if (standing) {
            SetState(kPuttingDown);
        }
        break;
    case cmWithdraw:
        if (standing) {
            SetState(kTaking);
        }
        break;
    default:
        break;
    }
}

// --- states -----------------------------------------------------------------

void TLittleManMover::SetState(MoverState s) {
    // EnterState may call SetState again, for example when there is nothing to put down.
    // previousState then holds the state that was just refused or put off, and the pause before
    // the dance depends on this to find its way back.
    previousState = state;
    state = s;
    // The Begin methods use m_man without testing it, so they may be reached only through this
    // check.
    if (m_man != nullptr) {
        EnterState();
    }
}

void TLittleManMover::EnterState() {
    switch (state) {
    case MoverState::Waiting:
        counter = kStandingWait;
        break;
    case MoverState::MovingPrevious:
        // place changes when the walk begins, so during the walk it already names the goal. Turned
        // round on the way from 1 to 2, he has place 2, which becomes 1 again, and he walks back
        // to column 1.
        if (place > 0) {
            --place;
        }
        BeginWalk(kWalkLeftCarrying, kWalkLeftEmpty);
        break;
    case MoverState::MovingNext:
        if (place < objectCount - 1) {
            ++place;
        }
        BeginWalk(kWalkRightCarrying, kWalkRightEmpty);
        break;
    case kPuttingDown:
        BeginPutDown();
        break;
    case kTaking:
        BeginTake();
        break;
    case kDancing:
        BeginDance();
        break;
    default:
        break;
    }
}

// Starts on the last picture of the cycle, so that the first change wraps round to its first
// picture: base 7 shows 14, then 7.
void TLittleManMover::BeginWalk(int carryingBase, int emptyBase) {
    walkBase = carrying ? carryingBase : emptyBase;
    const int first = walkBase + kWalkPictures - 1;
    m_man->SetPicture(first);
    firstStep = true;
    halfStep = true;
    // Centres his picture under the column: with the column at 100, pictures 80 wide and the man
    // 40 wide, he goes to 100 + 40 - 20 = 120.
    targetX = columns[static_cast<std::size_t>(place)] + m_pictureSize.w / 2 -
              m_man->PictureWidth(first) / 2;
    m_man->StandOnFloor();
}

void TLittleManMover::BeginPutDown() {
    const TObjToMove* picture = Flying();
    if (!carrying || picture == nullptr) {
        SetState(MoverState::Waiting);
        return;
    }
    halfStep = true;
    vy = kPutDownSpeed;
    // This is the home row of the place pictures from Layout: with a surface 480 high and a
    // picture 100 high both come to 375.
    targetY = SurfaceSize().h - 1 - picture->Height() - kLandingGap;
    // StepLetGo counts this down to lower his arms one picture at a time while the picture is
    // already in flight.
    stage = TLittleMan::kArmsUp;
    m_man->StandOnFloor();
}

// What happens depends on his hands and the hook above him: empty hands under a picture take it, a
// carried picture under an empty hook is hung back, and any other pairing returns to waiting.
void TLittleManMover::BeginTake() {
    const auto hook = static_cast<std::size_t>(place);
    const TObjToMove* hanging = Object(hooks[hook]);
    if (!carrying && hanging != nullptr) {
        carried = hooks[hook];
        // The hook counts as empty from this moment, while the picture is still falling; Land
        // later reads the empty hooks to tell whether all pictures are placed.
        hooks[hook] = -1;
        vy = 1;
        stage = 0;
        // Zero marks a fresh take, so that StepTake records the speed of this catch.
        catchSpeed = 0;
        halfStep = true;
        // He stands centred under it to catch it.
        const int standingWidth = m_man->PictureWidth(TLittleMan::kStanding);
        m_man->MoveTo(hanging->X() + hanging->Width() / 2 - standingWidth / 2,
                      FloorY(TLittleMan::kStanding));
        // The top row of the picture when its bottom rests on his head with the arms up.
        targetY =
            kLittleManFloorRow - m_man->PictureHeight(TLittleMan::kArmsUp) - hanging->Height();
    } else if (carrying && hooks[hook] < 0) {
        // Hung back: it flies up as fast as it came down.
        targetY = kLittleManHookRow;
        stage = TLittleMan::kArmsUp;
        vy = catchSpeed;
        halfStep = true;
        SetState(MoverState::HangingBack);
    } else {
        SetState(MoverState::Waiting);
    }
}

void TLittleManMover::BeginDance() {
    // Entered twice: Land sets counter to 1, so the first call goes to Pausing with previousState
    // set to the dance. StepPause brings counter to 0 and enters again, and this time the dance
    // begins.
    if (counter != 0) {
        // A short wait first; the dance starts when the wait is over.
        SetState(MoverState::Pausing);
        return;
    }
    PlayCarrierEffect(kDanceSound);
    walkBase = 2;
    stage = 0;
    counter = kAfterDanceSteps;
    halfStep = true;
    m_man->SetPicture(TLittleMan::kCheer);
    m_man->MoveBy(0, -4);
    m_man->stepTime = Ticks();
}

// matched is indexed by hanging picture, not by place. An exercise without objects does not count
// as solved.
bool TLittleManMover::IsSolved() const {
    for (int i = 0; i < objectCount; ++i) {
        if (!matched[static_cast<std::size_t>(i)]) {
            return false;
        }
    }
    return objectCount > 0;
}

// --- the step ---------------------------------------------------------------

void TLittleManMover::Step() {
    if (!StepCarrier(m_man)) {
        return;
    }
    switch (state) {
    case MoverState::MovingPrevious:
    case MoverState::MovingNext:
        StepWalk();
        break;
    case kTaking:
        StepTake();
        break;
    case kPuttingDown:
    case MoverState::HangingBack:
        StepLetGo();
        break;
    case MoverState::Bouncing:
        StepBounce();
        break;
    case kDancing:
        StepDance();
        break;
    case MoverState::Pausing:
        StepPause();
        break;
    default:
        break;
    }
}

void TLittleManMover::StepWalk() {
    TLittleMan& man = *m_man;
    const bool right = state == MoverState::MovingNext;
    // Tested before he moves, so arriving takes a step of its own. The comparison follows the
    // direction, because a picture's move may carry him past the target instead of onto it.
    if (right ? man.X() >= targetX : man.X() <= targetX) {
        Arrive();
        return;
    }
    // Pictures change on every second step, and the sounds belong to pictures 3 and 7 of the
    // cycle, played as he leaves them. firstStep holds the opening picture through the first step.
    if (halfStep && !firstStep) {
        const int k = man.CurrentPicture() - walkBase;
        if (k == 3) {
            PlayCarrierEffect(kStepSound);
        } else if (k == kWalkPictures - 1) {
            PlayCarrierEffect(right ? kStepSound : kOtherStepSound);
        }
        const int next = (k + 1) % kWalkPictures;
        man.SetPicture(walkBase + next);
        const TPoint move = WalkMove(walkBase, next);
        man.MoveBy(move.x, move.y);
    }
    firstStep = false;
    if (right && man.X() > targetX) {
        man.MoveTo(targetX, man.Y());
    }
    // carrying must be tested as well, since Flying still returns a picture that he has already
    // put down.
    if (TObjToMove* c = Flying(); carrying && c != nullptr) {
        // Carried on his head.
        c->MoveTo(man.X() + man.PictureWidth(man.CurrentPicture()) / 2 - c->Width() / 2,
                  man.Y() - c->Height());
    }
    halfStep = !halfStep;
}

void TLittleManMover::Arrive() {
    TLittleMan& man = *m_man;
    TObjToMove* c = Flying();
    if (carrying && c != nullptr) {
        man.SetPicture(TLittleMan::kArmsUp);
        man.MoveTo(columns[static_cast<std::size_t>(place)] + c->Width() / 2 -
                       man.PictureWidth(TLittleMan::kArmsUp) / 2,
                   FloorY(TLittleMan::kArmsUp));
        // Its left edge is set exactly to the column, because putting down and hanging back move
        // it only up and down; any offset here would remain when it lands.
        c->MoveTo(columns[static_cast<std::size_t>(place)], man.Y() - c->Height());
    } else {
        man.SetPicture(TLittleMan::kStanding);
        man.StandOnFloor();
    }
    PlayCarrierEffect(kPopSound);
    PlaceScanMarker();
    SetState(MoverState::Waiting);
}

// Stage 0 raises his arms and then lets the picture fall, stage 1 shows him giving way, and stage
// 2 ends the take. StepBounce also leads here, with stage at 0, to catch a picture that came back.
void TLittleManMover::StepTake() {
    TLittleMan& man = *m_man;
    TObjToMove* c = Flying();
    if (c == nullptr) {
        SetState(MoverState::Waiting);
        return;
    }
    switch (stage) {
    case 0:
        if (man.CurrentPicture() < TLittleMan::kArmsUp) {
            // He raises his arms.
            if (halfStep) {
                const int next = man.CurrentPicture() + 1;
                man.SetPicture(next);
                const TPoint move = ArmMove(next);
                man.MoveBy(move.x, move.y);
            }
        } else {
            // The picture drops onto his head.
            c->MoveBy(0, vy);
            ++vy;
            if (c->Y() >= targetY) {
                c->MoveTo(c->X(), targetY);
                PlayCarrierEffect(previousState == MoverState::Bouncing ? kCatchSound : kPopSound);
                // Undoes the move into the arms-up picture, so that stage 1 can make the same move
                // again.
                const TPoint up = ArmMove(TLittleMan::kArmsUp);
                man.SetPicture(TLittleMan::kArmsUp - 1);
                man.MoveBy(-up.x, -up.y);
                stage = 1;
                // Only the first catch after a take from the hook counts. A catch after a bounce
                // finds a value here and keeps it, so hanging back uses the speed of the fall from
                // the hook.
                if (catchSpeed == 0) {
                    catchSpeed = -vy;
                }
            }
        }
        break;
    case 1:
        // He gives a little under its weight.
        if (halfStep) {
            const TPoint up = ArmMove(TLittleMan::kArmsUp);
            man.SetPicture(TLittleMan::kArmsUp);
            man.MoveTo(man.X() + up.x, FloorY(TLittleMan::kArmsUp));
            // One row down with him; the last stage then moves his top to the picture's bottom, so
            // that the two touch.
            c->MoveBy(0, 1);
        } else if (man.CurrentPicture() == TLittleMan::kArmsUp) {
            stage = 2;
        }
        break;
    default:
        carrying = true;
        man.MoveTo(man.X(), c->Y() + c->Height());
        PlaceScanMarker();
        SetState(MoverState::Waiting);
        return;
    }
    halfStep = !halfStep;
}

// Serves both putting down and hanging back, which differ in the sign of the flight and in what
// ends it. The picture moves on every step, his arms only on every second one until stage is below
// 0.
void TLittleManMover::StepLetGo() {
    TLittleMan& man = *m_man;
    TObjToMove* c = Flying();
    if (c == nullptr) {
        SetState(MoverState::Waiting);
        return;
    }
    if (halfStep && stage >= 0) {
        // He lowers his arms: pictures 3, 2, 1, 0.
        man.SetPicture(stage);
        --stage;
        man.StandOnFloor();
        if (man.CurrentPicture() == TLittleMan::kStanding) {
            man.MoveBy(kArmsDownShift, 0);
        }
    }
    halfStep = !halfStep;
    c->MoveBy(0, vy);
    if (state == MoverState::HangingBack) {
        // Thrown up as fast as it was caught, it slows down, but never stops
        // short of its hook: a picture caught lower than it was taken would.
        vy = std::min(vy + 1, -1);
        if (c->Y() <= targetY) {
            c->MoveTo(c->X(), targetY);
            carrying = false;
            // The hook need not be the one it came from. The picture keeps its index in the
            // objects and only the hook's entry says where it hangs.
            hooks[static_cast<std::size_t>(place)] = carried;
            c->attemptPlace = place;
            PlayCarrierEffect(kPopSound);
            PlaceScanMarker();
            SetState(MoverState::Waiting);
        }
        return;
    }
    // From -3 it rises 3, 2 and 1 rows, rests for a step and then falls faster and faster.
    ++vy;
    if (c->Y() >= targetY) {
        c->MoveTo(c->X(), targetY);
        Land();
    }
}

// The two pictures belong together when their rightPlace is equal. matched is indexed by the
// picture and bottomRow by the place, and attemptPlace links the two for DrawForeground.
void TLittleManMover::Land() {
    TObjToMove* c = Flying();
    const TObjToMove* placePicture = PlacePicture(place);
    if (placePicture != nullptr && placePicture->rightPlace == c->rightPlace) {
        carrying = false;
        c->attemptPlace = place;
        matched[static_cast<std::size_t>(carried)] = true;
        c->MoveTo(c->X(), bottomRow[static_cast<std::size_t>(place)]);
        // His hands are empty at this point and a picture leaves them only for its own place or a
        // hook, so empty hooks mean that all pictures are placed.
        const bool allPlaced = std::all_of(hooks.begin(), hooks.begin() + objectCount,
                                           [](int hanging) { return hanging < 0; });
        if (allPlaced) {
            counter = 1;
            SetState(kDancing);
            return;
        }
        PlayCarrierEffect(kChimeSound);
        PlaceScanMarker();
        SetState(MoverState::Waiting);
        return;
    }
    // Not its place: it bounces back up into his hands.
    vy = -vy;
    stage = 0;
    halfStep = true;
    targetY = kLittleManFloorRow - m_man->PictureHeight(TLittleMan::kArmsUp) - c->Height();
    PlayCarrierEffect(kBounceSound);
    ++errors;
    SetState(MoverState::Bouncing);
}

void TLittleManMover::StepBounce() {
    TObjToMove* c = Flying();
    if (c == nullptr) {
        SetState(MoverState::Waiting);
        return;
    }
    c->MoveBy(0, vy);
    ++vy;
    if (vy >= 0) {
        // At the top of the bounce he catches it as if from a hook.
        previousState = MoverState::Bouncing;
        state = kTaking;
    }
}

void TLittleManMover::StepDance() {
    TLittleMan& man = *m_man;
    if (halfStep) {
        const std::span<const int> dance = DanceSequence();
        if (stage < static_cast<int>(dance.size())) {
            const int next = dance[static_cast<std::size_t>(stage)];
            // An entry equal to the current picture holds it for another beat without a move.
            if (next != man.CurrentPicture()) {
                const TPoint move = DanceMove(man.CurrentPicture(), next);
                man.SetPicture(next);
                man.MoveBy(move.x, move.y);
            }
            ++stage;
        } else {
            man.SetPicture(TLittleMan::kStanding);
            walkBase = 0;
            man.MoveTo(man.X(), carrierY);
            // After the last picture he stands for 10 picture steps while counter runs from 10 to
            // 0, and the next one reports the end of the exercise.
            if (counter == 0) {
                PostExerciseOver();
            } else {
                --counter;
            }
        }
    }
    halfStep = !halfStep;
}

void TLittleManMover::StepPause() {
    if (--counter <= 0) {
        counter = 0;
        // previousState is the state that asked for the pause; entering it again with counter at 0
        // lets it go ahead.
        SetState(previousState);
    }
}

// --- drawing ----------------------------------------------------------------

void TLittleManMover::PlaceScanMarker() {
    // At the last place the right arrow gives way to up, and at the first place the left arrow
    // gives way to right. This is done before the marker is looked up, so the position is
    // corrected even when there is no marker to move.
    if (scanPosition == 0 && place >= objectCount - 1) {
        scanPosition = 1;
    } else if (scanPosition == 3 && place <= 0) {
        scanPosition = 0;
    }
    TActor* marker = ScanMarker();
    if (marker == nullptr || m_man == nullptr) {
        return;
    }
    marker->SetShape(ScanShape(ScanMarkerPicture(scanPosition)));
    const int markerWidth = marker->Shape() != nullptr ? marker->Shape()->w : 0;
    const int manWidth = m_man->PictureWidth(m_man->CurrentPicture());
    const int manHeight = m_man->PictureHeight(m_man->CurrentPicture());
    int x = m_man->CentreX();
    int y = m_man->CentreY();
    switch (scanPosition) {
    case 0:
        x = m_man->X() + manWidth + 20;
        break;
    case 3:
        x = m_man->X() - markerWidth - 20;
        break;
    default:
        // Up and down share one spot: below him when he carries, since a picture is over his head,
        // and above him otherwise. With the 20 added at the end that is 40 rows under his picture
        // or 40 above its top.
        y = carrying ? m_man->Y() + manHeight + 20 : m_man->Y() - 60;
        break;
    }
    marker->MoveTo(x - 10, y + 20);
}

// The order decides what covers what: place pictures, hanging pictures, the one last handled, the
// man, then the second pictures, the pegs and the marker.
void TLittleManMover::DrawForeground() {
    TScreen* screen = ActiveScreen();
    for (int p = 0; p < objectCount; ++p) {
        if (TObjToMove* o = PlacePicture(p)) {
            o->DrawFramed();
        }
    }
    DrawObjects();
    if (TObjToMove* c = Flying()) {
        c->DrawFramed();
    }
    // He stands in front of the pictures: one he puts down, or that bounces
    // back off a wrong place, passes behind him between his hands and the
    // place row, so that he is never hidden. Pictures on the hooks, on his
    // hands and on their places never reach into his picture.
    if (m_man != nullptr) {
        m_man->Draw();
    }
    for (int i = 0; i < objectCount && screen != nullptr; ++i) {
        const TObjToMove* o = Object(i);
        SDL_Surface* second = o != nullptr ? o->SecondPicture() : nullptr;
        // Drawn this late because the picture just put down is still the one Flying returns and
        // was drawn again above; its second picture would otherwise be covered.
        if (second != nullptr && matched[static_cast<std::size_t>(i)] &&
            o->Y() == bottomRow[static_cast<std::size_t>(o->attemptPlace)]) {
            screen->PutImage(o->X(), o->Y(), *second);
        }
    }
    if (screen != nullptr) {
        // A peg on the bar over every hook: the pictures hang from them.
        const std::uint32_t wood = screen->RgbToPixel(168, 116, 79);
        const std::uint32_t outline = screen->RgbToPixel(43, 43, 58);
        for (int p = 0; p < objectCount; ++p) {
            // Centred on the padded width, so a peg 10 wide reaches 5 columns to either side. Pegs
            // end at row 16 and pictures hang from row 4, so they must be drawn after the pictures
            // they overlap.
            const int cx = columns[static_cast<std::size_t>(p)] + m_pictureSize.w / 2;
            FillBox(*screen, cx - kPegWidth / 2, 0, cx + kPegWidth / 2, kPegHeight, outline);
            FillBox(*screen, cx - kPegWidth / 2 + 2, 0, cx + kPegWidth / 2 - 2, kPegHeight - 2,
                    wood);
        }
    }
    // Shown only while he waits, when a choice can start any of his actions.
    if (ScanMarker() != nullptr && !autoPlay && state == MoverState::Waiting) {
        ScanMarker()->Draw();
    }
}

} // namespace pelzo
