#pragma once

// The surroundings of a frame test: the shipped archive of the built program
// folder (the test skips when it has not been built), the fake clock, a
// recording sound, the carriers' picture store and the folder the PNG files
// go to (PELZO_FRAMES_DIR when it is set, to look at them, else the test's
// temporary folder). A test that makes a mover frees it in its own TearDown
// before this one's.

#include "base/TJoinFile.h"
#include "core/TTimeSource.h"
#include "game/movers/TCarrierPictures.h"

#include "FrameFolders.h"
#include "GameFolders.h"
#include "RecordingSound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace pelzo::test {

class ShippedFrames : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        const std::optional<std::string> dir = BuiltProgramDir();
        if (!dir) {
            GTEST_SKIP() << "no built program folder";
        }
        SetEnv("PELZO_PROGRAM_DIR", dir->c_str());
        archive = TJoinFile::Load("resource.bin");
        ASSERT_TRUE(archive);
        SetMainArchive(archive.get());
        frames = FramesDir(m_root / "frames");
        time = &UseFakeClock();
    }
    void TearDown() override {
        SetMainArchive(nullptr);
        GameFolders::TearDown();
    }
    // The screen as it stands, as frames/<name>.png.
    void SaveFrame(const std::string& name) {
        const std::filesystem::path path = frames / (name + ".png");
        EXPECT_TRUE(screen->SavePng(path.string())) << path;
    }

    std::unique_ptr<TJoinFile> archive;
    std::filesystem::path frames;
    TFakeTimeSource* time = nullptr;
    TRecordingSound sound;
    TCarrierPictures pictures;
};

} // namespace pelzo::test
