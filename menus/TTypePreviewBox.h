#pragma once

// A small schematic of how an exercise of a type lays out its objects, so
// that the teacher sees what each carrier does: growing squares (1), bars
// shrinking in height (2) or width (3), numbered places (4), pairs of object
// and place (5) and one odd box among equal ones (6).

#include "graphics/Rect.h"
#include "gui/TView.h"

#include <cstdint>
#include <vector>

namespace pelzo {

class TTypePreviewBox final : public TView {
public:
    // `type` (1..6) and `count` (objects) are borrowed: the box follows them.
    TTypePreviewBox(int x1, int y1, int x2, int y2, const std::uint32_t* type, const int* count);

    void Draw() override;
    // Redraws when the type or the count changed since the last drawing.
    void Idle() override;

    struct Box {
        Rect rect;
        int colour = 0;
        int number = 0; // drawn in its middle when not 0
    };
    // The boxes a type and count give inside the bounds (none for a count
    // below 1 or an unknown type).
    [[nodiscard]] std::vector<Box> Layout(std::uint32_t type, int count) const;

private:
    const std::uint32_t* m_type;
    const int* m_count;
    std::uint32_t m_shownType = 0;
    int m_shownCount = 0;
};

} // namespace pelzo
