#pragma once

// The actor of the carriers, placed by the centre of its picture. The half
// width and height are truncated the same way in both directions, so
// SetCentreX(c) followed by CentreX() gives back c for any picture.

#include "game/actors/TActor.h"

namespace pelzo {

class TMainActor : public TActor {
public:
    TMainActor() = default;

    [[nodiscard]] virtual int CentreX() const;
    [[nodiscard]] virtual int CentreY() const;
    virtual void SetCentreX(int cx);
    virtual void SetCentreY(int cy);
};

} // namespace pelzo
