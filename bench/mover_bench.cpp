// One step of a carrier's exercise with six objects: the scenery, every
// object and the carrier with everything it draws (the helicopter's cable,
// hook and rotors; the saucer's rim lights; the elevator's platform; the
// magnet's rail, rollers and cable; the little man's place pictures and
// pegs), redrawn as in play.

#include "base/TJoinFile.h"
#include "core/TTimeSource.h"
#include "game/carriers/elevator/TElevMover.h"
#include "game/carriers/helicopter/THeliMover.h"
#include "game/carriers/littleman/TLittleManMover.h"
#include "game/carriers/magnet/TMagneteMover.h"
#include "game/carriers/ufo/TUfoMover.h"
#include "graphics/TScreen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace pelzo {
namespace {

// Picture lines of one object: the little man's have three (the picture,
// its place picture, its second picture).
template <typename Mover> constexpr int kLinesPerObject = 1;
template <> constexpr int kLinesPerObject<TLittleManMover> = 3;

template <typename Mover> void BM_CarrierStep(benchmark::State& state) {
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
            time->Advance(51);
            mover.Step();
        }
        state.counters["scenery"] = mover.Scenery() != nullptr ? 1 : 0;
    }
    SetTimeSource(nullptr);
    SetMainArchive(nullptr);
}
BENCHMARK(BM_CarrierStep<THeliMover>)->Name("BM_HelicopterStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TUfoMover>)->Name("BM_UfoStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TElevMover>)->Name("BM_ElevatorStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TMagneteMover>)->Name("BM_MagnetStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarrierStep<TLittleManMover>)->Name("BM_LittleManStep")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelzo
