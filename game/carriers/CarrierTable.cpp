/*
 * Holds one entry per carrier kind and builds movers from it. The table is filled on the first
 * lookup and stays constant afterwards. MakeMover takes the factory from the entry, then copies
 * the entry's sound settings into the new mover, while other code such as TCarrierActor reads
 * single fields through CarrierEntry.
 */
#include "game/carriers/CarrierTable.h"

#include "base/Shapes.h"

#include "game/carriers/elevator/ElevatorDemo.h"
#include "game/carriers/elevator/TElevMover.h"
#include "game/carriers/helicopter/HelicopterDemo.h"
#include "game/carriers/helicopter/THeliMover.h"
#include "game/carriers/littleman/LittleManDemo.h"
#include "game/carriers/littleman/TLittleManMover.h"
#include "game/carriers/magnet/MagnetDemo.h"
#include "game/carriers/magnet/TMagneteMover.h"
#include "game/carriers/ufo/TUfoMover.h"
#include "game/carriers/ufo/UfoDemo.h"
#include "game/carriers/wizard/TMagoMover.h"
#include "game/carriers/wizard/WizardDemo.h"

#include <array>

namespace pelzo {

namespace {

using TCarrierTable = std::array<TCarrierEntry, kCarrierKinds>;

// Each instantiation has the signature of MoverFactory, so the table can store it as a plain
// function pointer; the derived pointer converts to the base on return.
template <typename Mover> std::unique_ptr<TMover> Make(TCarrierPictures& pictures) {
    return std::make_unique<Mover>(pictures);
}

// Only addresses are stored here: no mover is created while the table fills. The demo pointers are
// kept for as long as the table, so each setup must live as long; ElevatorDemo, for one, returns a
// function-local static.
TCarrierTable FillCarrierTable() {
    // Every carrier's spoken instruction is sound 2 of its group, except the
    // wizard's: his 2 is the fanfare of his success. The little man has none:
    // without a declaration nothing asks for it.
    constexpr int kInstruction = 2;
    constexpr int kWizardInstruction = 3;
    TCarrierTable t;
    // Indexing by kind number makes the order of the assignments below irrelevant. A kind without
    // a line would keep the default entry, whose null factory makes MakeMover return null.
    auto at = [&t](CarrierKind kind) -> TCarrierEntry& {
        return t[static_cast<std::size_t>(KindNumber(kind))];
    };
    // clang-format off
    //                                 mover               demonstration     pictures music sounds instruction
    //                                 pointer play, portrait, picture key
    at(CarrierKind::Helicopter) = {Make<THeliMover>, &HelicopterDemo(), 10,      1,     1,     kInstruction,
                                   PointerStyle::Places, 8, kKeyTopLeft};
    at(CarrierKind::Ufo)        = {Make<TUfoMover>,  &UfoDemo(),        13,      2,     2,     kInstruction,
                                   PointerStyle::Places, 0, kKeyTopLeft};
    at(CarrierKind::Elevator)   = {Make<TElevMover>, &ElevatorDemo(),   14,      3,     3,     kInstruction,
                                   PointerStyle::Places, 1, kKeyTopLeft};
    at(CarrierKind::Magnet)     = {Make<TMagneteMover>, &MagnetDemo(),  15,      4,     4,     kInstruction,
                                   PointerStyle::Places, 1, kKeyTopLeft};
    at(CarrierKind::LittleMan)  = {Make<TLittleManMover>, &LittleManDemo(), 12,   5,     5,     kInstruction,
                                   PointerStyle::HooksAndPlaces, 0, kKeyBottomLeft};
    at(CarrierKind::Wizard)     = {Make<TMagoMover>, &WizardDemo(),     50,      6,     6,     kWizardInstruction,
                                   PointerStyle::Spells, 0, kKeyTopLeft};
    // clang-format on
    return t;
}

} // namespace

// The index is not checked, so kind must be one of the six enumerators; a stored number should
// pass through CarrierKindOf first. The returned reference stays valid until the program ends.
const TCarrierEntry& CarrierEntry(CarrierKind kind) noexcept {
    static const TCarrierTable table = FillCarrierTable();
    return table[static_cast<std::size_t>(KindNumber(kind))];
}

std::unique_ptr<TMover> MakeMover(CarrierKind kind, TCarrierPictures& pictures) {
    const TCarrierEntry& entry = CarrierEntry(kind);
    if (entry.makeMover == nullptr) {
        return nullptr;
    }
    std::unique_ptr<TMover> mover = entry.makeMover(pictures);
    if (mover) {
        // Assigned only after the mover's constructor has run, so a constructor cannot rely on
        // these values. TElevMover, for example, names its own kind when it calls SetUpCarrier.
        mover->kind = kind;
        mover->soundGroup = entry.soundGroup;
        mover->instructionId = entry.instructionId;
    }
    return mover;
}

} // namespace pelzo
