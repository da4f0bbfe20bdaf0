// The demonstration film, driven through the real main loop on a fake clock:
// each turn lets a little more than one film tick pass.

#include "game/demo/TPelzDemoContext.h"

#include "base/Random.h"
#include "base/TArchiveWriter.h"
#include "base/TJoinFile.h"
#include "core/MainLoop.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "game/demo/TObjDemo.h"
#include "game/session/TPelzoContext.h"
#include "users/CurrentProfile.h"

#include "FrameFolders.h"
#include "GameFolders.h"
#include "LoopHarness.h"
#include "RecordingSound.h"
#include "TestPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace pelzo {
namespace {

using Phase = TPelzDemoContext::Phase;

// The root the film hangs under. It can press a switch channel in the record
// before the film sees it, and counts the records it gets once the film is
// gone.
class THolder final : public TContext {
public:
    void HandleEvent(TEvent& event) override {
        if (pressChannel >= 0) {
            event.SetChannel(pressChannel, 0);
            pressChannel = -1;
        }
        if (Inner() == nullptr) {
            ++eventsWithoutFilm;
        }
    }
    int pressChannel = -1;
    int eventsWithoutFilm = 0;
};

using test::Bmp;

struct Picture {
    int w;
    int h;
    Uint8 r, g, b;
};

class Demo : public test::GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        SeedRandom(7);
        EnterContext(root);
    }
    void TearDown() override {
        SetInner(root, nullptr);
        SetMainArchive(nullptr);
        GameFolders::TearDown();
    }

    // An archive holding the pictures of one type, entries 0, 1, ... (the
    // type is the last one, so entries past them are missing).
    void UseArchive(int type, const std::vector<Picture>& pictures) {
        TArchiveWriter writer;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const Picture& p = pictures[i];
            writer.Add(static_cast<std::uint16_t>(type), static_cast<std::uint16_t>(i),
                       "p" + std::to_string(i), Bmp(p.w, p.h, p.r, p.g, p.b));
        }
        WriteFile(m_shipped / "resource.bin", *writer.Build());
        archive = TJoinFile::Load("resource.bin");
        ASSERT_NE(archive, nullptr);
        SetMainArchive(archive.get());
    }

    TPelzDemoContext& Start(int kind, int objects) {
        auto demo = TPelzDemoContext::Create(static_cast<CarrierKind>(kind), objects, sound);
        EXPECT_NE(demo, nullptr);
        film = demo.get();
        SetInner(root, std::move(demo));
        return *film;
    }
    [[nodiscard]] bool Running() const { return root.Inner() != nullptr; }
    // One loop turn after more than a film tick has passed.
    void Tick() {
        harness.Clock().Advance(TPelzDemoContext::kTickMs + 1);
        ASSERT_TRUE(MainLoopTurn(root, record));
    }
    void Ticks(int n) {
        for (int i = 0; i < n && Running(); ++i) {
            Tick();
        }
    }
    // The tick on which the film ended by itself, or -1.
    int TicksToEnd(int max) {
        for (int t = 1; t <= max; ++t) {
            Tick();
            if (!Running()) {
                return t;
            }
        }
        return -1;
    }
    [[nodiscard]] std::uint32_t Colour(int c) const { return screen->MapColour(c); }

    test::LoopHarness harness;
    THolder root;
    TEvent record;
    test::TRecordingSound sound;
    std::unique_ptr<TJoinFile> archive;
    // Valid only while Running().
    TPelzDemoContext* film = nullptr;
};

TEST_F(Demo, CountsAndKinds) {
    struct Case {
        int kind;
        int objects;
        int count;
    };
    const Case cases[] = {{0, 4, 4}, {1, 6, 6}, {2, 9, 6}, {4, 1, 2}, {4, 0, 2},
                          {3, 6, 3}, {3, 2, 3}, {5, 6, 4}, {5, 3, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(Start(c.kind, c.objects).Count(), c.count) << c.kind << " " << c.objects;
    }
    // Every carrier has a film.
    for (int kind = 0; kind < kCarrierKinds; ++kind) {
        EXPECT_NE(MakeDemo(static_cast<CarrierKind>(kind), 3), nullptr) << kind;
    }
    // The game shows it before its exercises.
    EXPECT_TRUE(ProgramSequenceServices().makeDemo);
}

// Opening pause of 20 ticks, 21 ticks per object, closing pause of 20 ticks
// and the tick that ends the film.
TEST_F(Demo, EveryBoxAndPictureFilmEndsByItselfOnTime) {
    struct Case {
        int kind;
        int objects;
    };
    const Case cases[] = {{0, 3}, {0, 6}, {1, 2}, {1, 5}, {2, 4}, {2, 6}, {3, 6}, {4, 3}, {4, 6}};
    for (const Case& c : cases) {
        sound.feedback.clear();
        TPelzDemoContext& demo = Start(c.kind, c.objects);
        const int n = demo.Count();
        EXPECT_EQ(demo.CurrentPhase(), Phase::Opening);
        EXPECT_EQ(sound.feedback, (std::vector<std::pair<int, int>>{{7, 0}}));
        EXPECT_EQ(TicksToEnd(500), 20 + 21 * n + 21) << c.kind << " " << n;
        EXPECT_EQ(sound.feedback.size(), 1U);
    }
}

TEST_F(Demo, ATickNeedsMoreThan25Milliseconds) {
    TPelzDemoContext& demo = Start(1, 3);
    harness.Clock().Advance(TPelzDemoContext::kTickMs);
    ASSERT_TRUE(MainLoopTurn(root, record)); // the turn's own sleep comes after
    EXPECT_EQ(demo.Counter(), 20);
    ASSERT_TRUE(MainLoopTurn(root, record));
    EXPECT_EQ(demo.Counter(), 19);
    // A paused program clock stops the film.
    PauseClock();
    harness.Clock().Advance(1000);
    ASSERT_TRUE(MainLoopTurn(root, record));
    EXPECT_EQ(demo.Counter(), 19);
    ResumeClock();
}

TEST_F(Demo, ObjectsMoveOneAfterTheOtherInRankOrder) {
    TPelzDemoContext& demo = Start(1, 3);
    const TObjDemo& first = *demo.Object(0);
    const TObjDemo& second = *demo.Object(1);
    const int startX = first.X();
    const int startY = first.Y();
    Ticks(19);
    EXPECT_EQ(demo.CurrentPhase(), Phase::Opening);
    Tick();
    EXPECT_EQ(demo.CurrentPhase(), Phase::Moving);
    Ticks(10);
    EXPECT_EQ(first.StepCount(), 10);
    EXPECT_EQ(second.StepCount(), 0);
    // Half way, in 1/256 pixel steps truncated toward zero.
    EXPECT_NEAR(first.X(), (startX + first.EndX()) / 2, 1);
    EXPECT_NEAR(first.Y(), (startY + first.EndY()) / 2, 1);
    Ticks(11);
    EXPECT_EQ(first.X(), first.EndX());
    EXPECT_EQ(first.Y(), first.EndY());
    EXPECT_EQ(demo.Film().currentOrder, 1);
    EXPECT_EQ(second.StepCount(), 0);
    Tick();
    EXPECT_EQ(second.StepCount(), 1);
    EXPECT_EQ(demo.Object(2)->StepCount(), 0);
    // The moving box is drawn on the grey screen: yellow with a black edge.
    EXPECT_EQ(screen->ReadPixel(second.X() + 50, second.Y() + 50), Colour(4));
    EXPECT_EQ(screen->ReadPixel(second.X(), second.Y() + 50), Colour(0));
    EXPECT_EQ(screen->ReadPixel(2, 2), Colour(2));
}

// Three boxes on the 800 x 600 screen, worked out by hand: where each rank
// ends, its size, the row it starts on, and the columns or rows its start
// may take (the shuffle decides which).
TEST_F(Demo, EachBoxFilmLaysItsObjectsOut) {
    struct Rank {
        int w, h, endX, endY, startY;
    };
    struct Case {
        const char* name;
        int kind;
        std::vector<Rank> ranks;
        std::set<int> startColumns; // x for the rows, y for the elevator
    };
    const Case cases[] = {
        // Sides 50 + 75 i; rows 250 and 550 (maxH 200), columns from 172.
        {"helicopter",
         0,
         {{50, 50, 172, 500, 200}, {125, 125, 262, 425, 125}, {200, 200, 427, 350, 50}},
         {}},
        // 100 wide, 100 + 50 i high, from 300 - h down to 480 - h; columns
        // 210, 350, 490, one pixel inside when starting and outside at the end.
        {"ufo",
         1,
         {{100, 100, 209, 380, 200}, {100, 150, 349, 330, 150}, {100, 200, 489, 280, 100}},
         {211, 351, 491}},
        // 100 high, 125 + 112 i wide, from x 25 to 425; rows from 110 every 140.
        {"elevator",
         2,
         {{125, 100, 425, 109, -1}, {237, 100, 425, 249, -1}, {349, 100, 425, 389, -1}},
         {111, 251, 391}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPelzDemoContext& demo = Start(c.kind, 3);
        std::set<int> starts;
        for (int i = 0; i < 3; ++i) {
            const Rank& r = c.ranks[static_cast<std::size_t>(i)];
            const TObjDemo& o = *demo.Object(i);
            EXPECT_EQ(o.Width(), r.w) << i;
            EXPECT_EQ(o.Height(), r.h) << i;
            EXPECT_EQ(o.EndX(), r.endX) << i;
            EXPECT_EQ(o.EndY(), r.endY) << i;
            if (c.kind == 2) {
                EXPECT_EQ(o.X(), 25) << i;
                starts.insert(o.Y());
            } else {
                EXPECT_EQ(o.Y(), r.startY) << i;
                starts.insert(o.X());
            }
        }
        if (!c.startColumns.empty()) {
            EXPECT_EQ(starts, c.startColumns);
        }
    }
}

TEST_F(Demo, NoObjectStartsInTheSlotOfItsOwnRank) {
    for (int n = 2; n <= 6; ++n) {
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            TPelzDemoContext& demo = Start(1, n);
            // UFO boxes are all 100 wide: slot k starts at shuffledX[k], and
            // an object starts one pixel right of its slot's column.
            std::set<int> slots;
            for (int i = 0; i < n; ++i) {
                int slot = -1;
                for (int k = 0; k < n; ++k) {
                    if (demo.Film().shuffledX[static_cast<std::size_t>(k)] + 1 ==
                        demo.Object(i)->X()) {
                        slot = k;
                    }
                }
                EXPECT_NE(slot, -1);
                EXPECT_NE(slot, i) << "n " << n << " seed " << seed;
                slots.insert(slot);
            }
            EXPECT_EQ(static_cast<int>(slots.size()), n);
        }
    }
}

TEST_F(Demo, SpaceOrAChildsSwitchEndsTheFilmAtOnceInEveryPhase) {
    enum class Act { Space, OtherKey, Return, Click, Channel0, Channel1, Channel2 };
    struct Case {
        const char* name;
        Act act;
        int device; // 0 none, 1 one switch with scanning, 2 two switches
        bool ends;
    };
    const Case cases[] = {
        {"space", Act::Space, 0, true},
        {"letter", Act::OtherKey, 0, false},
        {"return", Act::Return, 0, false},
        {"click", Act::Click, 0, false},
        {"switch 0", Act::Channel0, 1, true},
        {"switch 1 of two", Act::Channel1, 2, true},
        {"switch 1 without device settings", Act::Channel1, 0, true},
        {"scanning tick", Act::Channel1, 1, false},
        {"direction channel", Act::Channel2, 2, false},
    };
    for (const Case& c : cases) {
        currentProfile.deviceSettings.enabled = c.device != 0 ? 1 : 0;
        currentProfile.deviceSettings.scanMode = c.device == 2 ? 2 : 1;
        // Opening, moving, closing.
        for (const int at : {3, 40, 20 + 21 * 3 + 5}) {
            TPelzDemoContext& demo = Start(1, 3);
            Ticks(at);
            ASSERT_TRUE(Running());
            const Phase phase = demo.CurrentPhase();
            switch (c.act) {
            case Act::Space:
                test::LoopHarness::Key(true, SDLK_SPACE);
                break;
            case Act::OtherKey:
                test::LoopHarness::Key(true, SDLK_a);
                break;
            case Act::Return:
                test::LoopHarness::Key(true, SDLK_RETURN);
                break;
            case Act::Click:
                test::LoopHarness::Button(true, SDL_BUTTON_LEFT, 400, 300);
                break;
            case Act::Channel0:
                root.pressChannel = 0;
                break;
            case Act::Channel1:
                root.pressChannel = 1;
                break;
            case Act::Channel2:
                root.pressChannel = 2;
                break;
            }
            Tick();
            EXPECT_EQ(Running(), !c.ends) << c.name << " in phase " << static_cast<int>(phase);
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
    }
}

TEST_F(Demo, TheFilmEndsOnceWhenSpaceComesWithItsLastTick) {
    Start(0, 3);
    Ticks(20 + 21 * 3 + 20);
    ASSERT_TRUE(Running());
    test::LoopHarness::Key(true, SDLK_SPACE);
    Tick();
    EXPECT_FALSE(Running());
    EXPECT_EQ(root.eventsWithoutFilm, 0);
    Tick();
    EXPECT_EQ(root.eventsWithoutFilm, 1);
}

TEST_F(Demo, AFilmOutsideAChainStopsTicking) {
    auto demo = TPelzDemoContext::Create(CarrierKind::Elevator, 3, sound);
    EnterContext(*demo);
    TEvent event;
    for (int i = 0; i < 200 && !demo->Finished(); ++i) {
        harness.Clock().Advance(26);
        demo->HandleEvent(event);
    }
    ASSERT_TRUE(demo->Finished());
    const int counter = demo->Counter();
    harness.Clock().Advance(26);
    event.keyState = ksPressed;
    event.key = event.sym = 32;
    demo->HandleEvent(event);
    EXPECT_EQ(demo->Counter(), counter);
    demo->Leave();
}

TEST_F(Demo, TheWizardFramesTheChosenAndGathersThemInACircle) {
    TPelzDemoContext& demo = Start(5, 6);
    ASSERT_EQ(demo.Count(), 4);
    // Without pictures every object is a 100 x 100 box, so each slot keeps
    // its column and nothing moves before the circle.
    const int x0 = demo.Object(0)->X();
    const int y0 = demo.Object(0)->Y();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(demo.Object(i)->X(), demo.Object(i)->EndX());
        EXPECT_EQ(demo.Object(i)->Width(), 100);
    }
    Ticks(20 + 21 * 4);
    EXPECT_EQ(demo.CurrentPhase(), Phase::Closing);
    int circleTicks = 0;
    while (Running() && !demo.Film().circleDone && circleTicks < 100) {
        Tick();
        ++circleTicks;
    }
    ASSERT_TRUE(demo.Film().circleDone);
    const TDemoFilm& f = demo.Film();
    for (int p = 1; p < 4; ++p) {
        const TObjDemo& o = *demo.Object(p);
        EXPECT_EQ(o.X(), f.circleX[static_cast<std::size_t>(p)]);
        EXPECT_EQ(o.Y(), f.circleY[static_cast<std::size_t>(p)]);
        EXPECT_EQ(screen->ReadPixel(o.X() - 5, o.Y() - 5), Colour(4)) << p;
    }
    // Radius 125 around the middle, from 15 degrees on in thirds.
    EXPECT_EQ(f.circleX[1], 400 + 88);
    EXPECT_EQ(f.circleY[1], 300 - 88);
    EXPECT_EQ(f.circleX[3], 400 + 32);
    EXPECT_EQ(f.circleY[3], 300 + 121);
    // The odd one stays where it was, with no frame.
    EXPECT_EQ(demo.Object(0)->X(), x0);
    EXPECT_EQ(demo.Object(0)->Y(), y0);
    EXPECT_TRUE(f.chosen[0]);
    EXPECT_EQ(screen->ReadPixel(x0 - 5, y0 - 5), Colour(2));
    EXPECT_EQ(TicksToEnd(100), 31);
}

TEST_F(Demo, AWizardFilmWithUnequalPicturesStillEndsByItself) {
    UseArchive(
        32,
        {{60, 60, 200, 0, 0}, {80, 80, 0, 200, 0}, {100, 100, 0, 0, 200}, {120, 120, 200, 0, 200}});
    TPelzDemoContext& demo = Start(5, 4);
    // The odd one's picture never stands in its own slot, so the slot of
    // rank 1 has different columns in the two rows.
    EXPECT_FALSE(demo.Film().SameColumn(1));
    EXPECT_GT(TicksToEnd(1000), 0);
}

TEST_F(Demo, MissingPicturesBecomeBoxesOfTheFilmsSize) {
    UseArchive(30, {{60, 40, 200, 0, 0}});
    TPelzDemoContext& demo = Start(3, 5);
    ASSERT_NE(demo.Picture(0), nullptr);
    EXPECT_EQ(demo.Picture(1), nullptr);
    EXPECT_EQ(demo.Picture(2), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(demo.Object(i)->Width(), 60) << i;
        EXPECT_EQ(demo.Object(i)->Height(), 40) << i;
    }
    const TObjDemo& box = *demo.Object(1);
    EXPECT_EQ(box.Shape(), nullptr);
    EXPECT_EQ(screen->ReadPixel(box.X() + 30, box.Y() + 20), Colour(4));
    const TObjDemo& picture = *demo.Object(0);
    EXPECT_EQ(screen->ReadPixel(picture.X() + 30, picture.Y() + 20), screen->RgbToPixel(200, 0, 0));
    EXPECT_EQ(TicksToEnd(500), 20 + 21 * 3 + 21);
}

TEST_F(Demo, TheLittleManCarriesPicturesToTheirPlaces) {
    // Six carried pictures and the place of the first one only.
    std::vector<Picture> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back({50 + 10 * i, 60, 0, 100, static_cast<Uint8>(40 * i)});
    }
    pictures.push_back({50, 30, 250, 150, 0});
    UseArchive(31, pictures);
    TPelzDemoContext& demo = Start(4, 3);
    EXPECT_EQ(demo.Picture(7), nullptr);
    const int placeX = demo.Film().sortedX[0];
    EXPECT_EQ(screen->ReadPixel(placeX + 25, 540 - 15), screen->RgbToPixel(250, 150, 0));
    // The bottom-left pixel is transparent.
    const TObjDemo& first = *demo.Object(0);
    EXPECT_EQ(first.Y(), 65);
    EXPECT_EQ(first.Width(), 50);
    EXPECT_EQ(screen->ReadPixel(first.X(), first.Y() + 59), Colour(2));
    EXPECT_EQ(screen->ReadPixel(first.X() + 1, first.Y() + 59), screen->RgbToPixel(0, 100, 0));
    EXPECT_EQ(first.EndX(), placeX);
    EXPECT_EQ(first.EndY(), 333);
    EXPECT_EQ(TicksToEnd(500), 20 + 21 * 3 + 21);
    // The last frame stays: the place is still drawn under the objects.
    EXPECT_EQ(screen->ReadPixel(placeX + 25, 540 - 15), screen->RgbToPixel(250, 150, 0));
}

TEST_F(Demo, WithoutAnyArchiveEveryFilmStillPlays) {
    for (int kind = 3; kind <= 5; ++kind) {
        TPelzDemoContext& demo = Start(kind, 6);
        EXPECT_EQ(demo.Object(0)->Shape(), nullptr);
        EXPECT_EQ(demo.Object(0)->Colour(), kind == 4 ? 15 : 4);
        EXPECT_GT(TicksToEnd(1000), 0) << kind;
    }
}

// Frames of every film with the shipped pictures, skipped when the program
// folder has not been built. The PNG files go to PELZO_FRAMES_DIR when it is
// set (to look at them), else into the test's temporary folder.
TEST_F(Demo, ShippedPicturesFitTheFilms) {
    const std::optional<std::string> dir = test::BuiltProgramDir();
    if (!dir) {
        GTEST_SKIP() << "no built program folder";
    }
    SetEnv("PELZO_PROGRAM_DIR", dir->c_str());
    archive = TJoinFile::Load("resource.bin");
    ASSERT_TRUE(archive);
    SetMainArchive(archive.get());
    const std::filesystem::path frames = test::FramesDir(m_root / "frames");

    for (int kind = 0; kind < 6; ++kind) {
        TPelzDemoContext& demo = Start(kind, 6);
        if (kind >= 3) {
            for (int i = 0; i < demo.Count(); ++i) {
                EXPECT_NE(demo.Picture(i), nullptr) << kind << " " << i;
            }
        }
        // Mid-way through the second object's move.
        Ticks(20 + 21 + 12);
        const std::string name = "demo-" + std::to_string(kind);
        EXPECT_TRUE(screen->SavePng((frames / (name + "-moving.png")).string()));
        while (Running() && demo.CurrentPhase() != Phase::Closing) {
            Tick();
        }
        ASSERT_TRUE(Running());
        // Every picture ends on the screen.
        for (int i = 0; kind >= 3 && i < demo.Count(); ++i) {
            const TObjDemo& o = *demo.Object(i);
            EXPECT_GE(o.X(), 0) << kind << " " << i;
            EXPECT_GE(o.Y(), 0) << kind << " " << i;
            EXPECT_LE(o.X() + o.Width(), 800) << kind << " " << i;
            EXPECT_LE(o.Y() + o.Height(), 600) << kind << " " << i;
        }
        if (kind == 5) {
            // The shipped wizard pictures share one width: all reach the circle.
            for (int t = 0; t < 200 && Running() && !demo.Film().circleDone; ++t) {
                Tick();
            }
            EXPECT_TRUE(demo.Film().circleDone);
        } else {
            Ticks(10);
        }
        EXPECT_TRUE(screen->SavePng((frames / (name + "-closing.png")).string()));
        EXPECT_GT(TicksToEnd(200), 0) << kind;
    }
}

} // namespace
} // namespace pelzo
