#pragma once

// A title line, a message line and an OK button (Enter presses it from
// anywhere), sized from its texts and centred on a given point.

#include "gui/TDialog.h"

#include <string_view>

namespace pelzo {

class TMessageDialog final : public TDialog {
public:
    TMessageDialog(int cx, int cy, std::string_view title, std::string_view message,
                   std::uint32_t options);
};

} // namespace pelzo
