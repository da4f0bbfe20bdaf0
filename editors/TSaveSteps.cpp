/*
 * Works as a small state machine: m_step names the question or note that is open, and Continue
 * acts on its answer at the editor's next event. The answers arrive in m_typed and m_replace,
 * which the dialogs fill.
 */
#include "editors/TSaveSteps.h"

#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "gui/CentredDialogs.h"
#include "gui/TDialog.h"

#include <utility>

namespace pelzo {

bool TSaveSteps::Save(TDialog& owner, std::string_view openedName) {
    if (openedName.empty()) {
        AskForName(owner);
        return false;
    }
    return Write(owner, std::string(openedName));
}

bool TSaveSteps::Continue(TDialog& owner) {
    // The step is cleared before it is handled, so a branch that opens another question can set
    // the next one and a finished or dropped save leaves none waiting.
    switch (std::exchange(m_step, Step::None)) {
    case Step::None:
        return false;
    case Step::Naming:
        return TakeTypedName(owner);
    case Step::Refused:
        AskForName(owner);
        return false;
    case Step::Replacing:
        // 1 is the answer that replaces the file; with another value the candidate is dropped and
        // the name asked again.
        if (m_replace == 1) {
            return Write(owner, std::exchange(m_candidate, {}));
        }
        m_candidate.clear();
        AskForName(owner);
        return false;
    }
    return false;
}

void TSaveSteps::AskForName(TDialog& owner) {
    // An empty buffer afterwards is how TakeTypedName recognises that no name was given.
    m_typed.fill('\0');
    AskName(owner, GetText(14, m_target.namePrompt), m_typed.data());
    m_step = Step::Naming;
}

bool TSaveSteps::TakeTypedName(TDialog& owner) {
    const std::string_view typed(m_typed.data());
    if (typed.empty()) {
        // The question was closed: the teacher changed her mind.
        return false;
    }
    const auto name = FileNameFromTyped(typed);
    if (!name) {
        ShowNote(owner, 14, 42);
        m_step = Step::Refused;
        return false;
    }
    if (StoredExists(m_target.pathOf(*name))) {
        m_candidate = *name;
        AskAbout(owner, GetText(14, 41), typed, m_replace);
        m_step = Step::Replacing;
        return false;
    }
    return Write(owner, *name);
}

bool TSaveSteps::Write(TDialog& owner, const std::string& name) {
    const SaveResult result = m_target.write(name);
    if (result != SaveResult::Saved) {
        ReportSaveResult(owner, result, m_target.pathOf(name), m_target.wrongCountText);
        return false;
    }
    m_savedName = name;
    return true;
}

} // namespace pelzo
