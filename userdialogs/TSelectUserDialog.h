#pragma once

// The user chooser: the names of the user registry in registry order, the
// first one selected; Enter, a double click or OK hands the selected name to
// the caller and closes.

#include "base/TStringList.h"
#include "gui/TDialog.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TSelectUserDialog final : public TDialog {
public:
    // `result` is borrowed and must outlive the dialog; it is written only
    // when a name is chosen. The caption is shown without its "~" markers.
    TSelectUserDialog(int x1, int y1, int x2, int y2, std::string_view caption, std::string& result,
                      const std::vector<std::string>& names);

    void HandleEvent(TEvent& event) override;

private:
    TStringList m_names;
    std::int32_t m_selection = 0;
    std::string& m_result;
    bool m_closing = false;
};

} // namespace pelzo
