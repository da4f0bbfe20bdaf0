/*
 * Checks that actors save the screen under their picture, draw over it and put it back, by reading
 * pixels and the screen's dirty rectangle. Each test starts from a flushed screen with one
 * odd-coloured pixel at (12, 12), which must return after a restore. Actors reach the screen
 * through the active-screen scope, not through an argument. They get the picture as a raw pointer,
 * so the fixture keeps it alive while they use it.
 */
#include "game/actors/TActor.h"
#include "game/actors/TActorList.h"
#include "game/actors/TMainActor.h"

#include "graphics/TScreen.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

constexpr std::uint32_t kBackground = 0x1111;
constexpr std::uint32_t kPicture = 0xFFFF;

class Actors : public testing::Test {
protected:
    void SetUp() override {
        screen = TScreen::Create();
        ASSERT_TRUE(screen);
        scope = std::make_unique<ActiveScreenScope>(*screen);
        screen->Clear(kBackground);
        // A recognisable backdrop: one pixel that must come back after a restore.
        screen->FillArea(Rect{12, 12, 12, 12}, 0x2222);
        // Flushing empties the dirty rectangle, so whatever a test finds dirty later comes from
        // its actors and not from this setup.
        screen->Flush();
        picture = screen->NewSurface(31, 20);
        ASSERT_TRUE(picture);
        SDL_FillRect(picture.get(), nullptr, kPicture);
    }
    void TearDown() override { scope.reset(); }

    std::unique_ptr<TScreen> screen;
    std::unique_ptr<ActiveScreenScope> scope;
    SurfacePtr picture;
};

TEST_F(Actors, WithoutShapeOrSavedBackgroundNothingIsDrawn) {
    TActor actor(10, 10);
    actor.Draw();
    actor.RestoreBackground();
    actor.SaveBackground();
    EXPECT_EQ(actor.Background(), nullptr);
    EXPECT_FALSE(screen->IsDirty());
}

TEST_F(Actors, ShowDrawsOverASavedBackgroundThatRestoreBringsBack) {
    TActor actor(10, 10, picture.get());
    actor.Show();
    EXPECT_EQ(screen->ReadPixel(12, 12), kPicture);
    // Rectangles include their last column and row: 31 x 20 at (10, 10) ends at 10 + 31 - 1 = 40
    // and 10 + 20 - 1 = 29.
    EXPECT_EQ(screen->Dirty(), (Rect{10, 10, 40, 29}));
    ASSERT_NE(actor.Background(), nullptr);

    // The restore has to use the position stored with the copy; using the current x of 110 would
    // leave the picture standing at 10.
    actor.MoveBy(100, 0);
    actor.RestoreBackground();
    EXPECT_EQ(screen->ReadPixel(12, 12), 0x2222u);
    EXPECT_EQ(screen->ReadPixel(40, 29), kBackground);
    EXPECT_NE(actor.Background(), nullptr) << "the copy stays for further restores";
    EXPECT_EQ(actor.X(), 110);
}

TEST_F(Actors, ActorWhollyOffScreenSavesNothing) {
    TActor actor(-100, 10, picture.get());
    actor.SaveBackground();
    EXPECT_EQ(actor.Background(), nullptr);
    actor.RestoreBackground();
    actor.Draw();
    EXPECT_FALSE(screen->IsDirty());
}

TEST_F(Actors, ActorPartlyOffTheLeftEdgeSavesAndRestoresTheVisiblePart) {
    TActor actor(-10, 5, picture.get());
    actor.SaveBackground();
    ASSERT_NE(actor.Background(), nullptr);
    EXPECT_EQ(actor.SavedX(), 0);
    EXPECT_EQ(actor.SavedY(), 5);
    // The picture covers columns -10 to 20, of which 0 to 20 are on screen: 21 columns, so x = 21
    // is the first one left untouched.
    EXPECT_EQ(actor.Background()->w, 21);
    EXPECT_EQ(actor.Background()->h, 20);

    actor.Draw();
    EXPECT_EQ(screen->ReadPixel(12, 12), kPicture);
    EXPECT_EQ(screen->ReadPixel(21, 12), kBackground);
    screen->Flush();
    actor.RestoreBackground();
    EXPECT_EQ(screen->ReadPixel(12, 12), 0x2222u);
    EXPECT_EQ(screen->ReadPixel(0, 5), kBackground);
    EXPECT_EQ(screen->Dirty(), (Rect{0, 5, 20, 24}));
}

TEST_F(Actors, SavingAgainReplacesTheOldCopy) {
    TActor actor(10, 10, picture.get());
    actor.SaveBackground();
    actor.SetShape(nullptr);
    actor.SaveBackground();
    EXPECT_NE(actor.Background(), nullptr) << "without a picture the old copy stays";
    actor.SetShape(picture.get());
    actor.MoveTo(900, 10);
    actor.SaveBackground();
    EXPECT_EQ(actor.Background(), nullptr) << "off screen: the old copy is released";
}

TEST_F(Actors, MainActorCentresWithTruncatedHalves) {
    TMainActor actor;
    EXPECT_EQ(actor.CentreX(), 0);
    actor.SetCentreX(100);
    EXPECT_EQ(actor.X(), 100) << "no picture";
    actor.SetShape(picture.get()); // 31 x 20
    actor.SetCentreX(100);
    actor.SetCentreY(50);
    // Half of 31 is cut to 15 and half of 20 is 10, giving 100 - 15 = 85 and 50 - 10 = 40. Reading
    // the centre adds the same halves back, so the round trip is exact, also for -7.
    EXPECT_EQ(actor.X(), 85);
    EXPECT_EQ(actor.Y(), 40);
    EXPECT_EQ(actor.CentreX(), 100);
    EXPECT_EQ(actor.CentreY(), 50);
    actor.SetCentreX(-7);
    EXPECT_EQ(actor.CentreX(), -7);
}

// Counts its living instances in the caller's variable, which must outlive every actor that refers
// to it.
class CountingActor final : public TActor {
public:
    CountingActor(int x, int y, SDL_Surface* shape, int& alive)
        : TActor(x, y, shape), m_alive(alive) {
        ++m_alive;
    }
    ~CountingActor() override { --m_alive; }

private:
    int& m_alive;
};

TEST_F(Actors, ListSavesAllBeforeDrawingAndOwnsItsActors) {
    int alive = 0;
    {
        TActorList list;
        // Two overlapping actors: the second must not save the first's picture.
        list.Append(std::make_unique<CountingActor>(10, 10, picture.get(), alive));
        list.Append(std::make_unique<CountingActor>(20, 15, picture.get(), alive));
        EXPECT_EQ(alive, 2);
        list.ShowAll();
        // This point lies in both pictures. Were each actor saved and drawn in turn, the second
        // copy would hold the first one's picture, and restoring it last would bring that back.
        EXPECT_EQ(screen->ReadPixel(25, 20), kPicture);
        list.RestoreAll();
        EXPECT_EQ(screen->ReadPixel(25, 20), kBackground);
        EXPECT_EQ(screen->ReadPixel(12, 12), 0x2222u);
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(Actors, WithoutAnActiveScreenActorsDoNothing) {
    scope.reset();
    ASSERT_EQ(ActiveScreen(), nullptr);
    TActor actor(10, 10, picture.get());
    actor.Show();
    actor.RestoreBackground();
    EXPECT_EQ(actor.Background(), nullptr);
    EXPECT_FALSE(screen->IsDirty());
}

} // namespace
} // namespace pelzo
