/*
 * Opens the picture chooser as a sub-dialog of the calling editor, ten scaled units in from its
 * edges, starting relative folders in the program folder; the caller's two strings must outlive
 * it.
 */
#include "editors/ExerciseEditors.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "editors/TLoadImageDialog.h"
#include "hostlib/THostLibrary.h"

namespace pelzo {

void OpenPictureChooser(TDialog& editor, std::string& directory, std::string& fileName) {
    const Rect r = editor.RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(-10), ScaleLen(-10));
    editor.OpenSubDialog(std::make_unique<TLoadImageDialog>(r.x1, r.y1, r.x2, r.y2, GetText(14, 9),
                                                            directory, fileName,
                                                            THostLibrary::InProgramFolder()));
}

} // namespace pelzo
