#include "game/session/TWantExitContext.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "gui/TQueryDialog.h"

namespace pelzo {

namespace {

// The screen under the question is saved.
constexpr std::uint32_t kQueryOptions = dfSaveBackground;

} // namespace

void TWantExitContext::Open() {
    PushDialog(std::make_unique<TQueryDialog>(ScaleLen(320), ScaleLen(240), GetText(0, 5), m_answer,
                                              kQueryOptions));
}

} // namespace pelzo
