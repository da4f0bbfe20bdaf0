#include "game/session/TPauseContext.h"

#include "core/Scale.h"
#include "gui/TPauseDialog.h"

namespace pelzo {

namespace {

// No close button, and the screen under the dialog is saved.
constexpr std::uint32_t kPauseDialogOptions = dfSaveBackground | dfNoCloseButton;

} // namespace

void TPauseContext::Open() {
    Sound().PauseMusic();
    const Rect r = ScaleRect(520, 420, 640, 480);
    PushDialog(std::make_unique<TPauseDialog>(r.x1, r.y1, r.x2, r.y2, kPauseDialogOptions));
}

void TPauseContext::Close() {
    Sound().ResumeMusic();
}

} // namespace pelzo
