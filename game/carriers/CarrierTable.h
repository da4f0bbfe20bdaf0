#pragma once

// Everything the game knows about a carrier kind, in one table filled in
// one function (CarrierTable.cpp): the mover factory, the demonstration
// set-up, the archive picture type, the music number, the sound group, the
// spoken instruction and the way it answers pointing. A carrier lives in its
// folder under game/carriers/; adding one is that folder, its line in the
// table and its sources in game/CMakeLists.txt.

#include "game/carriers/CarrierKind.h"
#include "game/movers/TMover.h"
#include "game/pointer/PointerStyle.h"

#include <cstdint>
#include <memory>

namespace pelzo {

class TCarrierPictures;
class TDemoSetup;

using MoverFactory = std::unique_ptr<TMover> (*)(TCarrierPictures& pictures);

struct TCarrierEntry {
    // Null while the carrier is not part of the program: the game skips its
    // exercises like unreadable ones.
    MoverFactory makeMover = nullptr;
    const TDemoSetup* demo = nullptr;
    // Archive type of the carrier's pictures and scenery.
    int pictureType = 0;
    // "music\pelzoN.xm" played while the carrier's built-in list runs.
    int musicNumber = 0;
    // Group of its effect sounds and of its spoken instruction.
    int soundGroup = 0;
    int instructionId = 0;
    // How a pointing child's clicks send it (game/pointer/).
    PointerStyle pointer = PointerStyle::Places;
    // The picture (of pictureType) that stands for the carrier, with the
    // transparency key of its pictures: the celebration at a game's end
    // shows the carriers that played by it.
    int portrait = 0;
    std::uint32_t pictureKey = 0;
};

[[nodiscard]] const TCarrierEntry& CarrierEntry(CarrierKind kind) noexcept;

// A new mover of the kind with its kind, sound group and instruction set;
// null for a carrier whose mover is not part of the program yet.
[[nodiscard]] std::unique_ptr<TMover> MakeMover(CarrierKind kind, TCarrierPictures& pictures);

} // namespace pelzo
