#pragma once

// The short celebration at the end of a game, before the main menu: the
// child's name, how many exercises were solved, the carriers that played,
// a jingle and confetti. It ends by itself after a few seconds, or at once
// on any key, mouse button or switch, and then posts 7 (the game is over)
// and takes itself out of the context chain.

#include "base/SdlHandles.h"
#include "core/TContext.h"
#include "game/carriers/CarrierKind.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pelzo {

class TCarrierPictures;
class TFont;
class TScreen;
class TSoundOutput;

// What the game leaves for its celebration.
struct TGameSummary {
    std::string childName;
    int solved{0};
    int played{0};
    // The carriers that played, in carrier order.
    std::vector<CarrierKind> carriers;
};

class TClosingContext final : public TContext {
public:
    // How long the celebration lasts when nobody skips it.
    static constexpr std::uint32_t kShowMs = 4000;
    static constexpr std::uint32_t kStepMs = 50;
    static constexpr int kConfetti = 40;

    // pictures and sound are borrowed; they outlive the celebration.
    TClosingContext(TGameSummary summary, TCarrierPictures& pictures, TSoundOutput& sound);
    ~TClosingContext() override;

    void Enter() override;
    void HandleEvent(TEvent& event) override;
    void Leave() override;

    [[nodiscard]] const TGameSummary& Summary() const noexcept { return m_summary; }
    // The texts shown: the greeting, the solved line and the carriers line.
    [[nodiscard]] std::string Greeting() const;
    [[nodiscard]] std::string SolvedLine() const;

private:
    struct Confetto {
        int x{0};
        int y{0};
        int speed{1};
        int drift{0};
        std::uint32_t colour{0};
    };

    void LoadPictures();
    void Draw();
    void DrawSky(TScreen& screen) const;
    void DrawConfetti(TScreen& screen) const;
    void DrawTexts(TScreen& screen);
    void DrawCarriers(TScreen& screen);
    void MoveConfetti();
    // Something the child pressed: a key, a mouse button or a switch.
    [[nodiscard]] static bool Skipped(const TEvent& event);
    // Posts 7 and deletes this context; nothing may run after it.
    void End();

    TGameSummary m_summary;
    TCarrierPictures* m_pictures;
    TSoundOutput* m_sound;
    std::unique_ptr<TFont> m_titleFont;
    std::unique_ptr<TFont> m_textFont;
    // One fitted picture per carrier that played (null when missing).
    std::vector<SurfacePtr> m_carrierPictures;
    std::array<Confetto, kConfetti> m_confetti{};
    std::uint32_t m_start{0};
    std::uint32_t m_stepTime{0};
    bool m_ended{false};
};

} // namespace pelzo
