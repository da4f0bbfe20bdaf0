#pragma once

// The profile menu of the main dialog: load a stored profile into the
// current one, store the current profile under its name, put a desktop
// shortcut for a stored profile, and delete a stored profile with all its
// results. Picking a stored profile opens the user chooser; the menu waits
// for it (or for the delete question) in `m_pending` and finishes the step at
// its next event, once the chooser has closed.

#include "gui/TDialog.h"
#include "hostlib/THostLibrary.h"

#include <string>

namespace pelzo {

class TProfileDialog final : public TDialog {
public:
    // Works on the current profile (profileName and currentProfile).
    explicit TProfileDialog(THostLibrary host = THostLibrary::InProgramFolder());

    void HandleEvent(TEvent& event) override;

    [[nodiscard]] int Pending() const noexcept { return m_pending; }

private:
    // The step waiting for the chooser or the question.
    void FinishPending();
    void Load();
    void MakeShortcut();
    void Delete();
    void Store();

    THostLibrary m_host;
    std::string m_chosenName;
    int m_pending = 0;
    std::uint8_t m_answer = 0;
};

} // namespace pelzo
