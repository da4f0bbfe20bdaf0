#pragma once

// The wizard exercise (kind 5): a game of choosing. The pictures hang in a
// row at the top of the screen and never move; the picture of the
// exercise's first line is the odd one. The child walks the wizard along the
// middle of the screen and, under a picture, makes him raise his wand: a
// shower of stars flies up and the picture gets a golden frame. A spell on
// every picture but the odd one wins: the wizard walks off and the chosen
// pictures gather in a circle. A spell on the odd one is an error: it bursts
// into a shower of confetti (first and third error), or the wizard shows
// the solution himself (second error).

#include "game/actors/TActorList.h"
#include "game/carriers/wizard/TMago.h"
#include "game/carriers/wizard/WizardRules.h"
#include "game/movers/THorizMover.h"

#include <array>

namespace pelzo {

class TMagoMover : public THorizMover {
public:
    explicit TMagoMover(TCarrierPictures& pictures);
    ~TMagoMover() override;

    void NewArrangement() override;
    void Shuffle(bool keepEnds) override;
    void Layout() override;
    void CreateCarrier() override;
    void DeleteCarrier() override;
    void StartAttempt() override;
    void AutoStep() override;
    void HandleEvent(const TEvent& event) override;
    void SetState(MoverState s) override;
    void PlaceScanMarker() override;
    void DrawForeground() override;
    void Step() override;

    [[nodiscard]] TMago* Wizard() const noexcept { return m_wizard; }
    [[nodiscard]] const TChosenTable& Chosen() const noexcept { return m_chosen; }
    [[nodiscard]] int StarCount() const noexcept { return m_stars.Count(); }
    [[nodiscard]] int PieceCount() const noexcept { return m_pieces.Count(); }
    [[nodiscard]] TActorList& Pieces() noexcept { return m_pieces; }
    [[nodiscard]] TActorList& Stars() noexcept { return m_stars; }
    // The place of the odd picture (right place 0), -1 without one.
    [[nodiscard]] int OddPlace() const noexcept;
    // The column he stands at under the picture at place p (WizardColumn).
    [[nodiscard]] int StandColumn(int p) const noexcept;

    // The walk cycle has begun (the wizard has turned toward the walk).
    bool walking{false};
    // Where the chosen pictures gather on success, and how many are there.
    // The success circle's radius.
    int circleRadius{0};
    std::array<int, kMaxObjects> circleX{};
    std::array<int, kMaxObjects> circleY{};
    int arrivedCount{0};

protected:
    void HandleRawInput(const TEvent& event) override;
    // The burst of the odd picture, a step every 100 ms; over after 6 s.
    [[nodiscard]] bool AdvanceMishap() override;

private:
    void EnterState();
    void CastSpell();
    void StartSuccess();
    void StartError();
    void Burst(const TObjToMove& odd);
    void StepWalk(int direction);
    void StepStop(std::span<const int> sequence);
    void StepRaise();
    void StepLower();
    void StepStars();
    void StepSuccess();
    // Back to the state before a turn or a wand movement, without its
    // entry actions, then waiting for the next move.
    void FinishMovement();
    void DrawChosenFrame(const TObjToMove& o) const;
    // The sparkles around the success circle.
    void DrawSparkles() const;

    TMago* m_wizard{nullptr};
    TChosenTable m_chosen{};
    TActorList m_stars;
    TActorList m_pieces;
    SDL_Surface* m_piecePicture{nullptr};
    // The burst's pieces in grey: an error reads as "oops", not as a prize.
    SurfacePtr m_greyPiece;
    // The sparkles turning around the success circle, in degrees.
    int m_sparkleAngle{0};
    bool m_jinglePlayed{false};
    std::uint32_t m_burstTime{0};
    // The state change after which automatic play posted its last command.
    unsigned m_autoPostedAt{0};
};

} // namespace pelzo
