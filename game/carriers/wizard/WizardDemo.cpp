/*
 * Supplies the film driver with four pictures whose paths start and end at the same point. The
 * driver's moving phase therefore only marks them as chosen, one after another, and the visible
 * travel comes afterwards, when they gather in the closing circle.
 */
#include "game/carriers/wizard/WizardDemo.h"

#include "base/Shapes.h"

namespace pelzo {

namespace {

constexpr int kObjects = 4;
constexpr int kPictureType = 32;

class TWizardDemo final : public TDemoSetup {
public:
    int ObjectCount(int /*exerciseObjects*/) const override { return kObjects; }
    void LoadPictures(std::span<SurfacePtr> slots) const override {
        // The span must hold at least four slots, because first() has no answer for a shorter one.
        LoadShapes(slots.first(kObjects), kPictureType, 0, 0);
    }
    bool ShowsPictures() const override { return true; }
    TSize BoxSize(int /*i*/, int /*n*/, TSize /*screen*/) const override { return {100, 100}; }
    TDemoPath Path(const TDemoPlacing& p) const override {
        // The wizard's objects are chosen where they stand.
        return {p.fromSlot, p.rowA - p.size.h, p.fromSlot, p.rowA - p.size.h};
    }
    bool ChoosesObjects() const override { return true; }
};

} // namespace

const TDemoSetup& WizardDemo() {
    static const TWizardDemo setup;
    return setup;
}

} // namespace pelzo
