/*
 * Runs a game context inside a plain root context and checks what it does with events: the
 * commands it posts, the picture it prints, the log records it saves, the notices it leaves and
 * the context that takes its place. The fixture's helpers write an exercise list and a profile,
 * start the game under the root and read the log back from the data file. Profile globals have to
 * be set before the game is entered, because its start already writes to the log. A game that ends
 * is destroyed during its own event, so from then on the tests look only at the root's inner
 * context.
 */
#include "game/carriers/CarrierTable.h"
#include "game/session/TPelzoGameContext.h"
#include "game/session/TWantExitContext.h"

#include "base/FileAccess.h"
#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "core/TTimeSource.h"
#include "core/TeacherNotices.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"
#include "users/TDataFile.h"

#include "GameFolders.h"
#include "PostedCommands.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pelzo {
namespace {

// An empty type of its own, so that a dynamic_cast on the root's inner context shows that the game
// has been replaced by what its factory made.
class TMenuStandIn final : public TContext {};

class GameContext : public test::GameFolders {
protected:
    // A game inside a root, as the application holds it.
    TPelzoGameContext& StartGame(TSequenceServices services = {}) {
        auto game = std::make_unique<TPelzoGameContext>(
            [] { return std::make_unique<TMenuStandIn>(); }, services);
        // Taken before the move, which empties the unique_ptr. The returned reference holds only
        // until the root's inner context is replaced.
        TPelzoGameContext* raw = game.get();
        SetInner(root, std::move(game));
        return *raw;
    }
    // A list of one helicopter exercise of three objects, played by Anna,
    // whose results are saved.
    TSequenceServices OneExerciseSavedForAnna() {
        // Three picture lines make three objects, the count that the log test finds in its fifth
        // record. The list names the exercise without its extension.
        WriteFile(m_user / "tipo1" / "mela.ese", "img\\a.png\r\nimg\\b.png\r\nimg\\c.png\r\n");
        WriteFile(m_user / "liste" / "l.lst", "tipo1\\mela\r\n");
        currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
        std::strcpy(currentProfile.activityList, "l");
        currentProfile.saveResults = 1;
        std::strcpy(profileName, "Anna");
        TSequenceServices services;
        services.makeMover = MakeMover;
        return services;
    }
    static TEvent Key(int sym, std::uint32_t modifiers = 0) {
        TEvent e;
        e.keyState = ksPressed;
        e.sym = sym;
        e.key = sym;
        e.mods = modifiers;
        return e;
    }
    // The log records of user `name`, in order.
    static std::vector<std::vector<std::uint8_t>> LogRecords(const std::string& name,
                                                             std::vector<std::uint32_t>& codes) {
        std::vector<std::vector<std::uint8_t>> records;
        // Callers use the same vector for several reads, so old codes must go first. If the data
        // file cannot be opened, both lists stay empty.
        codes.clear();
        auto log = TDataFile::Open(sizeof(TProfileSettings), DataDir());
        if (log) {
            (void)log->ExportUserLog(name,
                                     [&](std::uint32_t code, std::span<const std::uint8_t> data) {
                                         // Code and data are stored together, so the same index in
                                         // both lists means the same record. The bytes are copied
                                         // out of the span, and the returned text is of no
                                         // interest because the export's result is dropped.
                                         codes.push_back(code);
                                         records.emplace_back(data.begin(), data.end());
                                         return std::optional<std::string>("x");
                                     });
        }
        return records;
    }
    static std::vector<std::uint32_t> LogCodes(const std::string& name) {
        std::vector<std::uint32_t> codes;
        (void)LogRecords(name, codes);
        return codes;
    }

    TContext root;
};

TEST_F(GameContext, KeysPostLeavePauseAndPrintOnlyWithCtrl) {
    TPelzoGameContext& game = StartGame();
    ClearCommands(); // the empty game's own end
    struct Case {
        TEvent event;
        bool escape, pause;
        std::vector<int> posted;
    };
    const Case cases[] = {
        {Key(key::Escape), true, true, {cmLeaveGame}},
        {Key(key::Escape), false, true, {}},
        {Key(key::Pause), true, true, {cmPause}},
        {Key(key::Pause), true, false, {}},
        {Key('p', mods::LCtrl), true, true, {cmPrintScreen}},
        {Key('p', mods::RCtrl), true, true, {cmPrintScreen}},
        {Key('p'), true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.event.sym << " mods " << c.event.mods);
        // All cases share one game, so both switches are set anew for each. Taking all commands
        // after the event also keeps one case's command out of the next.
        game.escapeEnabled = c.escape;
        game.pauseEnabled = c.pause;
        TEvent e = c.event;
        game.HandleEvent(e);
        EXPECT_EQ(test::TakeAllCommands(), c.posted);
    }
    LeaveAll(root);
}

TEST_F(GameContext, PrintCommandHandsTheScreenToThePrinter) {
    TPelzoGameContext& game = StartGame();
    std::vector<SDL_Surface*> printed;
    game.SetPrinter(
        [&printed](std::string_view, SDL_Surface* picture) { printed.push_back(picture); });
    TEvent e;
    e.command = cmPrintScreen;
    game.HandleEvent(e);
    // Compares addresses: the printer must get the screen's own surface, once, and not a copy.
    EXPECT_EQ(printed, std::vector<SDL_Surface*>{&screen->Surface()});
    LeaveAll(root);
}

TEST_F(GameContext, CtrlPPrintsTheScreenThroughTheHostLibrary) {
    // The stand-in library in the program folder records what it was asked.
    std::filesystem::copy_file(PELZO_PRINT_STUB, m_shipped / "libbrevotan.so");
    const std::filesystem::path log = m_root / "printed.txt";
    SetEnv("PELZO_PRINT_STUB_LOG", log.c_str());
    TPelzoGameContext& game = StartGame();
    ClearCommands();
    // Printing takes two steps. The key only posts a command, which the test takes from the queue
    // and delivers itself, as no main loop runs here.
    TEvent ctrlP = Key('p', mods::LCtrl);
    game.HandleEvent(ctrlP);
    TEvent print;
    print.command = TakeCommand();
    ASSERT_EQ(print.command, cmPrintScreen);
    game.HandleEvent(print);
    // The whole file is compared, so any further output in it would fail the test too.
    EXPECT_EQ(ReadFile(log), std::string(GetText(0, 8)) + "|800x600|1\n");
    LeaveAll(root);
}

TEST_F(GameContext, GameStartLogsHeaderRecordsAndConfirmedLeavingLogsTheEnd) {
    const TSequenceServices services = OneExerciseSavedForAnna();
    TPelzoGameContext& game = StartGame(services);
    EnterContext(root);
    ASSERT_NE(game.Sequence(), nullptr);
    ASSERT_NE(game.Sequence()->Mover(), nullptr);
    // Gives the exercise an error to report, so that the check at the end can show that leaving
    // adds only the code 0.
    game.Sequence()->Mover()->errors = 1;
    std::vector<std::uint32_t> codes;
    const auto records = LogRecords("Anna", codes);
    ASSERT_EQ(codes, (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    // Date and time with their terminating zero, the whole profile record,
    // then the carrier kind and the object count of the exercise.
    EXPECT_EQ(records[0].size(), 11u);
    EXPECT_EQ(records[0].back(), 0);
    EXPECT_EQ(records[1].size(), 9u);
    EXPECT_EQ(records[1].back(), 0);
    EXPECT_EQ(records[2], std::vector<std::uint8_t>(
                              reinterpret_cast<const std::uint8_t*>(&currentProfile),
                              reinterpret_cast<const std::uint8_t*>(&currentProfile) + 316));
    // Both numbers take four bytes, lowest first: kind 0, then 3 objects as 3, 0, 0, 0.
    EXPECT_EQ(records[3], (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(records[4], (std::vector<std::uint8_t>{3, 0, 0, 0}));
    // The flag alone changes nothing yet; the game acts on it at its next event, for which an
    // empty one is enough.
    game.exitConfirmed = 1;
    TEvent e;
    game.HandleEvent(e); // the game is replaced: `game` is gone
    EXPECT_NE(dynamic_cast<TMenuStandIn*>(root.Inner()), nullptr);
    // The end of play, and no errors for the exercise that was left.
    EXPECT_EQ(LogRecords("Anna", codes).back().size(), 0u);
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 0}));
    LeaveAll(root);
}

// Standard error while it lives goes into a pipe, which a limit on file
// sizes does not touch (gtest's own capture writes a file).
class StderrThroughPipe final {
public:
    StderrThroughPipe() {
        // Text still buffered belongs to the old standard error and must leave before the switch.
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (::pipe(m_pipe) == 0) {
            ::dup2(m_pipe[1], STDERR_FILENO);
        }
    }
    ~StderrThroughPipe() {
        // Needed when a failed ASSERT leaves the test before Take; after Take it does nothing.
        Restore();
        if (m_pipe[0] >= 0) {
            ::close(m_pipe[0]);
        }
    }
    StderrThroughPipe(const StderrThroughPipe&) = delete;
    StderrThroughPipe& operator=(const StderrThroughPipe&) = delete;

    // What was written (a few lines: far less than a pipe holds).
    std::string Take() {
        // Must come before reading: it closes both write ends of the pipe. With one still open,
        // read would wait forever instead of returning 0 at the end.
        Restore();
        std::string text;
        char chunk[256];
        ssize_t n = 0;
        while ((n = ::read(m_pipe[0], chunk, sizeof chunk)) > 0) {
            text.append(chunk, static_cast<std::size_t>(n));
        }
        return text;
    }

private:
    void Restore() {
        // A negative m_saved means standard error is already back, so a second call cannot close
        // the descriptors again.
        if (m_saved < 0) {
            return;
        }
        // Done while standard error still leads into the pipe, so that buffered text is captured
        // too.
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        ::close(m_pipe[1]);
        m_saved = -1;
    }

    int m_saved = -1;
    int m_pipe[2] = {-1, -1};
};

// A disk that is full from the start, or fills during the game: the child
// plays on, one line goes to standard error and one notice waits for the
// main menu, naming the data folder.
TEST_F(GameContext, ResultsThatCannotBeSavedAreToldOnceAfterTheGame) {
    const TSequenceServices services = OneExerciseSavedForAnna();
    enum class Full { Never, FromTheStart, DuringTheGame };
    for (const Full full : {Full::Never, Full::FromTheStart, Full::DuringTheGame}) {
        SCOPED_TRACE(static_cast<int>(full));
        (void)TakeTeacherNotices();
        // Optional, so that the limit can begin at a different moment in each round and be lifted
        // by hand.
        std::optional<test::FileSizeLimit> limit;
        if (full == Full::FromTheStart) {
            limit.emplace(0);
        }
        // Set up before the game starts, because with a limit from the start the message may come
        // that early.
        StderrThroughPipe captured;
        TPelzoGameContext& game = StartGame(services);
        EnterContext(root);
        ASSERT_NE(game.Sequence(), nullptr);
        EXPECT_NE(game.Sequence()->Mover(), nullptr); // the child plays
        if (full == Full::DuringTheGame) {
            // The start was saved without trouble, so nothing may be waiting before the limit
            // begins.
            EXPECT_TRUE(TakeTeacherNotices().empty());
            limit.emplace(0);
        }
        game.exitConfirmed = 1;
        TEvent e;
        game.HandleEvent(e); // the game is replaced: `game` is gone
        // Lifted once the game is over, so that it does not touch what the test itself still has
        // to write.
        limit.reset();
        const std::string errors = captured.Take();
        EXPECT_NE(dynamic_cast<TMenuStandIn*>(root.Inner()), nullptr);
        LeaveAll(root);

        const std::vector<TeacherNotice> notices = TakeTeacherNotices();
        const std::string line = "pelzo: the results of this game could not be saved in ";
        if (full == Full::Never) {
            EXPECT_TRUE(notices.empty());
            EXPECT_EQ(errors.find(line), std::string::npos) << errors;
            continue;
        }
        EXPECT_EQ(notices, (std::vector<TeacherNotice>{{4, 26, DataDir().string()}}));
        ASSERT_NE(errors.find(line), std::string::npos) << errors;
        // Searches again from one character past the first match; finding nothing proves that the
        // line was written once.
        EXPECT_EQ(errors.find(line, errors.find(line) + 1), std::string::npos) << errors;
        // The system's own text for a write beyond the file size limit, so the message must carry
        // the cause.
        EXPECT_NE(errors.find("File too large"), std::string::npos) << errors;
    }
}

TEST_F(GameContext, WithoutSavingResultsNothingIsLogged) {
    std::strcpy(profileName, "Bruno");
    StartGame();
    EnterContext(root);
    EXPECT_TRUE(LogCodes("Bruno").empty());
    TEvent over;
    over.command = cmGameOver;
    // The other way out: the command ends the game without exitConfirmed being set.
    root.Inner()->HandleEvent(over);
    EXPECT_NE(dynamic_cast<TMenuStandIn*>(root.Inner()), nullptr);
    LeaveAll(root);
}

TEST_F(GameContext, LeaveQuestionStandsTheClockStillAndLeavesTheAnswerAlone) {
    auto source = std::make_unique<TFakeTimeSource>(1000);
    // Kept because ownership moves to the clock, while the test still has to advance the time.
    TFakeTimeSource* time = source.get();
    SetTimeSource(std::move(source));
    std::uint8_t answer = 0;
    {
        TWantExitContext question(&answer);
        const std::uint32_t before = Ticks();
        EnterContext(question);
        EXPECT_NE(question.TopDialog(), nullptr);
        time->Advance(500);
        // 500 passes in the source while the question is open, yet Ticks stays put. After leaving,
        // another 100 gives before + 100 and not before + 600: the pause is dropped, not caught
        // up.
        EXPECT_EQ(Ticks(), before);
        LeaveAll(question);
        time->Advance(100);
        EXPECT_EQ(Ticks(), before + 100);
    }
    // Checked after the question is destroyed: closing it without a choice must not count as a
    // confirmation.
    EXPECT_EQ(answer, 0);
    // The time source is global, so the fake one is taken out again before other tests run.
    SetTimeSource(nullptr);
}

} // namespace
} // namespace pelzo
