/*
 * Plays whole games through TPelzoContext without the main loop and checks what they leave behind:
 * log records, music calls and posted commands. The fixture writes exercise and list files into
 * the user folder, chooses the list or carriers in the global currentProfile, and passes in
 * services that make movers and take the sound. Entering the context loads the first playable
 * exercise; FinishExercise then sends cmExerciseOver, on which the context logs the errors and
 * loads the next one. When nothing playable is left, the context has no mover and cmGameOver is in
 * the command queue. The context keeps pointers to the fixture's log and sound, so each test makes
 * it as a local and leaves it before returning.
 */
#include "game/carriers/CarrierTable.h"
#include "game/session/TPelzoContext.h"

#include "game/movers/THorizMover.h"

#include "base/Random.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"

#include "FrameFolders.h"
#include "GameFolders.h"

#include "PostedCommands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

// Keeps the records in the order they were written, so that a test can compare a whole game at
// once.
class TRecordingLog final : public TResultsLog {
public:
    void Append(LogCode code, std::span<const std::uint8_t> data) override {
        // A record whose data is not exactly four bytes shows up as -1, which no expected record
        // here contains. The bytes are copied because a byte span promises no alignment for an
        // integer.
        std::int32_t value = -1;
        if (data.size() == 4) {
            std::memcpy(&value, data.data(), 4);
        }
        records.emplace_back(static_cast<int>(code), value);
    }
    // Pairs of code and value. The tests expect code 4 with the carrier's kind number, 5 with the
    // number of objects and 6 with the errors.
    std::vector<std::pair<int, int>> records;
};

// Plays nothing; writes what the music does into `music` when given.
class TSilentSound final : public TSoundOutput {
public:
    void PlayEffect(int, int) override {}
    void PlayFeedback(int, int) override {}
    void StopEffect() override {}
    // Reports that nothing is sounding, so a caller that asks before going on is not held up.
    bool Busy() override { return false; }
    void LoadMusic(std::string_view path) override { Note(std::string(path)); }
    void PlayMusic() override { Note("play"); }
    void HaltMusic() override { Note("halt"); }
    void FreeMusic() override { Note("free"); }

    // Not owned. While it is null the music calls leave no trace; Services() points it at the
    // fixture's vector.
    std::vector<std::string>* music = nullptr;

private:
    void Note(std::string what) {
        if (music != nullptr)
            music->push_back(std::move(what));
    }
};

// A row mover that builds its objects from the exercise lines (the pictures
// do not exist, so they are placeholders).
class TPlainMover final : public THorizMover {
public:
    TPlainMover(TSoundOutput& sound, TCarrierPictures& pictures) : THorizMover(pictures) {
        SetSoundOutput(sound);
    }
    // The base class makes its arrangement first and the objects are built on top of it; tests
    // then read them through Object() and objectCount.
    void NewArrangement() override {
        THorizMover::NewArrangement();
        BuildObjects(0, 0, 0);
    }
};

// Stands in for the demonstration film. It has no end of its own, so it stays the inner context
// until the test takes it away.
class TDemo final : public TContext {};

class Sequence : public test::GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        // The order of play within a list is random; a fixed seed makes each run draw the same
        // order.
        SeedRandom(5);
    }

    // The kinds in builtKinds get a TPlainMover; for the others the factory returns null, as for a
    // carrier the program does not have. The list is copied into the lambda, but the fixture is
    // held by pointer, so the services must not be used after the test.
    TSequenceServices Services(std::vector<int> builtKinds = {0, 1, 2, 3, 4, 5}) {
        TSequenceServices s;
        s.makeMover = [this, builtKinds](CarrierKind kind,
                                         TCarrierPictures& pictures) -> std::unique_ptr<TMover> {
            if (std::find(builtKinds.begin(), builtKinds.end(), KindNumber(kind)) ==
                builtKinds.end()) {
                return nullptr;
            }
            return std::make_unique<TPlainMover>(sound, pictures);
        };
        sound.music = &music;
        s.sound = &sound;
        return s;
    }
    // Writes one picture line per object, except for type 5, which takes three lines per object: 3
    // objects make 9 lines. The named pictures are not created, so the objects become
    // placeholders.
    void WriteExercise(int type, const std::string& name, int objects = 3) {
        std::string text;
        for (int i = 0; i < objects * (type == 5 ? 3 : 1); ++i) {
            text += "img\\" + name + std::to_string(i) + ".png\r\n";
        }
        WriteFile(m_user / ("tipo" + std::to_string(type)) / (name + ".ese"), text);
    }
    void WriteList(const std::filesystem::path& path, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) {
            text += l + "\r\n";
        }
        WriteFile(path, text);
    }
    void UseActivityList(const char* name) {
        currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
        // strncpy fills the rest of the field with zeros, so a short name leaves nothing behind of
        // a longer one set before it.
        std::strncpy(currentProfile.activityList, name, sizeof currentProfile.activityList - 1);
    }
    // Ends the exercise being played the way its mover does.
    void FinishExercise(TPelzoContext& ctx, int errors) {
        ASSERT_NE(ctx.Mover(), nullptr);
        // The errors must be in the mover before the event is sent, because handling it logs them
        // and then replaces or removes the mover. A mover pointer taken before this call must not
        // be used after it.
        ctx.Mover()->errors = errors;
        TEvent e;
        e.command = cmExerciseOver;
        ctx.HandleEvent(e);
    }
    static std::vector<int> TakeAll() { return test::TakeAllCommands(); }

    TSilentSound sound;
    TRecordingLog log;
    std::vector<std::string> music;
};

TEST_F(Sequence, ActivityListPlaysEveryLineOnceFirstHalfFirstAndLogsEachExercise) {
    for (int i = 0; i < 5; ++i) {
        WriteExercise(i % 2 == 0 ? 1 : 4, "e" + std::to_string(i), 3 + i % 3);
    }
    WriteList(m_user / "liste" / "cinque.lst",
              {"tipo1\\e0", "tipo4\\e1", "tipo1\\e2", "tipo4\\e3", "tipo1\\e4"});
    UseActivityList("cinque");
    TPelzoContext ctx(&log, nullptr, Services());
    EnterContext(ctx);
    EXPECT_EQ(music, (std::vector<std::string>{"music\\pelzo0.xm", "play"}));
    EXPECT_FALSE(exerciseStarted);
    std::vector<int> lines;
    std::vector<std::pair<int, int>> expected;
    for (int played = 0; played < 5; ++played) {
        ASSERT_NE(ctx.Mover(), nullptr);
        const int line = ctx.LineIndex();
        lines.push_back(line);
        // Exercise type 1 is played by kind 0 and type 4 by kind 3, so the kind number is one less
        // than the type.
        const int kind = line % 2 == 0 ? 0 : 3;
        EXPECT_EQ(KindNumber(ctx.Mover()->kind), kind);
        EXPECT_EQ(ctx.Mover()->objectCount, 3 + line % 3);
        expected.insert(expected.end(), {{4, kind}, {5, 3 + line % 3}, {6, played % 4}});
        FinishExercise(ctx, played % 4);
        // Holds after the fifth exercise too, when no mover is left.
        EXPECT_TRUE(exerciseLoaded);
    }
    EXPECT_EQ(ctx.Mover(), nullptr);
    EXPECT_EQ(TakeAll(), std::vector<int>{cmGameOver});
    EXPECT_TRUE(
        std::is_permutation(lines.begin(), lines.begin() + 2, std::vector<int>{0, 1}.begin()));
    EXPECT_TRUE(
        std::is_permutation(lines.begin() + 2, lines.end(), std::vector<int>{2, 3, 4}.begin()));
    EXPECT_EQ(log.records, expected);
    LeaveAll(ctx);
}

TEST_F(Sequence, UnreadableLinesAreSkippedWithoutRecords) {
    WriteExercise(2, "buono");
    WriteExercise(3, "corto", 1); // one object: not playable
    WriteList(m_user / "liste" / "misto.lst", {"tipo2\\manca", "", "tipo3\\corto", "tipo9\\x",
                                               "tipo2\\..\\..\\buono", "tipo2\\buono"});
    UseActivityList("misto");
    TPelzoContext ctx(&log, nullptr, Services());
    EnterContext(ctx);
    ASSERT_NE(ctx.Mover(), nullptr);
    EXPECT_EQ(ctx.LineIndex(), 5);
    FinishExercise(ctx, 2);
    EXPECT_EQ(log.records, (std::vector<std::pair<int, int>>{{4, 1}, {5, 3}, {6, 2}}));
    EXPECT_EQ(TakeAll(), std::vector<int>{cmGameOver});
    LeaveAll(ctx);
}

TEST_F(Sequence, MissingListsAndAOneLineListWithoutItsExerciseEndAtOnce) {
    // A name that cannot name a list file is cleared in the profile; a
    // usable one is kept even when its file is missing.
    struct Case {
        const char* name;
        bool kept;
    };
    // The name "uno" has a list, but its one exercise is missing, so it ends just like a list that
    // is not there. Names with a folder separator or a leading dot are the ones cleared.
    for (const Case c : {Case{"assente", true}, Case{"../fuori", false}, Case{".nascosta", false},
                         Case{"sotto\\lista", false}, Case{"", false}, Case{"uno", true}}) {
        SCOPED_TRACE(c.name);
        WriteList(m_user / "liste" / "uno.lst", {"tipo1\\manca"});
        UseActivityList(c.name);
        TPelzoContext ctx(&log, nullptr, Services());
        EnterContext(ctx);
        EXPECT_EQ(ctx.Mover(), nullptr);
        EXPECT_FALSE(exerciseLoaded);
        // Exactly one command is expected in each round, so this also shows that the round before
        // left nothing in the queue.
        EXPECT_EQ(TakeAll(), std::vector<int>{cmGameOver});
        EXPECT_STREQ(currentProfile.activityList, c.kept ? c.name : "");
        LeaveAll(ctx);
    }
    EXPECT_TRUE(log.records.empty());
}

TEST_F(Sequence, AListOfNinetyThousandMissingExercisesEndsWithoutBuildingAMover) {
    // Short lines keep the list under the 1 MB a list may have.
    std::string text;
    // Each line is 9 bytes, so the list comes to 810,000 bytes.
    for (int i = 0; i < 90000; ++i) {
        text += "tipo1\\m\r\n";
    }
    WriteFile(m_user / "liste" / "lunga.lst", text);
    UseActivityList("lunga");
    int built = 0;
    TSequenceServices services = Services();
    services.makeMover = [&built](CarrierKind, TCarrierPictures&) -> std::unique_ptr<TMover> {
        ++built;
        return nullptr;
    };
    TPelzoContext ctx(&log, nullptr, services);
    EnterContext(ctx);
    EXPECT_EQ(ctx.List().Count(), 90000);
    EXPECT_EQ(ctx.Mover(), nullptr);
    // Zero shows that the exercise file is looked for before a mover is made; otherwise a long
    // list of missing files would build and drop a mover for each line.
    EXPECT_EQ(built, 0);
    EXPECT_EQ(ctx.Pictures().Unpacked(), 0);
    EXPECT_EQ(TakeAll(), std::vector<int>{cmGameOver});
    EXPECT_TRUE(log.records.empty());
    LeaveAll(ctx);
}

TEST_F(Sequence, EveryExerciseOfAGameBorrowsTheCarriersPicturesUnpackedForTheFirst) {
    for (int i = 0; i < 3; ++i) {
        WriteExercise(1, "e" + std::to_string(i));
    }
    WriteList(m_user / "liste" / "tre.lst", {"tipo1\\e0", "tipo1\\e1", "tipo1\\e2"});
    UseActivityList("tre");
    TSequenceServices services = Services();
    // The plain mover is replaced by the program's own, because the count of unpacked pictures is
    // what this test is about.
    services.makeMover = MakeMover;
    TPelzoContext ctx(&log, nullptr, services);
    EnterContext(ctx);
    ASSERT_NE(ctx.Mover(), nullptr);
    const int unpacked = ctx.Pictures().Unpacked();
    // The scenery, the helicopter's pictures (and the parachute's later).
    EXPECT_GE(unpacked, 2);
    FinishExercise(ctx, 0);
    FinishExercise(ctx, 1);
    ASSERT_NE(ctx.Mover(), nullptr);
    // The third exercise is now loaded and the count has not moved: the pictures belong to the
    // context and outlive the single mover.
    EXPECT_EQ(ctx.Pictures().Unpacked(), unpacked);
    LeaveAll(ctx);
}

TEST_F(Sequence, PicturesThatCannotBeDecodedArePlayedAsPlaceholders) {
    WriteFile(m_user / "img" / "rotto.png", "\x89PNG not really a picture");
    // The same broken picture is named with both kinds of slash, and the third does not exist. All
    // three must end as the 100 by 100 placeholder, so the exercise keeps its three objects.
    WriteFile(m_user / "tipo1" / "rotto.ese",
              "img/rotto.png\r\nimg\\rotto.png\r\nimg\\manca.png\r\n");
    WriteList(m_user / "liste" / "r.lst", {"tipo1\\rotto"});
    UseActivityList("r");
    TPelzoContext ctx(&log, nullptr, Services());
    EnterContext(ctx);
    ASSERT_NE(ctx.Mover(), nullptr);
    for (int i = 0; i < 3; ++i) {
        const TObjToMove* o = ctx.Mover()->Object(i);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Width(), 100);
        EXPECT_EQ(o->Height(), 100);
    }
    ctx.Idle(); // drawn without a fault
    LeaveAll(ctx);
}

TEST_F(Sequence, PipesFoldersAndStrayBytesInListsAndExercisesNeverHoldTheGame) {
    // A named pipe as exercise or picture used to hold the game in fopen,
    // waiting for a writer.
    std::filesystem::create_directories(m_user / "tipo1" / "cartella.ese");
    std::filesystem::create_directories(m_user / "img" / "cartella.png");
    ASSERT_EQ(::mkfifo((m_user / "tubo.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((m_user / "tipo1" / "tubo.ese").c_str(), 0600), 0);
    // This exercise is itself readable, but its pictures are a pipe, a folder and a device that
    // can be read without end. It must be played with placeholders for all three.
    WriteFile(m_user / "tipo1" / "buono.ese", "tubo.png\r\nimg\\cartella.png\r\n/dev/zero\r\n");
    // The length is given because the text starts with a zero byte, which would otherwise end the
    // string at once.
    WriteFile(m_user / "tipo1" / "byte.ese", std::string("\0\x01\xFF\r\n\x80\x81\n\xFE\0z", 12));
    WriteList(m_user / "liste" / "strana.lst", {"\xEF\xBB\xBFtipo1\\buono", "tipo1\\tubo",
                                                "tipo1\\cartella", "tipo1\\byte", "tipo1\\buono"});
    UseActivityList("strana");
    TPelzoContext ctx(&log, nullptr, Services());
    EnterContext(ctx);
    std::vector<int> lines;
    while (ctx.Mover() != nullptr) {
        lines.push_back(ctx.LineIndex());
        for (int i = 0; i < ctx.Mover()->objectCount; ++i) {
            const TObjToMove* o = ctx.Mover()->Object(i);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->Width(), 100); // the "?" placeholder
        }
        FinishExercise(ctx, 0);
    }
    // Sorted because the order of play is random; the check is about which lines were played.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<int>{3, 4}));
    EXPECT_EQ(TakeAll(), std::vector<int>{cmGameOver});
    LeaveAll(ctx);
}

TEST_F(Sequence, CarriersModePlaysTheTickedCarriersListsWithTheirMusic) {
    WriteExercise(1, "mela");
    WriteExercise(1, "pera");
    WriteExercise(4, "sole");
    WriteExercise(3, "casa");
    WriteList(m_user / "predefinite" / "elicottero.lst", {"tipo1\\mela", "tipo1\\pera"});
    WriteList(m_user / "predefinite" / "magnete.lst", {"tipo4\\sole"});
    WriteList(m_user / "predefinite" / "ascensore.lst", {"tipo3\\casa"});
    // Clears whatever the profile had ticked, so that just the four carriers set below take part.
    // The elevator has a list but no tick, and its exercise must not appear.
    std::fill(std::begin(currentProfile.carriers), std::end(currentProfile.carriers), 0);
    currentProfile.carriers[0] = 1;
    currentProfile.carriers[1] = 1; // ticked, but its list is empty
    currentProfile.carriers[3] = 1;
    currentProfile.carriers[5] = 1; // ticked, but its list is missing
    WriteList(m_user / "predefinite" / "ufo.lst", {});
    TPelzoContext ctx(&log, nullptr, Services({0, 1, 3, 5}));
    EnterContext(ctx);
    std::vector<int> kinds;
    // The limit of 10 ends the loop even if the sequence never would; the comparison below then
    // fails instead of the test hanging.
    while (ctx.Mover() != nullptr && kinds.size() < 10) {
        kinds.push_back(KindNumber(ctx.Mover()->kind));
        FinishExercise(ctx, 0);
    }
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 3}));
    // Carriers without lines leave the music alone.
    EXPECT_EQ(music, (std::vector<std::string>{"music\\pelzo1.xm", "play", "halt",
                                               "music\\pelzo4.xm", "play"}));
    EXPECT_EQ(TakeAll(), std::vector<int>{cmGameOver});
    LeaveAll(ctx);
}

TEST_F(Sequence, EveryCarrierTickedPlaysTheShippedListsOneCarrierAfterAnotherWithItsMusic) {
    const std::optional<std::string> dir = test::BuiltProgramDir();
    if (!dir) {
        GTEST_SKIP() << "no built program folder";
    }
    SetEnv("PELZO_PROGRAM_DIR", dir->c_str());
    std::fill(std::begin(currentProfile.carriers), std::end(currentProfile.carriers), 1);
    TSequenceServices services = Services();
    // The program's own movers, from the carrier table, heard through a
    // silent sound.
    services.makeMover = [this](CarrierKind kind, TCarrierPictures& pictures) {
        std::unique_ptr<TMover> mover = MakeMover(kind, pictures);
        // MakeMover may give null for a carrier without a mover, and that null must reach the
        // context so that it skips the carrier.
        if (mover) {
            mover->SetSoundOutput(sound);
        }
        return mover;
    };
    TPelzoContext ctx(&log, nullptr, services);
    EnterContext(ctx);
    std::vector<int> kinds;
    while (ctx.Mover() != nullptr && kinds.size() < 40) {
        kinds.push_back(KindNumber(ctx.Mover()->kind));
        FinishExercise(ctx, 0);
    }
    // Each carrier's whole list before the next carrier's; the carriers
    // that are not part of the program yet are skipped.
    std::vector<int> order;
    // Runs of the same kind shrink to one entry, so 0, 0, 3 becomes 0, 3. A carrier that came back
    // after another one would be listed twice and fail the comparison.
    for (const int k : kinds) {
        if (order.empty() || order.back() != k) {
            order.push_back(k);
        }
    }
    std::vector<int> inProgram;
    std::vector<std::string> expectedTunes;
    for (int k = 0; k < kCarrierKinds; ++k) {
        // The expected carriers and tunes come from the carrier table, so a carrier added there is
        // expected here without changing the test.
        const TCarrierEntry& entry = CarrierEntry(static_cast<CarrierKind>(k));
        if (entry.makeMover != nullptr) {
            inProgram.push_back(k);
            expectedTunes.push_back("music\\pelzo" + std::to_string(entry.musicNumber) + ".xm");
        }
    }
    EXPECT_EQ(order, inProgram);
    std::vector<std::string> tunes;
    std::copy_if(music.begin(), music.end(), std::back_inserter(tunes),
                 [](const std::string& m) { return m.ends_with(".xm"); });
    // The min keeps resize from padding: with fewer tunes than expected the lengths still differ
    // and the check fails.
    tunes.resize(std::min(tunes.size(), expectedTunes.size()));
    EXPECT_EQ(tunes, expectedTunes);
    EXPECT_EQ(TakeAll(), std::vector<int>{cmGameOver});
    LeaveAll(ctx);
}

TEST_F(Sequence, CarrierWithoutAMoverIsSkippedLikeUnreadableExercises) {
    WriteExercise(1, "mela");
    WriteExercise(2, "ufo");
    WriteList(m_user / "predefinite" / "elicottero.lst", {"tipo1\\mela"});
    WriteList(m_user / "predefinite" / "ufo.lst", {"tipo2\\ufo"});
    // Only kind 1 gets a mover, so the helicopter's exercise is skipped although its file can be
    // read.
    TPelzoContext ctx(&log, nullptr, Services({1}));
    EnterContext(ctx);
    ASSERT_NE(ctx.Mover(), nullptr);
    EXPECT_EQ(ctx.Mover()->kind, CarrierKind::Ufo);
    LeaveAll(ctx);
}

TEST_F(Sequence, LeavingWritesTheInterruptedExercisesErrorsUnlessTheChildConfirmedLeaving) {
    WriteExercise(1, "mela");
    WriteList(m_user / "liste" / "l.lst", {"tipo1\\mela"});
    UseActivityList("l");
    for (const std::uint8_t confirmed : {0, 1}) {
        SCOPED_TRACE(confirmed);
        log.records.clear();
        music.clear();
        // The context gets the address of the flag, so the flag must outlive it; the loop variable
        // does, as the context ends with each round.
        TPelzoContext ctx(&log, &confirmed, Services());
        EnterContext(ctx);
        ASSERT_NE(ctx.Mover(), nullptr);
        ctx.Mover()->errors = 1;
        LeaveAll(ctx);
        EXPECT_EQ(ctx.Mover(), nullptr);
        // The kind and the object count are logged in both rounds; the flag decides only about the
        // errors record.
        std::vector<std::pair<int, int>> expected{{4, 0}, {5, 3}};
        if (confirmed == 0) {
            expected.emplace_back(6, 1);
        }
        EXPECT_EQ(log.records, expected);
        EXPECT_EQ(music.back(), "free");
    }
}

TEST_F(Sequence, DemonstrationRunsBeforeEveryExerciseAndHoldsTheMover) {
    WriteExercise(1, "a");
    WriteExercise(1, "b");
    WriteList(m_user / "liste" / "d.lst", {"tipo1\\a", "tipo1\\b"});
    UseActivityList("d");
    currentProfile.demonstration = 1;
    std::vector<std::pair<int, int>> demos;
    TSequenceServices services = Services();
    services.makeDemo = [&demos](CarrierKind kind, int objects) -> std::unique_ptr<TContext> {
        demos.emplace_back(KindNumber(kind), objects);
        return std::make_unique<TDemo>();
    };
    TPelzoContext ctx(&log, nullptr, services);
    EnterContext(ctx);
    // The film comes between loading the exercise and playing it: the mover's kind and object
    // count are already known when makeDemo is called.
    ASSERT_NE(ctx.Inner(), nullptr);
    TEvent right;
    right.keyState = ksPressed;
    right.sym = 275;
    ctx.HandleEvent(right);
    EXPECT_EQ(PendingCommands(), 0u); // the mover did not see the key
    // With the inner context gone, the very same event reaches the mover, marks the exercise as
    // started and posts cmNext.
    SetInner(ctx, nullptr);           // the film ends
    ctx.HandleEvent(right);
    EXPECT_TRUE(exerciseStarted);
    EXPECT_EQ(TakeAll(), std::vector<int>{cmNext});
    FinishExercise(ctx, 0);
    EXPECT_NE(ctx.Inner(), nullptr);
    EXPECT_EQ(demos, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));
    LeaveAll(ctx);
}

} // namespace
} // namespace pelzo
