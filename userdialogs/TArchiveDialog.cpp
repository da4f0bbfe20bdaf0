/*
 * Carries each menu choice over several events. HandleEvent opens the user chooser and parks the
 * command in m_pending; on a later event with a name in m_chosenName, FinishPending resumes it.
 * Export refills m_results before the chosen step uses them, while printing and deleting wait one
 * round more for an answer in m_answer. The name is not cleared here after a step, so an m_pending
 * of 0 is what keeps later events from repeating it.
 */
#include "userdialogs/TArchiveDialog.h"

#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "gui/TBusySign.h"
#include "userdialogs/ResultsPrinting.h"
#include "userdialogs/TChartDialog.h"
#include "userdialogs/UserDialogParts.h"
#include "users/CurrentProfile.h"

namespace pelzo {

namespace {

constexpr int kResultsGroup = 9;
// Texts of group 9.
constexpr int kPrintQuestion = 10;
constexpr int kDeleteQuestion = 11;
constexpr int kNoResults = 12;
constexpr int kCannotRead = 60;
constexpr int kPrintFailed = 61;
constexpr int kPrinted = 62;
constexpr int kSaved = 63;
// A file of the saved results could not be written: its path follows.
constexpr int kOwnGroup = 26;
constexpr int kCannotWrite = 1;
// Read through Text() and so from group 9 again, unlike kCannotWrite.
constexpr int kDeleteFailed = 65;
constexpr int kDeleted = 66;
// Waiting for the answer to the print or the delete question.
constexpr int kPrintAsked = 17;
// Shares m_pending with the menu commands, so its number must differ from theirs and from
// kPrintAsked; they are labels of the same switch in FinishPending.
constexpr int kDeleteAsked = 40;

// The menu lines in their order on the screen: text of group 9, command.
struct ArchiveLine {
    int text;
    int command;
};
// Deleting stands last although its text is number 3, so a line's position cannot be used as its
// text number.
constexpr ArchiveLine kLines[] = {
    {1, cmViewResults},  {2, cmPrintResults},  {4, cmExportResults},
    {5, cmChartResults}, {3, cmDeleteResults},
};
constexpr int kLineCount = static_cast<int>(std::size(kLines));

const char* Text(int index) {
    return GetText(kResultsGroup, index);
}

// Lets the chooser carry the caption of the menu line that opened it: cmDeleteResults gives 3. A
// command outside the table gives 0.
int CaptionOf(int command) {
    for (const ArchiveLine& line : kLines)
        if (line.command == command)
            return line.text;
    return 0;
}

} // namespace

TArchiveDialog::TArchiveDialog(THostLibrary host, Browser browser)
    : TDialog(ScaleLen(350), ScaleLen(200), ScaleLen(620),
              ScaleLen(200 + MenuDialogHeight(kLineCount)), 0),
      m_host(std::move(host)), m_browser(std::move(browser)) {
    for (int i = 0; i < kLineCount; ++i) {
        InsertMenuLine(*this, i + 1, Text(kLines[i].text), kLines[i].command);
        // LastChild() is the line just inserted, so this must stay directly behind the insertion.
        if (kLines[i].command == cmViewResults && !m_browser)
            LastChild()->state &= ~sfEnabled;
    }
    const TDrawingLock lock;
    // The first line may have been disabled above, so the selection goes to the first child that
    // accepts it instead of a fixed one.
    for (TView* line = ChildAt(1); line != nullptr; line = NextChild(line)) {
        if (line->CanSelect()) {
            SelectChild(line);
            break;
        }
    }
}

void TArchiveDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // Runs before the switch, because a new command overwrites m_pending and would lose the step
    // still waiting there.
    if (!m_chosenName.empty())
        FinishPending();
    switch (event.command) {
    case cmViewResults:
    case cmPrintResults:
    case cmDeleteResults:
    case cmExportResults:
    case cmChartResults:
        // Disabling the line is backed up here: FinishPending calls m_browser unchecked, and
        // calling an empty std::function throws.
        if (event.command == cmViewResults && !m_browser)
            break;
        m_pending =
            ChooseUser(*this, Text(CaptionOf(event.command)), m_chosenName) ? event.command : 0;
        break;
    default:
        break;
    }
}

void TArchiveDialog::FinishPending() {
    // Only the five commands read the records. The two question states skip this, so a confirmed
    // print uses what was read before the question.
    switch (m_pending) {
    case cmViewResults:
    case cmPrintResults:
    case cmDeleteResults:
    case cmExportResults:
    case cmChartResults:
        if (!Export()) {
            m_pending = 0;
            return;
        }
        break;
    default:
        break;
    }
    switch (m_pending) {
    case cmViewResults:
        // Without a menu context the step is dropped quietly. The text is given away by move, so
        // it must not be used again before the next Export.
        if (TMenuContext* menu = Context())
            // The newest game on top: what a teacher looks for first.
            m_browser(*menu, m_chosenName,
                      TTextLines::LastBlockFirst(std::move(m_results.text), m_results.gameStarts));
        m_pending = 0;
        break;
    case cmPrintResults:
        AskAbout(*this, Text(kPrintQuestion), m_chosenName, m_answer);
        m_pending = kPrintAsked;
        break;
    case kPrintAsked:
        if (m_answer != 0)
            Print();
        m_pending = 0;
        break;
    case cmExportResults:
        Save();
        m_pending = 0;
        break;
    case cmChartResults:
        // The chart dialog keeps references to m_results and m_host, so both must be members that
        // stay in place, not locals of this step.
        OpenSubDialog(std::make_unique<TChartDialog>(m_chosenName, m_results, m_host));
        m_pending = 0;
        break;
    case cmDeleteResults:
        // Export has already succeeded here, so a child without records gets its message and is
        // never asked about deleting.
        AskAbout(*this, Text(kDeleteQuestion), m_chosenName, m_answer);
        m_pending = kDeleteAsked;
        break;
    case kDeleteAsked:
        if (m_answer != 0)
            DeleteResults();
        m_pending = 0;
        break;
    default:
        break;
    }
}

bool TArchiveDialog::Export() {
    {
        // Gone before a message or the next dialog draws over its place.
        TBusySign busy;
        const auto registry = OpenProfileRegistry();
        // Clears the previous child's results and presumes failure, so a registry that does not
        // open ends in the same message as unreadable records.
        m_results = {};
        m_results.result = ExportResult::Failed;
        // Viewing needs the text alone, not the table of exercises.
        const ResultsParts parts =
            m_pending == cmViewResults ? ResultsParts::Text : ResultsParts::TextAndTable;
        if (registry)
            m_results = ExportResults(
                *registry, m_chosenName, [&busy] { busy.Tick(); }, parts);
    }
    switch (m_results.result) {
    case ExportResult::Exported:
        return true;
    case ExportResult::NoRecords:
        ShowMessage(*this, GetText(0, 11), Text(kNoResults));
        return false;
    case ExportResult::Failed:
        break;
    }
    ShowMessage(*this, GetText(0, 11), Text(kCannotRead));
    return false;
}

void TArchiveDialog::Print() {
    if (PrintResults(m_host, m_chosenName, m_results, font))
        ShowMessage(*this, Text(kPrinted), m_chosenName);
    else
        ShowMessage(*this, Text(kPrintFailed), m_chosenName);
}

void TArchiveDialog::Save() {
    const std::filesystem::path folder = DataDir();
    std::filesystem::path unwritten;
    // On failure the message names the path reported in `unwritten` instead of the folder.
    if (SaveResultsFiles(m_results, m_chosenName, folder, &unwritten))
        ShowMessage(*this, Text(kSaved), Utf8ToLatin1(folder.string()));
    else
        ShowMessage(*this, GetText(kOwnGroup, kCannotWrite), Utf8ToLatin1(unwritten.string()));
}

// Removes the log alone; the child's registry entry stays, unlike in TProfileDialog::Delete.
void TArchiveDialog::DeleteResults() {
    const auto registry = OpenProfileRegistry();
    if (registry && registry->DeleteUserLog(m_chosenName))
        ShowMessage(*this, Text(kDeleted), m_chosenName);
    else
        ShowMessage(*this, Text(kDeleteFailed), m_chosenName);
}

} // namespace pelzo
