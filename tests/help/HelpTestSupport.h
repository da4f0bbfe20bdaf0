#pragma once

// A toolkit test with its own folders: a user folder, a shipped program
// folder and a data folder in temporary folders, and a string table with
// the texts the help dialogs show, each text naming itself.

#include "base/TStringTable.h"
#include "core/TMenuContext.h"
#include "gui/TDialog.h"
#include "gui/TStaticText.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace pelzo::test {

class HelpTest : public GuiTest {
protected:
    HelpTest()
        : m_home("PELZO_HOME", user.Path().string()),
          m_program("PELZO_PROGRAM_DIR", shipped.Path().string()),
          m_data("PELZO_DATA_DIR", data.Path().string()) {
        SetStringTable(TStringTable::FromBytes(MakeStringTable({
            {{0, 3}, "~Y~es"},
            {{0, 4}, "~N~o"},
            {{0, 6}, "~O~K"},
            {{0, 11}, "Notice"},
            {{3, 1}, "en\\help\\pelzo.htm"},
            {{6, 30}, "Help"},
            {{6, 32}, "Press the switches"},
            {{6, 33}, "NO DEVICE"},
            {{6, 50}, "OK"},
            {{6, 51}, "scan"},
            {{9, 13}, "~C~opy"},
            {{9, 14}, "~S~ave"},
            {{9, 15}, "NAME?"},
            {{9, 16}, "SAVED"},
            {{9, 17}, "REPLACE?"},
            {{9, 40}, "REFUSED"},
            {{9, 41}, "FAILED"},
            {{9, 42}, "NOT PRINTED"},
            {{9, 43}, "~P~rint"},
            {{9, 62}, "PRINTED"},
        })));
    }
    ~HelpTest() override { SetStringTable(nullptr); }

    [[nodiscard]] TDialog* Top() { return dynamic_cast<TDialog*>(Menu().TopDialog()); }

    template <typename T> T* TopIs() { return dynamic_cast<T*>(Menu().TopDialog()); }

    // The static texts of a group, in order.
    static std::vector<std::string> Texts(const TGroup& group) {
        std::vector<std::string> texts;
        for (int i = 0; i < group.ChildCount(); ++i) {
            if (const auto* text = dynamic_cast<const TStaticText*>(group.ChildAt(i))) {
                texts.push_back(text->Text());
            }
        }
        return texts;
    }

    void Command(int command) {
        TEvent event = At(0, 0);
        event.command = command;
        Turn(event);
        Drain();
    }
    void Type(const std::string& text) {
        for (const char c : text) {
            Key(static_cast<unsigned char>(c), static_cast<unsigned char>(c));
        }
        Drain();
    }

    TempFolder user;
    TempFolder shipped;
    TempFolder data;

private:
    EnvVar m_home;
    EnvVar m_program;
    EnvVar m_data;
};

} // namespace pelzo::test
