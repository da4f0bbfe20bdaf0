// One step of a carrier's exercise with six objects: the scenery, every
// object and the carrier with everything it draws (the helicopter's cable,
// hook and rotors; the saucer's rim lights; the elevator's platform; the
// magnet's rail, rollers and cable; the little man's place pictures and
// pegs; the wizard's stars or the hundred pieces of a burst picture),
// redrawn as in play.

#include "base/TJoinFile.h"
#include "core/TTimeSource.h"
#include "game/carriers/elevator/TElevMover.h"
#include "game/carriers/helicopter/THeliMover.h"
#include "game/carriers/littleman/TLittleManMover.h"
#include "game/carriers/magnet/TMagneteMover.h"
#include "game/carriers/ufo/TUfoMover.h"
#include "game/carriers/wizard/TMagoMover.h"
#include "graphics/TScreen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace pelzo {
namespace {

// Picture lines of one object: the little man's have three (the picture,
// its place picture, its second picture).
template <typename Mover> constexpr int kLinesPerObject = 1;
template <> constexpr int kLinesPerObject<TLittleManMover> = 3;

// Steps `ms` apart (each carrier's own pace); `during` may put the mover into
// the phase measured before every step.
template <typename Mover, typename During>
void StepCarrier(benchmark::State& state, std::uint32_t ms, During during) {
    auto screen = TScreen::Create();
    ActiveScreenScope scope(*screen);
    // The shipped archive when the program folder has it, so the scenery and
    // the carrier's pictures are drawn; without it the step draws less.
    std::unique_ptr<TJoinFile> archive = TJoinFile::Load("resource.bin");
    SetMainArchive(archive.get());
    auto source = std::make_unique<TFakeTimeSource>(1000);
    TFakeTimeSource* time = source.get();
    SetTimeSource(std::move(source));
    {
        TCarrierPictures pictures;
        Mover mover(pictures);
        mover.lines.assign(6 * kLinesPerObject<Mover>, "missing.png");
        mover.objectCount = 6;
        mover.placeCount = 6;
        mover.CreateCarrier();
        mover.NewArrangement();
        mover.StartAttempt();
        for (auto _ : state) {
            during(mover);
            time->Advance(ms);
            mover.Step();
        }
        state.counters["scenery"] = mover.Scenery() != nullptr ? 1 : 0;
    }
    SetTimeSource(nullptr);
    SetMainArchive(nullptr);
}

template <typename Mover> void BM_CarrierStep(benchmark::State& state) {
    StepCarrier<Mover>(state, 51, [](Mover&) {});
}

// The wizard steps every 100 ms. Range 0: waiting under a picture; 1: the
// odd picture's burst, a hundred pieces flying over the scene (started
// again whenever it has played out).
void BM_WizardStep(benchmark::State& state) {
    const bool burst = state.range(0) == 1;
    StepCarrier<TMagoMover>(state, 101, [burst](TMagoMover& mover) {
        if (burst && mover.state != MoverState::Wrong) {
            mover.errors = 1;
            mover.SetState(MoverState::Wrong);
        }
    });
    state.SetLabel(burst ? "burst" : "waiting");
}

BENCHMARK(BM_CarrierStep<THeliMover>)->Name("BM_HelicopterStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TUfoMover>)->Name("BM_UfoStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TElevMover>)->Name("BM_ElevatorStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TMagneteMover>)->Name("BM_MagnetStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TLittleManMover>)->Name("BM_LittleManStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WizardStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelzo
