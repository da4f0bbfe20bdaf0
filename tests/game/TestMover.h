#pragma once

// Row and column movers with plain square pictures, a carrier picture and a
// fixed reach, so the behaviour the movers share can be driven without a
// carrier of the game.

#include "game/movers/THorizMover.h"
#include "game/movers/TVertMover.h"
#include "graphics/TScreen.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace pelzo::test {

inline constexpr int kCarrierW = 60;
inline constexpr int kCarrierH = 40;
inline constexpr int kReachDepth = 50;

// The picture store of the test movers: they only take the scan markers
// from it, and one store for the whole test program is enough.
inline TCarrierPictures& TestPictures() {
    static TCarrierPictures pictures;
    return pictures;
}

template <typename Base> class TTestMover final : public Base {
public:
    explicit TTestMover(std::vector<int> sizes) : Base(TestPictures()), m_sizes(std::move(sizes)) {
        this->objectCount = static_cast<int>(m_sizes.size());
        this->placeCount = this->objectCount;
    }

    void CreateCarrier() override {
        m_carrierShape = ActiveScreen()->NewSurface(kCarrierW, kCarrierH);
        auto carrier = std::make_unique<TMainActor>();
        carrier->SetShape(m_carrierShape.get());
        this->SetCarrier(std::move(carrier));
    }
    void NewArrangement() override {
        Base::NewArrangement();
        Arrange(this->startOrder);
    }
    // Objects with right place i standing at order[i].
    void Arrange(const std::array<int, kMaxObjects>& order) {
        this->startOrder = order;
        this->DeleteObjects();
        for (int i = 0; i < this->objectCount; ++i) {
            const int s = m_sizes[static_cast<std::size_t>(i)];
            SurfacePtr picture = ActiveScreen()->NewSurface(s, s);
            this->SetObject(order[static_cast<std::size_t>(i)],
                            std::make_unique<TObjToMove>(this, order[static_cast<std::size_t>(i)],
                                                         i, std::move(picture), 0u));
        }
    }
    // The first and third error's mishap plays out after this many steps;
    // by default it never does and a test starts the next attempt itself.
    void SetMishapSteps(int steps) noexcept { m_mishapSteps = steps; }
    [[nodiscard]] int MishapsEnded() const noexcept { return m_mishapsEnded; }
    // The carriers' shared parts, to drive them alone.
    using Base::kParadeEndSteps;
    using Base::LargestObject;
    using Base::NextInParade;
    using Base::ParadeObject;
    using Base::StartParade;

    void SetState(MoverState s) override {
        Base::SetState(s);
        if (this->state == MoverState::Reaching) {
            if (this->LayoutKind() == MoverLayout::Row) {
                this->targetY = kReachDepth;
            } else {
                this->targetX = kReachDepth;
            }
        }
    }

protected:
    bool MishapOver() override {
        return m_mishapSteps >= 0 && ++m_mishapStepsTaken >= m_mishapSteps;
    }
    void EndMishap() override {
        ++m_mishapsEnded;
        m_mishapStepsTaken = 0;
    }

private:
    int m_mishapSteps{-1};
    int m_mishapStepsTaken{0};
    int m_mishapsEnded{0};
    std::vector<int> m_sizes;
    SurfacePtr m_carrierShape;
};

using TRowMover = TTestMover<THorizMover>;
using TColumnMover = TTestMover<TVertMover>;

} // namespace pelzo::test
