#pragma once

// The UFO exercise (kind 1): pictures of about one width to be put into the
// order the teacher gave them. The saucer lifts an object in its beam and
// carries it hanging under itself; a right arrangement sends the objects
// flying up out of the screen one after the other; the first and the third
// wrong ones make the saucer pop apart (slapstick: its alien flies off safe
// in the dome); after the second it plays the solution itself.

#include "game/carriers/ufo/TUfo.h"
#include "game/movers/THorizMover.h"

namespace pelzo {

class TUfoMover final : public THorizMover {
public:
    explicit TUfoMover(TCarrierPictures& pictures);
    ~TUfoMover() override;

    void NewArrangement() override;
    void CreateCarrier() override;
    void DeleteCarrier() override;
    void StartAttempt() override;
    void SetState(MoverState s) override;
    void Step() override;

    [[nodiscard]] TUfo* Ufo() const noexcept { return m_ufo; }

protected:
    // One step of the break-up; true once the saucer is whole again.
    [[nodiscard]] bool AdvanceMishap() override;

private:
    [[nodiscard]] int SaucerHeight() const noexcept;
    // The tallest object is fitted to the widest box, the others to its
    // width; then all shrink together when a carried object would not
    // clear a standing one.
    void FitObjects();
    // The carried object hangs at the end of the beam.
    void HangCarried();
    void EnterState();
    void SuccessStep();

    TUfo* m_ufo{nullptr};
};

} // namespace pelzo
