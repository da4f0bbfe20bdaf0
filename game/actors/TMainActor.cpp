/*
 * Converts between centre and top-left corner. A picture 5 wide has half width 2: SetCentreX(10)
 * moves to 8. Without a picture the position itself is the centre.
 */
#include "game/actors/TMainActor.h"

namespace pelzo {

int TMainActor::CentreX() const {
    return Shape() == nullptr ? X() : X() + Shape()->w / 2;
}

int TMainActor::CentreY() const {
    return Shape() == nullptr ? Y() : Y() + Shape()->h / 2;
}

void TMainActor::SetCentreX(int cx) {
    MoveTo(Shape() == nullptr ? cx : cx - Shape()->w / 2, Y());
}

void TMainActor::SetCentreY(int cy) {
    MoveTo(X(), Shape() == nullptr ? cy : cy - Shape()->h / 2);
}

} // namespace pelzo
