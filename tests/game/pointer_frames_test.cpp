// Frames of pointer play to look at: the game's large pointer over each
// carrier's scene, the carrier answering a click (on its way, then done),
// and the done button before and while it is pressed. The pointer is drawn
// by the program's own pointer object with the shape the game gave it.
// PNG files go to PELZO_FRAMES_DIR, else to the test's folder
// pointer-frames/.

#include "core/TMouse.h"
#include "game/carriers/CarrierTable.h"

#include "FrameFolders.h"
#include "PointerGame.h"

#include <filesystem>
#include <memory>
#include <string>

namespace pelzo {
namespace {

struct CarrierExercise {
    const char* name;
    const char* line;
};

class PointerFrames : public test::PointerGame,
                      public ::testing::WithParamInterface<CarrierExercise> {
protected:
    void SetUp() override {
        PointerGame::SetUp();
        if (!UseBuiltProgram()) {
            GTEST_SKIP() << "no built program folder";
        }
        frames = test::FramesDir(std::filesystem::current_path() / "pointer-frames");
        mouse = std::make_unique<TMouse>(*screen, nullptr);
        SetActiveMouse(mouse.get());
    }
    void TearDown() override {
        PointerGame::TearDown();
        SetActiveMouse(nullptr);
        mouse.reset();
    }
    // The scene as the window shows it, with the pointer at `at`.
    void SaveFrame(const std::string& name, TPoint at) {
        mouse->MoveTo(at.x, at.y);
        mouse->Show();
        const std::filesystem::path path = frames / (name + ".png");
        EXPECT_TRUE(screen->SavePng(path.string())) << path;
        mouse->RestoreBackground();
    }

    std::filesystem::path frames;
    std::unique_ptr<TMouse> mouse;
};

INSTANTIATE_TEST_SUITE_P(Carriers, PointerFrames,
                         ::testing::Values(CarrierExercise{"helicopter", "tipo1\\palla"},
                                           CarrierExercise{"ufo", "tipo2\\frutta"},
                                           CarrierExercise{"elevator", "tipo3\\uovo"},
                                           CarrierExercise{"magnet", "tipo4\\animali"},
                                           CarrierExercise{"littleman", "tipo5\\frutta"},
                                           CarrierExercise{"wizard", "tipo6\\animali"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_P(PointerFrames, TheCarrierAnswersAClick) {
    const std::string carrier = GetParam().name;
    PlayList("frames", std::string(GetParam().line) + "\r\n");
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Idle(); }));
    // The carrier's first steps draw its scene.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Turn());
    }
    ASSERT_NE(mouse->Shape(), nullptr);
    // The large pointer, not the menus' small one.
    EXPECT_GE(mouse->Shape()->w, 48);
    // A picture far from where the carrier stands (for the little man, a
    // card on the hooks).
    const TMover* m = &Current();
    const int far = m->place < m->objectCount / 2 ? m->objectCount - 1 : 0;
    TPoint at = OnPlace(far);
    if (const auto* man = dynamic_cast<const TLittleManMover*>(m)) {
        at = {man->columns[static_cast<std::size_t>(far)] + man->PictureSize().w / 2,
              kLittleManHookRow + man->PictureSize().h / 2};
    }
    SaveFrame("pointer-" + carrier + "-1-pointing", at);
    Press(at);
    Release(at);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(Turn());
    }
    EXPECT_TRUE(m->place != far || m->state != MoverState::Waiting) << "it did not set off";
    SaveFrame("pointer-" + carrier + "-2-answering", at);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_EQ(m->place, far);
    SaveFrame("pointer-" + carrier + "-3-done", at);
    if (HasDoneButton(CarrierEntry(m->kind).pointer)) {
        // The done button: as drawn, then pressed (it sinks a little).
        SaveFrame("pointer-" + carrier + "-4-button", kDoneButton);
        Press(kDoneButton);
        Release(kDoneButton);
        ASSERT_TRUE(Turn());
        ASSERT_TRUE(Turn());
        SaveFrame("pointer-" + carrier + "-5-button-pressed", kDoneButton);
    }
}

} // namespace
} // namespace pelzo
