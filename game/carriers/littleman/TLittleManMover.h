#pragma once

// The little man's matching game (kind 4). Each object is a picture that
// hangs from a hook in a row at the top, its place picture in a row at the
// bottom, and a "well done" second picture; the two rows are shuffled apart.
// The child walks the little man under a hanging picture, makes him take it
// (it drops onto his head), carries it to a place picture and puts it down:
// on its own place it stays and shows its second picture, on any other it
// bounces back into his hands (an error, counted without limit). A picture
// can also be hung back onto any empty hook. When every picture is on its
// place he dances, and the exercise ends. There is no declaration, no
// mishap and no automatic play.
//
// The objects of the mover core are the hanging pictures, each kept at the
// index of the hook it hung from at the start (it never moves to another
// index); the place pictures are the mover's own.

#include "game/carriers/littleman/TLittleMan.h"
#include "game/movers/THorizMover.h"

#include <array>
#include <memory>

namespace pelzo {

class TLittleManMover : public THorizMover {
public:
    explicit TLittleManMover(TCarrierPictures& pictures);
    ~TLittleManMover() override;

    // Both rows (the profile's keepEnds does not apply).
    void Shuffle(bool keepEnds) override;
    void NewArrangement() override;
    void Layout() override;
    void CreateCarrier() override;
    void DeleteCarrier() override;
    void DeleteObjects() override;
    void StartAttempt() override;
    void HandleEvent(const TEvent& event) override;
    void SetState(MoverState s) override;
    void PlaceScanMarker() override;
    void DrawForeground() override;
    void Step() override;
    // Every picture lies on its place picture.
    [[nodiscard]] bool IsSolved() const override;

    [[nodiscard]] TLittleMan* Man() const noexcept { return m_man; }
    // The place picture standing at a place of the bottom row.
    [[nodiscard]] TObjToMove* PlacePicture(int placeIndex) const noexcept;
    // The common size every picture of the exercise was padded to.
    [[nodiscard]] TSize PictureSize() const noexcept { return m_pictureSize; }

    // The hanging picture he carries, or the last one he handled; -1 at the
    // start of an attempt.
    int carried{-1};
    // First picture of the current walk cycle.
    int walkBase{0};
    // The man's picture changes only on every second step (every 100 ms):
    // on the steps where this is set.
    bool halfStep{false};
    // The first step of a walk changes no picture.
    bool firstStep{false};
    // Per hook, the hanging picture on it, or -1.
    std::array<int, kMaxObjects> hooks{-1, -1, -1, -1, -1, -1};
    // Left column of each place and top row of the place pictures, taken at
    // the start of the attempt.
    std::array<int, kMaxObjects> columns{};
    std::array<int, kMaxObjects> bottomRow{};
    // Per hanging picture: it lies on its place picture.
    std::array<bool, kMaxObjects> matched{};
    // Vertical speed of the picture in flight, rows per step.
    int vy{0};
    // The speed with which a picture was last caught from its hook; it is
    // thrown back up with it.
    int catchSpeed{0};
    // Stage of taking or putting down; position in the dance.
    int stage{0};
    int counter{0};
    // Start places of the place pictures.
    std::array<int, kMaxObjects> bottomOrder{-1, -1, -1, -1, -1, -1};

protected:
    // He moves in his own step, after the drawing: the row mover's moves do
    // not apply.
    void StepSideways(int /*direction*/) override {}
    void StepReach() override {}
    void StepWithdraw() override {}

private:
    void HandleInput(const TEvent& event);
    void HandleCommand(int command);
    void EnterState();
    void BeginWalk(int rightBase, int leftBase);
    void BeginPutDown();
    void BeginTake();
    void BeginDance();
    void StepWalk();
    void Arrive();
    void StepTake();
    void StepLetGo();
    void Land();
    void StepBounce();
    void StepDance();
    void StepPause();
    // The picture in flight, or null.
    [[nodiscard]] TObjToMove* Flying() const noexcept;
    // Builds the pictures of both rows and pads them to one size.
    void BuildRows();
    // The tallest a picture may be so that one carried over his head clears
    // the row of pictures hanging from the hooks.
    [[nodiscard]] int CardRoom() const noexcept;
    [[nodiscard]] int FloorY(int picture) const noexcept;

    std::array<std::unique_ptr<TObjToMove>, kMaxObjects> m_placePictures;
    TLittleMan* m_man{nullptr};
    TSize m_pictureSize{};
};

} // namespace pelzo
