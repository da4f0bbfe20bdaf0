/*
 * One shared setup gives the boxes their sizes and paths.
 */
#include "game/carriers/ufo/UfoDemo.h"

namespace pelzo {

namespace {

constexpr int kStartBottom = 300;
constexpr int kEndBottom = 480;

class TUfoDemo final : public TDemoSetup {
public:
    TSize BoxSize(int i, int n, TSize /*screen*/) const override {
        // With n = 5 the heights are 100, 125, 150, 175 and 200; n must be at least 2.
        return {100, 100 + i * (100 / (n - 1))};
    }
    TDemoPath Path(const TDemoPlacing& p) const override {
        return {p.fromSlot + 1, kStartBottom - p.size.h, p.toSlot - 1, kEndBottom - p.size.h};
    }
};

} // namespace

const TDemoSetup& UfoDemo() {
    static const TUfoDemo setup;
    return setup;
}

} // namespace pelzo
