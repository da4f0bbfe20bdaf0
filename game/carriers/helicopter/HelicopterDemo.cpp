#include "game/carriers/helicopter/HelicopterDemo.h"

#include <algorithm>

namespace pelzo {

namespace {

class THelicopterDemo final : public TDemoSetup {
public:
    TSize BoxSize(int i, int n, TSize screen) const override {
        // Squares growing by the same step, as wide as the screen allows.
        const int step =
            std::max(0, std::min((screen.w - 90 * n) / (n * (n - 1) / 2), 150 / (n - 1)));
        return {50 + i * step, 50 + i * step};
    }
};

} // namespace

const TDemoSetup& HelicopterDemo() {
    static const THelicopterDemo setup;
    return setup;
}

} // namespace pelzo
