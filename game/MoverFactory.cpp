#include "game/MoverFactory.h"

#include "game/THeliMover.h"

namespace pelzo {

std::unique_ptr<TMover> MakeMover(int kind) {
    using Factory = std::unique_ptr<TMover> (*)();
    static constexpr Factory kHelicopter = [] {
        return std::unique_ptr<TMover>(std::make_unique<THeliMover>());
    };
    // One entry per carrier kind; the carriers join here as they are built.
    static constexpr Factory kFactories[kCarrierKinds] = {kHelicopter, nullptr, nullptr,
                                                          nullptr,     nullptr, nullptr};
    if (kind < 0 || kind >= kCarrierKinds || kFactories[kind] == nullptr) {
        return nullptr;
    }
    std::unique_ptr<TMover> mover = kFactories[kind]();
    if (mover) {
        mover->kind = kind;
    }
    return mover;
}

} // namespace pelzo
