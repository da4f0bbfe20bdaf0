/*
 * Supplies the sizes and paths of the elevator's demonstration; the slots are rows, so only the
 * columns are fixed.
 */
#include "game/carriers/elevator/ElevatorDemo.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kStartX = 25;
constexpr int kEndX = 425;

class TElevatorDemo final : public TDemoSetup {
public:
    TSize BoxSize(int i, int n, TSize screen) const override {
        // Needs n of at least 2. Four boxes on a 480-row screen are 125, 200, 275 and 350 wide and
        // 79 high.
        return {125 + i * (225 / (n - 1)), std::clamp((screen.h - 40 * n - 2) / n, 1, 100)};
    }
    bool SlotsAreRows() const override { return true; }
    TDemoPath Path(const TDemoPlacing& p) const override {
        return {kStartX, p.fromSlot, kEndX, p.toSlot};
    }
};

} // namespace

const TDemoSetup& ElevatorDemo() {
    static const TElevatorDemo setup;
    return setup;
}

} // namespace pelzo
