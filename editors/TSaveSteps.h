#pragma once

// Saving an editor's file, step by step across the editor's events: the
// questions are dialogs above the editor (nothing here is modal), and each
// step goes on at the editor's next event, once its question has closed.
//
// A file the editor opened is written under its own name at once, with no
// question. A new one asks for a name; a name that is not a plain file name
// is refused with a message and asked again; a name whose file exists (the
// user's or a shipped one) asks before replacing it, and No asks for another
// name. A write that fails is reported with the file's path. Whenever the
// file was not written the editor stays open with its data.
//
// The name question writes into this object's buffer, so the editor holding
// it destroys the dialogs above itself (DestroyAbove) first in its destructor.

#include "authoring/TExercise.h"
#include "editors/EditorParts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pelzo {

class TDialog;

class TSaveSteps final {
public:
    struct TTarget {
        // The stored path a plain file name stands for.
        std::function<std::string(std::string_view name)> pathOf;
        // Writes the editor's data under a plain file name.
        std::function<SaveResult(std::string_view name)> write;
        // Text 14.n of the name question.
        int namePrompt = 4;
        // Text 14.n telling that the count of objects or lines is wrong.
        int wrongCountText = 31;
    };

    explicit TSaveSteps(TTarget target) : m_target(std::move(target)) {}
    TSaveSteps(const TSaveSteps&) = delete;
    TSaveSteps& operator=(const TSaveSteps&) = delete;

    // Starts a save. `openedName` is the file name the editor opened (written
    // under at once), empty for a new file (its name is asked). True when the
    // file was written now.
    bool Save(TDialog& owner, std::string_view openedName);
    // Goes on with a save waiting for a question; call it first in the
    // editor's HandleEvent. True once, when the file has been written.
    bool Continue(TDialog& owner);

    [[nodiscard]] bool Waiting() const noexcept { return m_step != Step::None; }
    // The file name last written under (UTF-8), empty before.
    [[nodiscard]] const std::string& SavedName() const noexcept { return m_savedName; }

private:
    enum class Step { None, Naming, Refused, Replacing };

    void AskForName(TDialog& owner);
    bool TakeTypedName(TDialog& owner);
    bool Write(TDialog& owner, const std::string& name);

    TTarget m_target;
    Step m_step = Step::None;
    std::array<char, kMaxEditorName + 1> m_typed{};
    std::uint8_t m_replace = 0;
    // The typed name as a file name, while its replacement is asked.
    std::string m_candidate;
    std::string m_savedName;
};

} // namespace pelzo
