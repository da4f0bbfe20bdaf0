#pragma once

// One object of an exercise: an actor whose picture it owns, with its home
// position at its current place and its right place. A picture that cannot
// be loaded becomes a 100 x 100 placeholder with a "?", so an exercise is
// always played with something to see and no null picture is ever drawn or
// zoomed.

#include "base/SdlHandles.h"
#include "game/actors/TActor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelzo {

class TMover;

class TObjToMove final : public TActor {
public:
    // Loads the picture at a stored path ("/" is read as "\"), fitted to a
    // boxW x boxH box when both are non-zero; the second picture, when named,
    // is fitted to the first one's size.
    TObjToMove(TMover* owner, int startPlace, int rightPlace, std::string_view picturePath,
               std::string_view secondPath, int boxW, int boxH, std::uint32_t transparency);
    // An object with a picture already made (null becomes the placeholder).
    TObjToMove(TMover* owner, int startPlace, int rightPlace, SurfacePtr picture,
               std::uint32_t transparency);

    // Fits the picture to a new box (small pictures grow).
    void Rescale(int boxW, int boxH);
    // Puts the picture, and the second picture, in the middle of a w x h
    // one filled with its own top-left corner colour when it is narrower or
    // lower; it never shrinks.
    void PadTo(int w, int h);
    // The picture, with a one-pixel black frame in the opaque mode.
    void DrawFramed();

    [[nodiscard]] int Width() const noexcept;
    [[nodiscard]] int Height() const noexcept;
    [[nodiscard]] bool Opaque() const noexcept;
    [[nodiscard]] SDL_Surface* SecondPicture() const noexcept { return m_secondPicture.get(); }
    [[nodiscard]] TMover* Owner() const noexcept { return m_owner; }

    // The 100 x 100 "?" picture of an object whose picture is unreadable.
    [[nodiscard]] static SurfacePtr MakePlaceholder();

    int homeX{0};
    int homeY{0};
    int startPlace{0};
    std::string secondPicturePath;
    int attemptPlace{0};
    int rightPlace{0};
    // Scratch values of the carriers' animations.
    int animA{0};
    int animB{0};
    int animC{0};
    int animD{0};
    int animE{0};
    int animF{0};
    std::uint32_t transparency{0};

private:
    void Adopt(SurfacePtr picture);

    TMover* m_owner;
    SurfacePtr m_picture;
    SurfacePtr m_secondPicture;
};

} // namespace pelzo
