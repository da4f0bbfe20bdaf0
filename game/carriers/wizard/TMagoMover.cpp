#include "game/carriers/wizard/TMagoMover.h"

#include "base/Random.h"
#include "base/Shapes.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/wizard/TLittlePiece.h"
#include "game/carriers/wizard/TLittleStar.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelzo {

namespace {

constexpr int kSceneryEntry = 22;
constexpr int kPieceType = 51;
constexpr int kPieceEntry = 1;
constexpr std::uint32_t kStepMs = 100;
constexpr int kStepPixels = 10;
constexpr int kSpellSound = 0;
constexpr int kBurstSound = 1;
constexpr int kFanfareSound = 2;
constexpr int kObjectBoxHeight = 150;
// The pictures hang from this row; the wizard's top stands this far under
// the middle of the screen.
constexpr int kHangRow = 20;
constexpr int kWizardBelowMiddle = 40;
// Animation counters, in 100 ms steps.
constexpr int kWaitSteps = 15;
constexpr int kWalkSteps = 10;
constexpr int kSpellSteps = 40;
constexpr int kShowSolutionSteps = 20;
constexpr int kBurstSteps = 60;
constexpr int kGatheredSteps = 40;
// The stars of a spell: their pictures, where the first starts from the
// wizard's top-right corner, and their speeds.
constexpr std::array<int, 8> kStarPictures{8, 9, 10, 11, 10, 11, 10, 9};
constexpr int kFirstStarLeft = 5;
constexpr int kFirstStarUp = 25;
// The pieces tumble out a little and drop: a short "oops", not a shower.
constexpr int kPieceSpeed = 12;
// The success: the circle's radius, the pictures' glide, where the wizard
// stops walking off.
constexpr int kCircleRadius = 100;
constexpr int kGlide = 5;
constexpr int kWalkOffColumn = 599;
// Sparkles turn around the circle by this many degrees a step, this far
// outside it; the jingle of a right arrangement sounds when all are there.
constexpr int kSparkleTurn = 12;
constexpr int kSparkles = 12;
constexpr int kSparkleOutside = 95;
constexpr int kJingleSound = 4;
// The chosen frame: a band in system colour 4 with a dark edge, so that it
// stands out on light sceneries and background colours too.
constexpr int kFrameBand = 10;
constexpr std::uint32_t kFrameColour = 4;
constexpr std::uint32_t kEdgeColour = 0;
// Scan marker spots around the wizard.
constexpr int kMarkerGap = 20;
constexpr int kMarkerAbove = 50;

// A copy of a keyed picture with its colours drawn most of the way to grey;
// the key colour stays as it is. Null without a picture.
SurfacePtr Greyed(SDL_Surface* picture) {
    if (picture == nullptr) {
        return nullptr;
    }
    SurfacePtr grey(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!grey || SDL_LockSurface(grey.get()) != 0) {
        return nullptr;
    }
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(picture, &key) == 0;
    Uint32 greyKey = 0;
    if (keyed) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(key, picture->format, &r, &g, &b);
        greyKey = SDL_MapRGB(grey->format, r, g, b);
    }
    for (int y = 0; y < grey->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey->pixels) + y * grey->pitch);
        for (int x = 0; x < grey->w; ++x) {
            if (keyed && (row[x] & 0x00FFFFFFu) == (greyKey & 0x00FFFFFFu)) {
                continue;
            }
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], grey->format, &r, &g, &b, &a);
            const int luma = (299 * r + 587 * g + 114 * b) / 1000;
            // A quarter of the colour is left.
            const auto toGrey = [luma](Uint8 v) { return static_cast<Uint8>((v + 3 * luma) / 4); };
            row[x] = SDL_MapRGBA(grey->format, toGrey(r), toGrey(g), toGrey(b), a);
        }
    }
    SDL_UnlockSurface(grey.get());
    if (keyed) {
        SDL_SetColorKey(grey.get(), SDL_TRUE, greyKey);
    }
    return grey;
}

void DrawAll(TActorList& actors) {
    actors.ForEach([](TList&, TElement& e, int) { static_cast<TActor&>(e).Draw(); });
}

template <std::size_t N> int SequenceAt(const std::array<int, N>& s, int i) {
    return s[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(N) - 1))];
}

} // namespace

TMagoMover::TMagoMover(TCarrierPictures& pictures) : THorizMover(pictures) {
    SetUpCarrier(CarrierKind::Wizard, kSceneryEntry);
    const auto piece = pictures.Shapes(kPieceType, kPieceEntry, 1, kKeyTopLeft);
    m_piecePicture = piece.empty() ? nullptr : piece.front();
    m_greyPiece = Greyed(m_piecePicture);
}

TMagoMover::~TMagoMover() = default;

void TMagoMover::Shuffle(bool keepEnds) {
    startOrder = WizardShuffleOrder(objectCount, keepEnds);
}

void TMagoMover::NewArrangement() {
    Shuffle(currentProfile.keepEnds != 0);
    BuildObjects(WizardBoxWidth(SurfaceSize().w, objectCount), kObjectBoxHeight, kKeyOpaque);
}

void TMagoMover::Layout() {
    THorizMover::Layout();
    for (int p = 0; p < objectCount && p < kMaxObjects; ++p) {
        if (TObjToMove* o = Object(p)) {
            o->homeY = kHangRow;
        }
    }
}

void TMagoMover::CreateCarrier() {
    auto wizard = std::make_unique<TMago>(Pictures());
    wizard->MoveTo(carrierX, carrierY);
    m_wizard = wizard.get();
    SetCarrier(std::move(wizard));
    m_chosen.fill(false);
}

void TMagoMover::DeleteCarrier() {
    m_wizard = nullptr;
    THorizMover::DeleteCarrier();
}

int TMagoMover::StandColumn(int p) const noexcept {
    const TObjToMove* o = Object(p);
    if (o == nullptr) {
        return 0;
    }
    const SDL_Surface* standing =
        m_wizard != nullptr ? m_wizard->Picture(kStandingPicture) : nullptr;
    return WizardColumn(o->X(), standing != nullptr ? standing->w : 0, SurfaceSize().w);
}

int TMagoMover::OddPlace() const noexcept {
    for (int p = 0; p < objectCount && p < kMaxObjects; ++p) {
        if (const TObjToMove* o = Object(p); o != nullptr && o->rightPlace == 0) {
            return p;
        }
    }
    return -1;
}

void TMagoMover::StartAttempt() {
    THorizMover::StartAttempt();
    if (state == MoverState::Wrong) {
        // The third error: the exercise ends as the burst left it.
        return;
    }
    // A declaration means nothing in a game of choosing: Enter (or the
    // check switch) says the instruction again instead (HandleRawInput).
    checkArmed = false;
    m_stars.DeleteAll();
    m_pieces.DeleteAll();
    m_chosen.fill(false);
    targetX = 0;
    place = 0;
    walking = false;
    carrierX = StandColumn(0);
    carrierY = (SurfaceSize().h - 1) / 2 + kWizardBelowMiddle;
    if (m_wizard != nullptr) {
        m_wizard->stepTime = Ticks();
        m_wizard->picture = kStandingPicture;
        m_wizard->animIndex = 0;
        m_wizard->walkFrame = 0;
        m_wizard->MoveTo(carrierX, carrierY);
    }
    PlaceScanMarker();
}

void TMagoMover::AutoStep() {
    if (state != MoverState::Waiting) {
        return;
    }
    const std::vector<int> at = RightPlaces();
    const int t = NextPlaceToChoose(m_chosen, at);
    if (t >= 0) {
        carrierX = StandColumn(t);
        // One command per decision: the event that carries it asks again
        // before it is taken, and a second spell command would only say
        // the instruction over the solution being shown.
        if (!SoundOutput().Busy() && StateChanges() != m_autoPostedAt) {
            PostCommand(place == t ? cmWithdraw : (place > t ? cmPrevious : cmNext));
            m_autoPostedAt = StateChanges();
        }
        return;
    }
    // Every picture but the odd one is chosen. He walks back to the first
    // picture, where the child's attempt starts, instead of jumping there,
    // and the solution stands a moment before it is cleared.
    if (place > 0) {
        if (!SoundOutput().Busy() && StateChanges() != m_autoPostedAt) {
            PostCommand(cmPrevious);
            m_autoPostedAt = StateChanges();
        }
        return;
    }
    if (SolutionHasStood()) {
        StartAttempt();
        autoRestarted = true; // after the start, which clears it
    }
}

void TMagoMover::HandleEvent(const TEvent& event) {
    if (state == MoverState::AtObject && (event.command == cmNext || event.command == cmPrevious)) {
        // While the stars fly he stands with his wand up: a walk would have
        // him lower it (the row mover's way out of this state), which here
        // casts the spell again. He walks only once the spell is over.
        TEvent withoutWalk = event;
        withoutWalk.command = 0;
        THorizMover::HandleEvent(withoutWalk);
        return;
    }
    THorizMover::HandleEvent(event);
}

void TMagoMover::HandleRawInput(const TEvent& event) {
    for (const int command : WizardInputCommands(event, Input(), scanPosition)) {
        PostCommand(command);
    }
    if (IsCheckInput(event, Input())) {
        PlayInstruction();
    }
    if (Input() != InputMode::Scanning) {
        return;
    }
    if (event.ChannelPressed(0)) {
        scanPosition = 0;
        return;
    }
    StepScanMarker(event, kWizardScanPositions);
}

void TMagoMover::PlaceScanMarker() {
    scanPosition = AdjustWizardScanPosition(scanPosition, place, objectCount);
    TActor* marker = ScanMarker();
    if (marker == nullptr || m_wizard == nullptr) {
        return;
    }
    marker->SetShape(ScanShape(WizardScanMarkerPicture(scanPosition)));
    const int markerWidth = marker->Shape() != nullptr ? marker->Shape()->w : 0;
    const TMago& w = *m_wizard;
    switch (scanPosition) {
    case 0:
        marker->MoveTo(w.X() + w.Width() + kMarkerGap, w.CentreY());
        break;
    case 1:
        marker->MoveTo(w.X() + w.Width() / 2, w.Y() - kMarkerAbove);
        break;
    default:
        marker->MoveTo(w.X() - markerWidth - kMarkerGap, w.CentreY());
        break;
    }
    marker->MoveBy(-10, 20);
}

void TMagoMover::SetState(MoverState s) {
    if (m_wizard == nullptr) {
        THorizMover::SetState(s);
        return;
    }
    if (s == MoverState::Casting && m_wizard->picture != kWandUpPicture &&
        (state == MoverState::Waiting || state == MoverState::Casting)) {
        // The wand goes up first; the spell follows when it is up.
        s = MoverState::RaisingWand;
    }
    const unsigned before = StateChanges();
    THorizMover::SetState(s);
    if (StateChanges() != before) {
        EnterState();
    }
}

void TMagoMover::EnterState() {
    TMago& w = *m_wizard;
    switch (state) {
    case MoverState::Waiting:
        frameCounter = kWaitSteps;
        break;
    case MoverState::MovingPrevious:
    case MoverState::MovingNext:
        frameCounter = kWalkSteps;
        walking = false;
        w.animIndex = 0;
        targetX = StandColumn(place);
        break;
    case MoverState::Casting:
        CastSpell();
        break;
    case MoverState::AtObject:
        frameCounter = kSpellSteps;
        w.picture = kWandUpPicture;
        break;
    case MoverState::RaisingWand:
        w.animIndex = 0;
        w.MoveBy(kWandOffsets[0], 0);
        w.picture = kWandPictures[0];
        w.animIndex = 1;
        break;
    case MoverState::LoweringWand:
        StepLower();
        break;
    case MoverState::Right:
        StartSuccess();
        break;
    case MoverState::Wrong:
        StartError();
        break;
    case MoverState::StoppingLeft:
        w.picture = SequenceAt(kStopLeft, 2);
        w.animIndex = 2;
        w.walkFrame = 0;
        break;
    case MoverState::StoppingRight:
        w.picture = SequenceAt(kStopRight, 2);
        w.animIndex = 2;
        w.walkFrame = 0;
        break;
    default:
        break;
    }
}

void TMagoMover::CastSpell() {
    TMago& w = *m_wizard;
    w.stepTime = Ticks();
    frameCounter = kSpellSteps;
    PlayCarrierEffect(kSpellSound);
    const TObjToMove* o = Object(place);
    const int tx = o != nullptr ? o->X() + o->Width() / 2 : w.X();
    const int ty = o != nullptr ? o->Y() + o->Height() / 2 : 0;
    int a = kFirstStarLeft;
    int b = kFirstStarUp;
    for (const int picture : kStarPictures) {
        SDL_Surface* shape = w.Picture(picture);
        auto star = std::make_unique<TLittleStar>(w.X() + w.Width() - a, w.Y() - b, shape);
        star->targetX = tx;
        star->targetY = ty;
        star->dx = RandomInRange(-5, 5);
        star->dy = RandomInRange(-5, -2);
        star->stepTime = Ticks();
        m_stars.Append(std::move(star));
        // The next star starts half this one's size from the corner.
        a = shape != nullptr ? shape->w / 2 : 0;
        b = shape != nullptr ? shape->h / 2 : 0;
    }
    SetState(MoverState::AtObject);
}

void TMagoMover::StartSuccess() {
    TMago& w = *m_wizard;
    if (w.picture == kWandUpPicture) {
        // Back on his feet: he walks off.
        w.MoveBy(0, kWandLift);
    }
    w.walkFrame = 0;
    arrivedCount = 0;
    const TSize screen = SurfaceSize();
    // The circle is sized from the pictures, so that none covers another.
    TSize largest{};
    for (int p = 0; p < objectCount && p < kMaxObjects; ++p) {
        if (const TObjToMove* o = Object(p); o != nullptr && o->rightPlace != 0) {
            largest.w = std::max(largest.w, o->Width());
            largest.h = std::max(largest.h, o->Height());
        }
    }
    const int radius = SuccessCircleRadius(objectCount - 1, largest.w, largest.h, screen.h,
                                           ScaleLen(kCircleRadius));
    const std::vector<TPoint> circle = SuccessCircle(objectCount, screen.w, screen.h, radius);
    circleRadius = radius;
    m_sparkleAngle = 0;
    m_jinglePlayed = false;
    std::size_t k = 0;
    for (int p = 0; p < objectCount && p < kMaxObjects && k < circle.size(); ++p) {
        TObjToMove* o = Object(p);
        if (o == nullptr || o->rightPlace == 0) {
            continue;
        }
        circleX[k] = circle[k].x;
        circleY[k] = circle[k].y;
        o->animD = kGlide;
        o->animC = circleX[k] < o->X() ? -kGlide : kGlide;
        ++k;
    }
    frameCounter = kGatheredSteps;
    PlayCarrierEffect(kFanfareSound);
}

void TMagoMover::StartError() {
    m_wizard->stepTime = Ticks();
    if (errors == 2) {
        // The second error: the wizard shows the solution himself.
        frameCounter = kShowSolutionSteps;
        const int from = place;
        StartAttempt();
        // He shows the solution from where he stands: he walks to the first
        // picture to choose rather than jumping to the first place.
        place = from;
        m_wizard->MoveTo(StandColumn(from), carrierY);
        autoPlay = true;
        SetState(MoverState::Waiting);
        return;
    }
    frameCounter = kBurstSteps;
    m_burstTime = Ticks();
    PlayCarrierEffect(kBurstSound);
    if (const TObjToMove* odd = Object(OddPlace())) {
        Burst(*odd);
    }
}

void TMagoMover::Burst(const TObjToMove& odd) {
    const int w = odd.Width();
    const int h = odd.Height();
    const int centreX = odd.X() + w / 2;
    const int centreY = odd.Y() + h / 2;
    for (int j = 0; j < kBurstPieces; ++j) {
        const TPoint at = BurstPieceOffset(j, w, h);
        SDL_Surface* picture = m_greyPiece ? m_greyPiece.get() : m_piecePicture;
        auto piece = std::make_unique<TLittlePiece>(odd.X() + at.x, odd.Y() + at.y, picture);
        piece->dx =
            piece->X() > centreX ? RandomInRange(0, kPieceSpeed) : RandomInRange(-kPieceSpeed, 0);
        piece->dy =
            piece->Y() > centreY ? RandomInRange(0, kPieceSpeed) : RandomInRange(-kPieceSpeed, 0);
        piece->stepTime = Ticks();
        m_pieces.Append(std::move(piece));
    }
}

void TMagoMover::FinishMovement() {
    state = previousState;
    PlaceScanMarker();
    SetState(MoverState::Waiting);
}

void TMagoMover::StepWalk(int direction) {
    TMago& w = *m_wizard;
    const bool right = direction > 0;
    const auto arrived = [&] { return right ? w.X() >= targetX : w.X() <= targetX; };
    const MoverState stop = right ? MoverState::StoppingRight : MoverState::StoppingLeft;
    if (arrived()) {
        w.MoveTo(targetX, w.Y());
        walking = false;
        SetState(stop);
        return;
    }
    const int pose = right ? kFacingRight : kFacingLeft;
    if (w.picture == pose || walking) {
        w.walkFrame = (w.walkFrame + 1) % 4;
        w.MoveBy(direction * kStepPixels, 0);
        w.animIndex = 0;
        w.picture =
            right ? SequenceAt(kWalkRight, w.walkFrame) : SequenceAt(kWalkLeft, w.walkFrame);
        if (arrived()) {
            // The walk ends on the picture's column, not a step beyond it.
            w.MoveTo(targetX, w.Y());
            walking = false;
            SetState(stop);
        } else {
            walking = true;
        }
        return;
    }
    w.picture = right ? SequenceAt(kStartRight, w.animIndex) : SequenceAt(kStartLeft, w.animIndex);
    ++w.animIndex;
    w.walkFrame = 0;
}

void TMagoMover::StepStop(std::span<const int> sequence) {
    TMago& w = *m_wizard;
    w.walkFrame = 0;
    if (w.animIndex < 0 || w.animIndex >= static_cast<int>(sequence.size())) {
        w.picture = kStandingPicture;
        FinishMovement();
        return;
    }
    w.picture = sequence[static_cast<std::size_t>(w.animIndex)];
    --w.animIndex;
}

void TMagoMover::StepRaise() {
    TMago& w = *m_wizard;
    const int k = std::clamp(w.animIndex, 0, static_cast<int>(kWandOffsets.size()) - 1);
    w.MoveBy(kWandOffsets[static_cast<std::size_t>(k)], 0);
    w.picture = kWandPictures[static_cast<std::size_t>(k)];
    ++w.animIndex;
    if (w.animIndex >= static_cast<int>(kWandOffsets.size())) {
        state = previousState;
        w.picture = kWandUpPicture;
        w.MoveBy(0, -kWandLift);
        SetState(MoverState::Casting);
    }
}

void TMagoMover::StepLower() {
    // The wand comes down through the positions it went up by, so the
    // wizard ends where he stood.
    TMago& w = *m_wizard;
    const int k = std::clamp(w.animIndex, 0, static_cast<int>(kWandOffsets.size()) - 1);
    if (k + 1 < static_cast<int>(kWandOffsets.size())) {
        w.MoveBy(-kWandOffsets[static_cast<std::size_t>(k + 1)], 0);
    }
    if (k == 0) {
        w.MoveBy(-kWandOffsets[0], 0);
    }
    w.animIndex = k - 1;
    if (w.animIndex == 2) {
        w.MoveBy(0, kWandLift);
    }
    if (w.animIndex < 0) {
        w.picture = kStandingPicture;
        FinishMovement();
        return;
    }
    w.picture = kWandPictures[static_cast<std::size_t>(k)];
}

void TMagoMover::StepStars() {
    m_wizard->picture = kWandUpPicture;
    bool arrived = false;
    m_stars.ForEach([&arrived](TList&, TElement& e, int) {
        arrived = static_cast<TLittleStar&>(e).Fly() || arrived;
    });
    if (arrived) {
        frameCounter = 1;
    }
    if (--frameCounter > 0) {
        return;
    }
    m_stars.DeleteAll();
    if (place >= 0 && place < kMaxObjects) {
        m_chosen[static_cast<std::size_t>(place)] = true;
    }
    if (place == OddPlace()) {
        if (!autoPlay) {
            ++errors;
        }
        SetState(MoverState::Wrong);
    } else if (!autoPlay && AllButOddChosen(m_chosen, RightPlaces())) {
        SetState(MoverState::Right);
    } else {
        m_wizard->animIndex = 4;
        SetState(MoverState::LoweringWand);
    }
}

void TMagoMover::StepSuccess() {
    m_sparkleAngle = (m_sparkleAngle + kSparkleTurn) % 360;
    if (arrivedCount >= objectCount - 1) {
        if (!m_jinglePlayed) {
            // Every chosen picture is on the circle: the brightest moment.
            m_jinglePlayed = true;
            SoundOutput().PlayEffect(CarrierEntry(CarrierKind::Elevator).soundGroup, kJingleSound);
        }
        if (--frameCounter <= 0) {
            SetState(MoverState::Waiting);
        }
        return;
    }
    TMago& w = *m_wizard;
    if (w.X() <= kWalkOffColumn) {
        // He walks off to the right, the chosen pictures gathering behind him.
        w.walkFrame = (w.walkFrame + 1) % 4;
        w.picture = SequenceAt(kWalkRight, w.walkFrame);
        w.MoveBy(kStepPixels, 0);
    } else {
        w.picture = kStandingPicture;
    }
    arrivedCount = 0;
    std::size_t k = 0;
    for (int p = 0; p < objectCount && p < kMaxObjects; ++p) {
        TObjToMove* o = Object(p);
        if (o == nullptr || o->rightPlace == 0) {
            continue;
        }
        const int cx = circleX[k];
        const int cy = circleY[k];
        const int centreX = o->X() + o->Width() / 2;
        if ((o->animC > 0 && centreX >= cx) || (o->animC < 0 && centreX <= cx)) {
            o->animC = 0;
            o->MoveTo(cx - o->Width() / 2, o->Y());
        }
        if (o->animD != 0 && o->Y() + o->Height() / 2 >= cy) {
            o->animD = 0;
            o->MoveTo(o->X(), cy - o->Height() / 2);
        }
        o->MoveBy(o->animC, o->animD);
        if (o->animC == 0 && o->animD == 0) {
            ++arrivedCount;
            frameCounter = kGatheredSteps;
        }
        ++k;
    }
}

bool TMagoMover::AdvanceMishap() {
    // The burst keeps the wizard's pace, a move of the pieces every 100 ms,
    // on a clock of its own: the scene is drawn on every turn meanwhile, and
    // every drawing of the wizard restarts his.
    if (!Elapsed(m_burstTime, kStepMs)) {
        return frameCounter <= 0;
    }
    m_pieces.ForEach([](TList&, TElement& e, int) { static_cast<TLittlePiece&>(e).Fly(); });
    m_burstTime = Ticks();
    return --frameCounter <= 0;
}

void TMagoMover::Step() {
    if (!StepCarrier(m_wizard, kStepMs)) {
        return;
    }
    switch (state) {
    case MoverState::MovingNext:
        StepWalk(1);
        break;
    case MoverState::MovingPrevious:
        StepWalk(-1);
        break;
    case MoverState::StoppingRight:
        StepStop(kStopRight);
        break;
    case MoverState::StoppingLeft:
        StepStop(kStopLeft);
        break;
    case MoverState::RaisingWand:
        StepRaise();
        break;
    case MoverState::LoweringWand:
        StepLower();
        break;
    case MoverState::AtObject:
        StepStars();
        break;
    case MoverState::Right:
        StepSuccess();
        break;
    default:
        break;
    }
}

void TMagoMover::DrawChosenFrame(const TObjToMove& o) const {
    TScreen* screen = ActiveScreen();
    if (screen == nullptr) {
        return;
    }
    const int x = o.X();
    const int y = o.Y();
    const int w = o.Width();
    const int h = o.Height();
    const int b = kFrameBand;
    FillBox(*screen, x - b, y - b, x + w + b, y, kFrameColour);
    FillBox(*screen, x - b, y + h, x + w + b, y + h + b, kFrameColour);
    FillBox(*screen, x - b, y - b, x, y + h + b, kFrameColour);
    FillBox(*screen, x + w, y - b, x + w + b, y + h + b, kFrameColour);
    screen->SetColour(kEdgeColour);
    DrawRect(*screen, x - b - 1, y - b - 1, x + w + b + 1, y + h + b + 1);
}

void TMagoMover::DrawSparkles() const {
    TScreen* screen = ActiveScreen();
    if (screen == nullptr || m_wizard == nullptr) {
        return;
    }
    const int cx = screen->Width() / 2;
    const int cy = screen->Height() / 2;
    const double r = circleRadius + kSparkleOutside;
    for (int i = 0; i < kSparkles; ++i) {
        SDL_Surface* star = m_wizard->Picture(kStarPictures[static_cast<std::size_t>(i) % 4]);
        if (star == nullptr) {
            continue;
        }
        const double a = (m_sparkleAngle + i * 360 / kSparkles) * std::numbers::pi / 180.0;
        screen->PutImageCentred(cx + static_cast<int>(std::lround(r * std::cos(a))),
                                cy + static_cast<int>(std::lround(r * std::sin(a))), *star);
    }
}

void TMagoMover::DrawForeground() {
    const bool oddHidden = state == MoverState::Right || state == MoverState::Wrong;
    for (int p = 0; p < objectCount && p < kMaxObjects; ++p) {
        TObjToMove* o = Object(p);
        if (o == nullptr || (oddHidden && o->rightPlace == 0)) {
            continue;
        }
        o->DrawFramed();
        if (m_chosen[static_cast<std::size_t>(p)] && o->rightPlace != 0) {
            DrawChosenFrame(*o);
        }
    }
    if (m_wizard != nullptr) {
        m_wizard->Draw();
    }
    if (state == MoverState::Right) {
        DrawSparkles();
    }
    // The stars of a spell and the pieces of a burst fly over everything.
    DrawAll(m_stars);
    DrawAll(m_pieces);
    TActor* marker = ScanMarker();
    if (marker != nullptr && !autoPlay &&
        (state == MoverState::Waiting || state == MoverState::AtObject)) {
        marker->Draw();
    }
}

} // namespace pelzo
