/*
 * Describes a film in which pictures in boxes of 90 by 90 travel from row 65 at their starting
 * slot to row 333 at their target slot, while the place pictures stand still below. The setup
 * holds no data of its own, so one constant instance, made on the first call, serves every caller.
 */
#include "game/carriers/littleman/LittleManDemo.h"

#include "base/Shapes.h"
#include "game/demo/TDemoFilm.h"
#include "graphics/TScreen.h"

namespace pelzo {

namespace {

constexpr int kPictureType = 31;
constexpr int kLittleManBoxColour = 15;
constexpr int kStartY = 65;
constexpr int kEndY = 333;
// The place pictures follow the six carried ones and stand on this row.
constexpr int kPlaceFirst = 6;
constexpr int kPlaceBottom = 540;

class TLittleManDemo final : public TDemoSetup {
public:
    void LoadPictures(std::span<SurfacePtr> slots) const override {
        LoadShapes(slots, kPictureType, 0, kKeyBottomLeft);
    }
    bool ShowsPictures() const override { return true; }
    TSize BoxSize(int /*i*/, int /*n*/, TSize /*screen*/) const override { return {90, 90}; }
    int BoxColour() const override { return kLittleManBoxColour; }
    TDemoPath Path(const TDemoPlacing& p) const override {
        return {p.fromSlot, kStartY, p.toSlot, kEndY};
    }
    void DrawStill(TScreen& screen, const TDemoFilm& film, std::span<const SurfacePtr> pictures,
                   int count) const override {
        // The rank check comes before sortedX is indexed, and a slot that is missing or empty is
        // passed over.
        for (int i = 0; i < count && TDemoFilm::ValidRank(i); ++i) {
            const auto slot = static_cast<std::size_t>(kPlaceFirst + i);
            if (slot < pictures.size() && pictures[slot]) {
                SDL_Surface& place = *pictures[slot];
                // Pictures of different heights share a lower edge: one 90 high gets its top at
                // row 450.
                screen.PutImage(film.sortedX[static_cast<std::size_t>(i)], kPlaceBottom - place.h,
                                place);
            }
        }
    }
};

} // namespace

const TDemoSetup& LittleManDemo() {
    static const TLittleManDemo setup;
    return setup;
}

} // namespace pelzo
