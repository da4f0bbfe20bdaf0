#pragma once

// The results archive of the main dialog: for one child picked in the user
// chooser, view, print, save (as text and as a CSV table in the data folder),
// chart or delete the results the game logged. Every step first reads the
// child's records into memory (the text and the table of exercises); only
// saving writes a file, so results can be looked at on a full disk or a
// read-only data folder. A child without results gets a message instead.
// The archive waits for the chooser or a question in `m_pending` and
// finishes the step at its next event.

#include "gui/TDialog.h"
#include "help/TTextLines.h"
#include "hostlib/THostLibrary.h"
#include "users/ResultsExport.h"

#include <functional>
#include <string>

namespace pelzo {

class TMenuContext;
class TMenuLine;

class TArchiveDialog final : public TDialog {
public:
    // Shows a text in the mini browser, captioned with the child's name.
    // Without one, viewing is not offered.
    using Browser =
        std::function<void(TMenuContext& menu, std::string_view title, TTextLines text)>;

    explicit TArchiveDialog(THostLibrary host = THostLibrary::InProgramFolder(),
                            Browser browser = {});

    void HandleEvent(TEvent& event) override;

    [[nodiscard]] int Pending() const noexcept { return m_pending; }
    [[nodiscard]] const ResultsExport& Results() const noexcept { return m_results; }

private:
    // The step waiting for the chooser or the question.
    void FinishPending();
    // Reads the chosen child's records; false (with a message) when there
    // are none or they could not be read.
    bool Export();
    void Print();
    void Save();
    void DeleteResults();

    THostLibrary m_host;
    Browser m_browser;
    std::string m_chosenName;
    int m_pending = 0;
    std::uint8_t m_answer = 0;
    ResultsExport m_results;
};

} // namespace pelzo
