/*
 * Lays out the check boxes and colour selector that edit the current profile through pointers to
 * its fields, so there is no separate step to apply or cancel. The constructor places two columns
 * and sets the first visibility of the colour controls. After that, the idle handler compares the
 * profile's background byte with the value last shown and updates those controls when it differs.
 */
#include "menus/TOptionsDialog.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "gui/TCheckBoxes.h"
#include "gui/TColorSelector.h"
#include "gui/TLabel.h"
#include "gui/TStaticText.h"
#include "users/CurrentProfile.h"

namespace pelzo {

namespace {

constexpr std::uint32_t kLabelOptions = 3;
constexpr std::uint32_t kCaptionOptions = tfVCentred;

// Builds the chain from the last index to the first, since each new item takes the rest of the
// chain as its successor. For {4, 3, 2}, text 2 is made first, then 3 ahead of it, then 4 as the
// head.
std::unique_ptr<TItemNode> Items(std::initializer_list<int> indices) {
    std::unique_ptr<TItemNode> items;
    for (auto it = std::rbegin(indices); it != std::rend(indices); ++it) {
        items = NewItem(GetText(8, *it), -1, std::move(items));
    }
    return items;
}

} // namespace

TOptionsDialog::TOptionsDialog(int x1, int y1, int x2, int y2)
    : TDialog(x1, y1, x2, y2, 0), m_shownBackground(currentProfile.backgroundPicture) {
    // Negative coordinates count from the right or bottom edge. With a width of 600 and no
    // scaling, half is 300: the left column runs from 20 to 310, and the right one starts at 30 -
    // 300 = -270, about 330 from the left.
    const int half = (right - left + 1) / 2;
    const auto place = [this](int a, int b, int c, int d) { return RelativeRect(a, b, c, d); };
    // A caption, so that the teacher sees which settings these are.
    Rect r = place(ScaleLen(20), ScaleLen(10), ScaleLen(-60), ScaleLen(45));
    Insert(std::make_unique<TStaticText>(r.x1, r.y1, r.x2, r.y2, GetText(4, 8), kCaptionOptions));
    // Profile bytes 0 to 3, then 4 to 6, one item per byte in order.
    r = place(ScaleLen(20), ScaleLen(50), half + ScaleLen(10), ScaleLen(-20));
    // Only the address of the first byte is passed, so the order of the profile's fields must
    // match the order of the items here and in the next group.
    auto* first = Insert(std::make_unique<TCheckBoxes>(
        r.x1, r.y1, r.x2, r.y2, "", 0U, &currentProfile.saveResults, Items({5, 11, 12, 13})));
    r = place(ScaleLen(30) - half, ScaleLen(50), ScaleLen(-20), ScaleLen(-190));
    Insert(std::make_unique<TCheckBoxes>(r.x1, r.y1, r.x2, r.y2, "", 0U,
                                         &currentProfile.feedbackSounds, Items({4, 3, 2})));
    r = place(ScaleLen(30) - half, ScaleLen(-135), ScaleLen(-20), ScaleLen(-20));
    // Made before its label, although it sits below it, because the label takes a pointer to it.
    m_colourSelector = Insert(std::make_unique<TColorSelector>(r.x1, r.y1, r.x2, r.y2, 0U,
                                                               &currentProfile.backgroundColour));
    r = place(ScaleLen(30) - half, ScaleLen(-160), ScaleLen(-20), ScaleLen(-150));
    m_colourLabel = Insert(std::make_unique<TLabel>(r.x1, r.y1, r.x2, r.y2, GetText(8, 14), -1,
                                                    m_colourSelector, kLabelOptions));
    const TDrawingLock lock;
    ShowColourControls();
    SelectChild(first);
}

void TOptionsDialog::ShowColourControls() {
    const bool plain = m_shownBackground == 0;
    for (TView* view :
         {static_cast<TView*>(m_colourLabel), static_cast<TView*>(m_colourSelector)}) {
        if (view->Visible() != plain) {
            view->SetState(sfVisible, plain);
        }
    }
}

void TOptionsDialog::Idle() {
    TDialog::Idle();
    // The profile byte is changed directly, so it is polled here. Going from 0 to 1 hides both
    // colour controls; going from 1 to 2 leaves them hidden but still redraws.
    if (currentProfile.backgroundPicture != m_shownBackground) {
        m_shownBackground = currentProfile.backgroundPicture;
        ShowColourControls();
        Redraw();
    }
}

} // namespace pelzo
