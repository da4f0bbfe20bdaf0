#pragma once

// The one way the exercise editors open the picture chooser.

#include <string>

namespace pelzo {

class TDialog;

// Opens the picture chooser over `editor` on the folder `directory` (a
// stored path; empty starts in the working folder). On a choice the chooser
// leaves the picture's folder in `directory` and its file name in
// `fileName`; the caller empties `fileName` first, so that it stays empty
// when the chooser is closed without a choice. Both are borrowed until the
// chooser closes.
void OpenPictureChooser(TDialog& editor, std::string& directory, std::string& fileName);

} // namespace pelzo
