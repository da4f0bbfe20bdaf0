#pragma once

// The demonstration film shown before an exercise: on a plain grey screen a
// few abstract objects (boxes, or the film's pictures for the magnet, the
// little man and the wizard) are put in order one after the other, the way
// the child will do it with this carrier. This context drives every film the
// same way; what a carrier's film shows comes from its set-up (TDemoSetup, in
// the carrier's folder). The film ends by itself, or at once on Space or a
// switch, and then takes itself out of the context chain so the exercise
// waiting outside it begins.

#include "base/SdlHandles.h"
#include "core/TContext.h"
#include "game/actors/TActorList.h"
#include "game/carriers/CarrierKind.h"
#include "game/demo/TDemoFilm.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pelzo {

class TSoundOutput;
class TDemoSetup;
class TObjDemo;
class TScreen;

class TPelzDemoContext final : public TContext {
public:
    // Milliseconds that must pass (strictly) between two ticks of the film.
    static constexpr std::uint32_t kTickMs = 25;
    static constexpr int kPauseTicks = 20;
    static constexpr int kWizardEndTicks = 30;

    enum class Phase : std::int32_t {
        NotStarted = 0,
        Opening = 1, // the objects stand in the shuffled row
        Moving = 2,  // one object after the other moves to its place
        Closing = 3, // a last look (and the wizard's circle)
    };

    // The film of a carrier kind for the exercise's object count; null for
    // a kind without a film. sound is borrowed.
    [[nodiscard]] static std::unique_ptr<TPelzDemoContext> Create(CarrierKind kind, int objectCount,
                                                                  TSoundOutput& sound);
    ~TPelzDemoContext() override;

    void Enter() override;
    void HandleEvent(TEvent& event) override;
    void Leave() override;

    [[nodiscard]] CarrierKind Kind() const noexcept { return m_kind; }
    [[nodiscard]] int Count() const noexcept { return m_count; }
    [[nodiscard]] Phase CurrentPhase() const noexcept { return m_phase; }
    [[nodiscard]] int Counter() const noexcept { return m_counter; }
    [[nodiscard]] bool Finished() const noexcept { return m_finished; }
    [[nodiscard]] const TDemoFilm& Film() const noexcept { return m_film; }
    // The object of a rank; null outside 0..Count()-1 or before Enter.
    [[nodiscard]] const TObjDemo* Object(int order) const noexcept;
    [[nodiscard]] SDL_Surface* Picture(int i) const noexcept;

private:
    TPelzDemoContext(CarrierKind kind, const TDemoSetup& setup, int objectCount,
                     TSoundOutput& sound);

    void LoadPictures();
    void SetUpFilm(int width, int height);
    // Draws what stays still under the objects (the little man's places).
    void DrawStill() const;
    void ShowObjects();
    // One tick; true when the film has ended (this context is then gone).
    [[nodiscard]] bool Tick();
    [[nodiscard]] bool EndFilm();
    void MoveTick();
    [[nodiscard]] bool CloseTick();
    void CircleStep(TObjDemo& object);
    // A switch the child pressed (a scanning tick is not one).
    [[nodiscard]] static bool SwitchPressed(const TEvent& event);

    static constexpr int kPictureSlots = 12;

    CarrierKind m_kind;
    const TDemoSetup* m_setup;
    int m_count;
    Phase m_phase = Phase::NotStarted;
    int m_counter = 0;
    bool m_finished = false;
    std::uint32_t m_tickTime = 0;
    TSoundOutput* m_sound;
    TDemoFilm m_film;
    std::array<SurfacePtr, kPictureSlots> m_pictures;
    // The objects, by rank (borrowed from m_actors, which owns them).
    std::array<TObjDemo*, TDemoFilm::kMaxObjects> m_objects{};
    std::unique_ptr<TActorList> m_actors;
};

// The film the exercise sequence shows before an exercise, with the
// program's sound; null for a kind without a film.
[[nodiscard]] std::unique_ptr<TContext> MakeDemo(CarrierKind kind, int objectCount);

} // namespace pelzo
