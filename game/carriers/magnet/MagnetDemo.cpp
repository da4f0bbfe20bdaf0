#include "game/carriers/magnet/MagnetDemo.h"

#include "base/Shapes.h"

namespace pelzo {

namespace {

constexpr int kObjects = 3;
constexpr int kPictureType = 30;

class TMagnetDemo final : public TDemoSetup {
public:
    int ObjectCount(int /*exerciseObjects*/) const override { return kObjects; }
    void LoadPictures(std::span<SurfacePtr> slots) const override {
        // A missing picture is reported by the loader and drawn as a box.
        LoadShapes(slots.first(kObjects), kPictureType, 0, 0);
    }
    bool ShowsPictures() const override { return true; }
    TSize BoxSize(int /*i*/, int /*n*/, TSize /*screen*/) const override { return {150, 150}; }
};

} // namespace

const TDemoSetup& MagnetDemo() {
    static const TMagnetDemo setup;
    return setup;
}

} // namespace pelzo
