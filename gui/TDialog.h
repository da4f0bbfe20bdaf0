#pragma once

// A group that lives on the dialog stack of a menu context: only the top
// dialog gets events and idle turns. It has a close button in its top right
// corner (unless dfNoCloseButton), moves the focus with Tab and Shift+Tab
// (cmNext and cmPrevious, wrapping) and, with dfSaveBackground, saves the
// screen under itself when opened and puts it back exactly when destroyed.

#include "base/SdlHandles.h"
#include "core/TStackedDialog.h"
#include "gui/TGroup.h"

#include <memory>

namespace pelzo {

class TCloseButton;
class TMenuContext;

enum DialogOptions : std::uint32_t {
    dfSaveBackground = 0x20,
    dfNoCloseButton = 0x80,
};

class TDialog : public TGroup, public TStackedDialog {
public:
    TDialog(int x1, int y1, int x2, int y2, std::uint32_t options);
    // Destroys the dialogs above first, then restores the saved background.
    ~TDialog() override;

    void Redraw() override;
    void HandleEvent(TEvent& event) override;
    // Runs once: saves the background (dfSaveBackground), then opens the children.
    void Open() override;
    void Close() override;
    void Idle() override;
    void SetTopOfStack(bool on) override;

    // Pushes another dialog on the same menu context (nothing off a context).
    void OpenSubDialog(std::unique_ptr<TDialog> dialog);
    // A square of screen width / 32 set in by half that from the top right.
    void PlaceCloseButton();
    // Posts command 4: the menu context pops its top dialog next turn.
    static void CloseTopDialog();

    [[nodiscard]] TMenuContext* Context() const noexcept { return OwnerContext(); }
    [[nodiscard]] TCloseButton* CloseButton() const noexcept { return closeButton; }
    [[nodiscard]] bool HasSavedBackground() const noexcept { return savedBackground != nullptr; }

protected:
    SurfacePtr savedBackground;
    TCloseButton* closeButton = nullptr;
};

} // namespace pelzo
