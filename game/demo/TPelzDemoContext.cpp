/*
 * Plays a carrier's demonstration film as a small state machine driven by HandleEvent. Enter loads
 * the pictures, lays out the slots and starts the opening pause; timed ticks then move one object
 * at a time, and the closing phase gathers the objects of a choosing film in a circle before the
 * last pause. The actor list owns the objects, while m_objects only points to them by rank. Ending
 * the film can delete the context, so a true result from Tick or EndFilm must go straight up, with
 * no member touched afterwards.
 */
#include "game/demo/TPelzDemoContext.h"

#include "base/Random.h"
#include "base/Shapes.h"
#include "core/Scale.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "devices/DeviceConfig.h"
#include "game/carriers/CarrierTable.h"
#include "game/demo/TDemoSetup.h"
#include "game/demo/TObjDemo.h"
#include "game/movers/TSoundOutput.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace pelzo {

namespace {

constexpr std::uint32_t kScreenColour = 2;
constexpr int kGap = 40;
constexpr int kSpace = 32;
constexpr int kCircleStep = 5;

std::size_t At(int i) noexcept {
    return static_cast<std::size_t>(i);
}

// The picture films' size for a missing picture: that of the first picture
// of the film that is there, so objects that should match keep matching,
// else the set-up's.
TSize FallbackSize(const TDemoSetup& setup, int n, TSize screen,
                   std::span<const SurfacePtr> pictures) {
    for (const SurfacePtr& p : pictures) {
        if (p) {
            return {p->w, p->h};
        }
    }
    return setup.BoxSize(0, n, screen);
}

// Which object stands in each slot of the shuffled row: a random order in
// which no object stands in the slot of its own rank.
std::array<int, TDemoFilm::kMaxObjects> ShuffledSlots(int n) {
    std::array<int, TDemoFilm::kMaxObjects> inSlot{};
    // The whole order is drawn again when any object lands in its own slot: for three objects {1,
    // 2, 0} is accepted and {1, 0, 2} is not. n must be at least 2, since a single object would
    // keep this loop running forever.
    for (;;) {
        std::array<bool, TDemoFilm::kMaxObjects> placed{};
        bool deranged = true;
        for (int k = 0; k < n; ++k) {
            int i = 0;
            do {
                i = RandomInRange(0, n - 1);
            } while (placed[At(i)]);
            placed[At(i)] = true;
            inSlot[At(k)] = i;
            deranged = deranged && i != k;
        }
        if (deranged) {
            return inSlot;
        }
    }
}

} // namespace

TPelzDemoContext::TPelzDemoContext(CarrierKind kind, const TDemoSetup& setup, int objectCount,
                                   TSoundOutput& sound)
    : m_kind(kind), m_setup(&setup), m_count(setup.ObjectCount(objectCount)), m_sound(&sound) {}

TPelzDemoContext::~TPelzDemoContext() = default;

std::unique_ptr<TPelzDemoContext> TPelzDemoContext::Create(CarrierKind kind, int objectCount,
                                                           TSoundOutput& sound) {
    // A carrier without a set-up has no film, and the caller gets null.
    const TDemoSetup* setup = CarrierEntry(kind).demo;
    if (setup == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TPelzDemoContext>(
        new TPelzDemoContext(kind, *setup, objectCount, sound));
}

std::unique_ptr<TContext> MakeDemo(CarrierKind kind, int objectCount) {
    return TPelzDemoContext::Create(kind, objectCount, ProgramSound());
}

const TObjDemo* TPelzDemoContext::Object(int order) const noexcept {
    return order >= 0 && order < m_count ? m_objects[At(order)] : nullptr;
}

SDL_Surface* TPelzDemoContext::Picture(int i) const noexcept {
    return i >= 0 && i < kPictureSlots ? m_pictures[At(i)].get() : nullptr;
}

void TPelzDemoContext::Enter() {
    TScreen* screen = ActiveScreen();
    // The default size lets the layout be worked out even when no screen is active.
    const int width = screen != nullptr ? screen->Width() : TScreen::kDefaultWidth;
    const int height = screen != nullptr ? screen->Height() : TScreen::kDefaultHeight;
    if (screen != nullptr) {
        screen->Clear(kScreenColour);
    }
    // The pictures must be there before SetUpFilm, which takes the objects' sizes from them.
    LoadPictures();
    m_actors = std::make_unique<TActorList>();
    SetUpFilm(width, height);
    DrawStill();
    ShowObjects();

    m_finished = false;
    m_counter = kPauseTicks;
    m_film.currentOrder = 0;
    m_film.circleMode = false;
    m_film.circleDone = false;
    m_phase = Phase::Opening;
    m_sound->PlayFeedback(kFeedbackGroup, 0);
    // Taken last, so that the time spent loading does not count toward the first tick.
    m_tickTime = Ticks();
}

void TPelzDemoContext::LoadPictures() {
    // A missing picture is reported by the loader and drawn as a box.
    m_setup->LoadPictures(m_pictures);
}

void TPelzDemoContext::SetUpFilm(int width, int height) {
    const int n = m_count;
    std::array<TSize, TDemoFilm::kMaxObjects> size{};
    const TSize screen{width, height};
    const bool pictureFilm = m_setup->ShowsPictures();
    const TSize fallback =
        FallbackSize(*m_setup, n, screen, std::span<const SurfacePtr>(m_pictures).first(At(n)));
    for (int i = 0; i < n; ++i) {
        if (!pictureFilm) {
            size[At(i)] = m_setup->BoxSize(i, n, screen);
        } else if (const SDL_Surface* p = Picture(i)) {
            size[At(i)] = {p->w, p->h};
        } else {
            size[At(i)] = fallback;
        }
    }
    int maxH = 0;
    // There are n - 1 gaps between n objects: three of width 100 need 380 columns and start at
    // column 130 on a screen 640 wide.
    int total = kGap * (n - 1);
    for (int i = 0; i < n; ++i) {
        maxH = std::max(maxH, size[At(i)].h);
        total += size[At(i)].w;
    }

    const std::array<int, TDemoFilm::kMaxObjects> inSlot = ShuffledSlots(n);
    std::array<int, TDemoFilm::kMaxObjects> slotOf{};
    for (int k = 0; k < n; ++k) {
        // Turns the table round, from the object in each slot to the slot of each object: {1, 2,
        // 0} becomes {2, 0, 1}. The paths below are looked up by object.
        slotOf[At(inSlot[At(k)])] = k;
    }
    m_film.chosen.fill(false);
    m_film.arrivedX.fill(false);
    m_film.arrivedY.fill(false);
    if (m_setup->SlotsAreRows()) {
        // The slots are rows: every box has the same height.
        const int pitch = size[0].h + kGap;
        // pitch * n counts a gap after the last box too, so one gap is added back before centring.
        // Four boxes 60 high on 480 rows start at row 60 and leave 60 rows below.
        const int y0 = (height - pitch * n + kGap) / 2;
        for (int k = 0; k < n; ++k) {
            // The two tables differ by 2 at each slot, so SameColumn is false for every rank of
            // such a film.
            m_film.shuffledX[At(k)] = y0 + k * pitch + 1;
            m_film.sortedX[At(k)] = y0 + k * pitch - 1;
        }
    } else {
        const int x0 = (width - total) / 2;
        int shuffled = x0;
        int sorted = x0;
        for (int k = 0; k < n; ++k) {
            m_film.shuffledX[At(k)] = shuffled;
            m_film.sortedX[At(k)] = sorted;
            // Each row advances by the width of the object standing in that slot in that row, so
            // with mixed widths the same slot can have different columns in the two rows.
            shuffled += size[At(inSlot[At(k)])].w + kGap;
            sorted += size[At(k)].w + kGap;
        }
    }
    // The rows are bottom edges, placed so that the tallest object is centred on a quarter of the
    // height. With 480 rows and a height of 100, rowA is 170 and that object covers rows 70 to
    // 169.
    const int rowA = height / 4 + maxH / 2;
    const int rowB = 3 * (height / 4) + maxH / 2;

    for (int i = n - 1; i >= 0; --i) {
        const TSize s = size[At(i)];
        auto object = std::make_unique<TObjDemo>(m_film, i, pictureFilm ? Picture(i) : nullptr, s.w,
                                                 s.h, m_setup->BoxColour());
        const TDemoPath path = m_setup->Path(
            {m_film.shuffledX[At(slotOf[At(i)])], m_film.sortedX[At(i)], s, rowA, rowB});
        object->SetPath(path.startX, path.startY, path.endX, path.endY);
        m_objects[At(i)] = m_actors->Append(std::move(object));
    }

    if (m_setup->ChoosesObjects()) {
        const double radius = ScaleLen(100);
        for (int k = 0; k < n; ++k) {
            // The spacing is for n - 1 objects because rank 0 never joins the circle. With four
            // objects, ranks 1, 2 and 3 get 135, 255 and 375 degrees; rank 0 gets 15, the same
            // point as rank 3, but its entry is not used. n must be at least 2 here.
            const double a = (15 + k * (360 / (n - 1))) * std::numbers::pi / 180.0;
            m_film.circleX[At(k)] = static_cast<int>(std::lround(width / 2 + radius * std::sin(a)));
            m_film.circleY[At(k)] =
                static_cast<int>(std::lround(height / 2 + radius * std::cos(a)));
        }
    }
}

void TPelzDemoContext::DrawStill() const {
    if (TScreen* screen = ActiveScreen()) {
        m_setup->DrawStill(*screen, m_film, m_pictures, m_count);
    }
}

void TPelzDemoContext::ShowObjects() {
    if (m_actors) {
        m_actors->ShowAll();
    }
}

void TPelzDemoContext::HandleEvent(TEvent& event) {
    if (m_phase == Phase::NotStarted || m_finished) {
        return;
    }
    if (Elapsed(m_tickTime, kTickMs)) {
        if (Tick()) {
            return; // this context is gone
        }
        // The next period starts after the tick's work, so a late tick is not made up for by
        // several quick ones.
        m_tickTime = Ticks();
    }
    if (event.KeyPressed(kSpace) || SwitchPressed(event)) {
        (void)EndFilm();
    }
}

bool TPelzDemoContext::SwitchPressed(const TEvent& event) {
    if (event.ChannelPressed(0)) {
        return true;
    }
    if (!event.ChannelPressed(1)) {
        return false;
    }
    // With one switch and scanning, channel 1 is the scanning tick that the
    // device reports every period by itself: no one pressed anything.
    const DeviceConfig config = MakeDeviceConfig(currentProfile.deviceSettings);
    return !(config.enabled && config.Scanning());
}

bool TPelzDemoContext::EndFilm() {
    // Set before the call, since the member may be gone after it. If the context stays alive, this
    // makes HandleEvent ignore further events.
    m_finished = true;
    // Deletes this context when it hangs in a chain: nothing may follow.
    ReplaceWith(this, nullptr);
    return true;
}

bool TPelzDemoContext::Tick() {
    switch (m_phase) {
    case Phase::Opening:
        if (--m_counter <= 0) {
            m_phase = Phase::Moving;
        }
        return false;
    case Phase::Moving:
        MoveTick();
        return false;
    case Phase::Closing:
        return CloseTick();
    case Phase::NotStarted:
        break;
    }
    return false;
}

void TPelzDemoContext::MoveTick() {
    if (m_actors) {
        // The order counts: the objects are taken off first, then the screen is cleared, and the
        // still parts are drawn before the objects so that they lie beneath them.
        m_actors->RestoreAll();
    }
    if (TScreen* screen = ActiveScreen()) {
        screen->Clear(kScreenColour);
    }
    DrawStill();
    const int order = m_film.currentOrder;
    if (m_setup->ChoosesObjects() && TDemoFilm::ValidRank(order)) {
        // Marked before the step, so the frame appears in the first tick of an object's turn. Rank
        // 0 is marked as well, but TObjDemo::Draw gives it no frame.
        m_film.chosen[At(order)] = true;
    }
    if (TObjDemo* object = order < m_count ? m_objects[At(order)] : nullptr) {
        // The next object's turn begins one tick after this one has landed.
        if (object->Step()) {
            ++m_film.currentOrder;
        }
    } else {
        // A rank without an object is passed over, so the film still reaches its end.
        ++m_film.currentOrder;
    }
    ShowObjects();
    if (m_film.currentOrder >= m_count) {
        m_counter = kPauseTicks;
        m_phase = Phase::Closing;
    }
}

bool TPelzDemoContext::CloseTick() {
    // While the circle forms, the counter keeps the full pause set by MoveTick, so this test
    // cannot end the film early.
    if (m_counter <= 0) {
        return EndFilm();
    }
    if (!m_setup->ChoosesObjects() || m_film.circleDone) {
        --m_counter;
        return false;
    }
    m_film.circleMode = true;
    if (TScreen* screen = ActiveScreen()) {
        screen->Clear(kScreenColour);
    }
    // Starting from true means that a film in which no rank can join the circle finishes this part
    // in its first tick.
    bool allArrived = true;
    for (int p = 0; p < m_count; ++p) {
        if (TObjDemo* object = m_objects[At(p)]) {
            CircleStep(*object);
        }
        // A rank whose slots stand apart takes no circle steps; waiting for
        // it would keep the film from ever ending by itself.
        if (p >= 1 && m_film.SameColumn(p)) {
            allArrived = allArrived && m_film.arrivedX[At(p)] && m_film.arrivedY[At(p)];
        }
    }
    ShowObjects();
    if (allArrived) {
        // From the next tick on, the branch above only counts down, now from kWizardEndTicks.
        m_film.circleDone = true;
        m_film.circleMode = false;
        m_counter = kWizardEndTicks;
    }
    return false;
}

void TPelzDemoContext::CircleStep(TObjDemo& object) {
    const int p = object.Order();
    // These are the same conditions under which CloseTick waits for a rank. If a rank were waited
    // for but not moved here, the circle would never be done.
    if (p < 1 || !m_film.SameColumn(p)) {
        return;
    }
    const std::size_t r = At(p);
    int x = object.X();
    int y = object.Y();
    if (!m_film.arrivedX[r]) {
        const int target = m_film.circleX[r];
        x += x < target ? kCircleStep : (x > target ? -kCircleStep : 0);
        // object.X() is still the old column, which tells the side the object comes from. From 98
        // toward 100 the step leads to 103, which is past the target, so x is set to 100. An
        // object already in its column arrives at once.
        const bool passed = object.X() <= target ? x >= target : x <= target;
        if (passed) {
            x = target;
            m_film.arrivedX[r] = true;
        }
    }
    if (!m_film.arrivedY[r]) {
        // Rows only grow: an object that starts below its circle row is set onto it in the first
        // step. Both axes arrive independently, so one may wait for the other.
        y += kCircleStep;
        if (y >= m_film.circleY[r]) {
            y = m_film.circleY[r];
            m_film.arrivedY[r] = true;
        }
    }
    object.MoveTo(x, y);
}

void TPelzDemoContext::Leave() {
    // Nothing of the film is left to tick or draw.
    m_phase = Phase::NotStarted;
    // The borrowed pointers go first, then the list that owns the objects, and last the pictures,
    // which the objects use until they are destroyed.
    m_objects.fill(nullptr);
    m_actors.reset();
    FreeShapes(m_pictures);
}

} // namespace pelzo
