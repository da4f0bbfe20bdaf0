/*
 * Brackets a query dialog with an interruption: Begin runs before the dialog is pushed, End when
 * the context is left. The dialog gets the borrowed answer pointer directly.
 */
#include "game/TWantExitContext.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "gui/TQueryDialog.h"

namespace pelzo {

namespace {

// The screen under the question is saved.
constexpr std::uint32_t kQueryOptions = 0x20;

} // namespace

void TWantExitContext::Enter() {
    m_interruption.Begin();
    PushDialog(std::make_unique<TQueryDialog>(ScaleLen(320), ScaleLen(240), GetText(0, 5), m_answer,
                                              kQueryOptions));
}

void TWantExitContext::Leave() {
    m_interruption.End();
}

} // namespace pelzo
