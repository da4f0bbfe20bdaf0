#pragma once

// What one carrier's demonstration film shows: how many objects, whether
// they are boxes or the film's pictures, their sizes, the path each one
// takes from the shuffled to the ordered row and what stands still under
// them. The film driver (TPelzDemoContext) runs every film the same way;
// each carrier's folder holds its set-up.

#include "base/SdlHandles.h"
#include "game/movers/MoverRules.h"

#include <span>

namespace pelzo {

class TScreen;
struct TDemoFilm;

// Where an object of the film starts and ends.
struct TDemoPath {
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
};

// What a set-up knows when it places one object: the start and end slot
// (columns, or rows for a film whose slots are rows), the object's size and
// the two rows of the film.
struct TDemoPlacing {
    int fromSlot = 0;
    int toSlot = 0;
    TSize size;
    int rowA = 0;
    int rowB = 0;
};

class TDemoSetup {
public:
    static constexpr int kBoxColour = 4;

    virtual ~TDemoSetup() = default;

    // The number of objects the film shows for an exercise of this many:
    // the count, kept to the 2..6 that a film can put in order (one object
    // could never leave its own slot).
    [[nodiscard]] virtual int ObjectCount(int exerciseObjects) const;
    // Loads the film's pictures into the slots; a box film has none.
    virtual void LoadPictures(std::span<SurfacePtr> /*slots*/) const {}
    // The objects are the film's pictures (a box where one is missing).
    [[nodiscard]] virtual bool ShowsPictures() const { return false; }
    // The size of box i of n on a screen of this size; for a picture film,
    // the size of a missing picture when no picture of the film is there.
    [[nodiscard]] virtual TSize BoxSize(int i, int n, TSize screen) const = 0;
    [[nodiscard]] virtual int BoxColour() const { return kBoxColour; }
    // The slots are rows of a column instead of columns of a row.
    [[nodiscard]] virtual bool SlotsAreRows() const { return false; }
    // From the upper row down to the lower one, unless a carrier says else.
    [[nodiscard]] virtual TDemoPath Path(const TDemoPlacing& p) const;
    // Draws what stays still under the moving objects.
    virtual void DrawStill(TScreen& /*screen*/, const TDemoFilm& /*film*/,
                           std::span<const SurfacePtr> /*pictures*/, int /*count*/) const {}
    // The objects are chosen where they stand and then gather in a circle.
    [[nodiscard]] virtual bool ChoosesObjects() const { return false; }
};

} // namespace pelzo
