#pragma once

// The sequence of exercises of one game. In carriers mode the built-in list
// of every ticked carrier is played, carrier after carrier, each with its own
// music; in activity-list mode the profile's list. The lines of a list are
// played in random order by halves, each once (TListOrder); a line whose
// exercise cannot be read, or whose carrier has no mover yet, is skipped.
// For every exercise the mover is built, optionally preceded by the
// demonstration, driven by events and idle turns, and destroyed when it
// posts 1004. After the last exercise a short celebration (TClosingContext)
// comes before the game ends.

#include "authoring/TActivityList.h"
#include "core/TContext.h"
#include "game/movers/TMover.h"
#include "game/pointer/TPointerPlay.h"
#include "game/session/TClosingContext.h"
#include "game/session/TListOrder.h"
#include "game/session/TResultsLog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace pelzo {

// Set when an exercise file was loaded since the last game began (the main
// editor dialog reads it); true until a game has run.
extern bool exerciseLoaded;
// The current exercise has been started and drawn.
extern bool exerciseStarted;

// What the sequence uses from outside, so tests can put recorders in place.
struct TSequenceServices {
    // The mover of a kind, with the game's pictures; null for a carrier that
    // is not part of the program.
    std::function<std::unique_ptr<TMover>(CarrierKind kind, TCarrierPictures& pictures)> makeMover;
    // The demonstration shown before an exercise; empty while there is none.
    std::function<std::unique_ptr<TContext>(CarrierKind kind, int objectCount)> makeDemo;
    // Effects, music and the session's channels; never null.
    TSoundOutput* sound = &ProgramSound();
    std::function<void()> hidePointer;
    std::function<void()> showPointer;
    // Gives the pointer a shape and returns the one it had (pointer play).
    std::function<SDL_Surface*(SDL_Surface*)> setPointerShape;
    // The celebration after the last exercise of a game; empty: none, the
    // game ends at once.
    std::function<std::unique_ptr<TContext>(TGameSummary summary, TCarrierPictures& pictures,
                                            TSoundOutput& sound)>
        makeClosing;
};
// The program's movers, music and pointer.
[[nodiscard]] TSequenceServices ProgramSequenceServices();

// "music\pelzoN.xm": N = 0 for activity lists, the carrier table's music
// number for a carrier's built-in list.
[[nodiscard]] std::string MusicPath(int number);

class TPelzoContext final : public TContext {
public:
    // log may be null (nothing is written); exitConfirmed, when given, is the
    // game context's flag set when the child confirmed leaving.
    TPelzoContext(TResultsLog* log, const std::uint8_t* exitConfirmed,
                  TSequenceServices services = ProgramSequenceServices());
    ~TPelzoContext() override;

    void Enter() override;
    void HandleEvent(TEvent& event) override;
    void Idle() override;
    void Leave() override;

    [[nodiscard]] int Kind() const noexcept { return m_kind; }
    [[nodiscard]] TMover* Mover() const noexcept { return m_mover.get(); }
    [[nodiscard]] int LineIndex() const noexcept { return m_lineIndex; }
    [[nodiscard]] int PlayedCount() const noexcept { return m_playedCount; }
    [[nodiscard]] const TActivityList& List() const noexcept { return m_list; }
    [[nodiscard]] const TCarrierPictures& Pictures() const noexcept { return m_pictures; }
    [[nodiscard]] const TPointerPlay& Pointing() const noexcept { return m_pointing; }

private:
    [[nodiscard]] bool ExitConfirmed() const noexcept;
    void ReadList(const std::string& storedPath);
    // Loads lines until one gives a mover; at the end of the list, moves on.
    void LoadNextExercise();
    [[nodiscard]] bool LoadExercise(int line);
    void PrepareStart();
    // The game's large pointer in place of the menus' one (pointer play).
    void ShowGamePointer();
    void ListFinished();
    // The game is over: its celebration, or the end at once.
    void FinishGame();
    void StartCarrierMusic();
    void EndExercise();

    TResultsLog* m_log;
    const std::uint8_t* m_exitConfirmed;
    TSequenceServices m_services;
    // The carriers' pictures, unpacked once for the whole game.
    TCarrierPictures m_pictures;
    // Clicks and taps as a way to play, when the profile has no switch device.
    TPointerPlay m_pointing{m_pictures};
    // The pointer's shape before the game showed its own large one.
    SDL_Surface* m_previousPointer{nullptr};
    // Carrier kind of the list in carriers mode; -1 in activity-list mode.
    int m_kind{-1};
    bool m_carriersMode{true};
    std::unique_ptr<TMover> m_mover;
    int m_lineIndex{0};
    int m_playedCount{0};
    // Exercises played and solved in the whole game, and the carriers that
    // played, for the celebration at its end.
    int m_gamePlayed{0};
    int m_gameSolved{0};
    std::array<bool, kCarrierKinds> m_carriersPlayed{};
    TListOrder m_order;
    TActivityList m_list;
    // Exercise paths of the current list that could not be read.
    std::unordered_set<std::string> m_unreadable;
};

} // namespace pelzo
