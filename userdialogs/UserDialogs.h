#pragma once

// The user dialogs as the program opens them from its main dialog: the
// profile menu (F7), the results archive (F9) and the control dialog (F6),
// on the current profile, with the host library next to the program.

#include <memory>

namespace pelzo {

class TDialog;
class TMenuContext;

[[nodiscard]] std::unique_ptr<TDialog> MakeProfileMenu();
[[nodiscard]] std::unique_ptr<TDialog> MakeResultsArchive();
[[nodiscard]] std::unique_ptr<TDialog> MakeControlDialog();

// The same pushed on a menu context.
void OpenProfileMenu(TMenuContext& context);
void OpenResultsArchive(TMenuContext& context);
void OpenControlDialog(TMenuContext& context);

} // namespace pelzo
