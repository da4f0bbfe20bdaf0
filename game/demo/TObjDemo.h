#pragma once

// One object of the demonstration film: a coloured box, or a picture of the
// film (borrowed; the film owns it), that glides from its place in the
// shuffled row to its place in the ordered row in a fixed number of steps.

#include "game/actors/TActor.h"

#include <SDL.h>

namespace pelzo {

struct TDemoFilm;

class TObjDemo final : public TActor {
public:
    static constexpr int kSteps = 20;
    static constexpr int kFrameWidth = 10;

    // width and height are used when there is no picture; with one, the
    // picture's size counts.
    TObjDemo(const TDemoFilm& film, int order, SDL_Surface* picture, int width, int height,
             int colour) noexcept;

    // Puts the object at its start and prepares kSteps equal steps to the end.
    void SetPath(int startX, int startY, int endX, int endY) noexcept;
    // One step toward the end; once kSteps were taken, the next call sets it
    // exactly onto the end and returns true.
    bool Step() noexcept;

    // The picture, or the box with a black outline; a chosen object of the
    // wizard film (not the odd one) gets a frame.
    void Draw() override;

    [[nodiscard]] int Order() const noexcept { return m_order; }
    [[nodiscard]] int StepCount() const noexcept { return m_stepCount; }
    [[nodiscard]] int EndX() const noexcept { return m_endX; }
    [[nodiscard]] int EndY() const noexcept { return m_endY; }
    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    [[nodiscard]] int Colour() const noexcept { return m_colour; }

private:
    const TDemoFilm* m_film;
    int m_colour;
    int m_stepCount = 0;
    int m_endX = 0;
    int m_endY = 0;
    int m_width;
    int m_height;
    // Position and step in 1/256 pixel, so that every step has the same size.
    int m_fx = 0;
    int m_fy = 0;
    int m_fdx = 0;
    int m_fdy = 0;
    int m_order;
};

} // namespace pelzo
