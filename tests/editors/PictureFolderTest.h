#pragma once

// The editors with pictures to choose: besides the user and program
// folders, a home folder (HOME) with its desktop and pictures folders, the
// user-dirs configuration in a folder of its own (XDG_CONFIG_HOME), and a
// few pictures in the pictures folder and the program's sample pictures.

#include "tests/editors/EditorTest.h"

#include <SDL.h>

#include <string_view>

namespace pelzo::test {

class PictureFolderTest : public EditorTest {
protected:
    PictureFolderTest() {
        for (const char* folder :
             {"home/Desktop", "home/Pictures/animals", "config", "shipped/immagini"}) {
            std::filesystem::create_directories(Root() / folder);
        }
        for (const char* name :
             {"home/Pictures/cat.png", "home/Pictures/dog.bmp", "home/Pictures/sun.gif",
              "home/Pictures/animals/fox.png", "shipped/immagini/mela.png"}) {
            WritePicture(Root() / name);
        }
    }

    [[nodiscard]] std::filesystem::path Root() const { return UserFolder().parent_path(); }
    [[nodiscard]] std::filesystem::path Home() const { return Root() / "home"; }
    [[nodiscard]] std::filesystem::path Pictures() const { return Home() / "Pictures"; }
    [[nodiscard]] static std::string Stored(const std::filesystem::path& path) {
        return StoredPath(path);
    }

    // A small picture file: a red square on a white ground, in BMP bytes
    // whatever its name says (pictures are told by their content).
    static void WritePicture(const std::filesystem::path& path, int size = 40) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(picture, nullptr);
        SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 255, 255));
        SDL_Rect square{size / 4, size / 4, size / 2, size / 2};
        SDL_FillRect(picture, &square, SDL_MapRGB(picture->format, 230, 40, 40));
        SDL_SaveBMP(picture, path.c_str());
        SDL_FreeSurface(picture);
    }

    // Clicks a view and lets the commands it posts run.
    void Press(const TView& view) {
        ClickView(view);
        Drain();
    }

private:
    EnvVar m_homeVar{"HOME", (Root() / "home").string()};
    EnvVar m_configVar{"XDG_CONFIG_HOME", (Root() / "config").string()};
};

} // namespace pelzo::test
