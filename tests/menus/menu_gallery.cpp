// The menu gallery: a developer tool that shows the title screen, the main
// menu in both modes, the options dialog (picture and plain background) and
// the type previews, and saves each as a PNG picture. It reads the program's
// archive, texts and fonts the way the program does (PELZO_PROGRAM_DIR points
// at a built program folder); PELZO_HOME should name a scratch folder.
//
// Usage: menu_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "base/TStringTable.h"
#include "core/Scale.h"
#include "core/TContext.h"
#include "core/TeacherNotices.h"
#include "gui/TDialog.h"
#include "gui/TStaticText.h"
#include "menus/NoticeMessages.h"
#include "menus/TMainMenuContext.h"
#include "menus/TOptionsDialog.h"
#include "menus/TProjectContext.h"
#include "menus/TTypePreviewBox.h"
#include "tests/support/GalleryScreen.h"
#include "users/CurrentProfile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace pelzo {
namespace {

// The six previews side by side on one dialog.
std::unique_ptr<TDialog> MakePreviews(std::uint32_t (&types)[6], int (&counts)[6]) {
    auto dialog =
        std::make_unique<TDialog>(ScaleLen(20), ScaleLen(20), ScaleLen(620), ScaleLen(460), 0);
    for (int i = 0; i < 6; ++i) {
        const int x = ScaleLen(40) + (i % 3) * ScaleLen(190);
        const int y = ScaleLen(60) + (i / 3) * ScaleLen(200);
        types[i] = static_cast<std::uint32_t>(i + 1);
        counts[i] = i == 4 ? 3 : 4;
        dialog->Insert(std::make_unique<TStaticText>(x, y - ScaleLen(30), x + ScaleLen(170), y - 4,
                                                     GetText(4, 30 + i), 3U));
        dialog->Insert(std::make_unique<TTypePreviewBox>(x, y, x + ScaleLen(170), y + ScaleLen(150),
                                                         &types[i], &counts[i]));
    }
    return dialog;
}

int Run(const test::GalleryArgs& args) {
    test::GalleryScreen gallery("menu_gallery", args);
    if (!gallery.Ready()) {
        return 1;
    }
    const std::string p = args.language + "-";
    bool ok = true;
    {
        TContext root;
        SetInner(root, std::make_unique<TProjectContext>());
        ok = gallery.Save(p + "title.png") && ok;

        ResetCurrentProfile();
        std::strcpy(profileName, "Giulia");
        const std::uint8_t ticked[6] = {1, 1, 0, 1, 0, 1};
        std::memcpy(currentProfile.carriers, ticked, sizeof ticked);
        SetInner(root, std::make_unique<TMainMenuContext>(TMenuServices{}, LastProfile::Keep));
        ok = gallery.Save(p + "main-carriers.png") && ok;

        auto* menu = static_cast<TMenuContext*>(root.Inner());
        menu->PushDialog(std::make_unique<TOptionsDialog>(ScaleLen(80), ScaleLen(70), ScaleLen(560),
                                                          ScaleLen(450)));
        ok = gallery.Save(p + "options.png") && ok;
        menu->PopDialog();
        currentProfile.backgroundPicture = 0;
        currentProfile.backgroundColour = 22;
        menu->PushDialog(std::make_unique<TOptionsDialog>(ScaleLen(80), ScaleLen(70), ScaleLen(560),
                                                          ScaleLen(450)));
        ok = gallery.Save(p + "options-plain.png") && ok;

        currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
        const auto lists = ListFolder("liste");
        if (!lists.empty()) {
            const std::string& first = lists.front().name;
            std::strncpy(currentProfile.activityList, first.substr(0, first.rfind('.')).c_str(),
                         TProfileSettings::kActivityListSize - 1);
        }
        SetInner(root, std::make_unique<TMainMenuContext>(TMenuServices{}, LastProfile::Keep));
        ok = gallery.Save(p + "main-lists.png") && ok;

        // A notice that waited for the menu (here: a full disk in the game).
        PostTeacherNotice(
            {4, 26, (ShippedDir() / "a" / "rather" / "deep" / "data" / "folder").string()},
            "the results of this game could not be saved (gallery)");
        auto* menuOfLists = static_cast<TMenuContext*>(root.Inner());
        if (auto* top = dynamic_cast<TDialog*>(menuOfLists->TopDialog())) {
            ShowTeacherNotices(*top);
        }
        ok = gallery.Save(p + "notice.png") && ok;

        std::uint32_t types[6];
        int counts[6];
        gallery.Screen().Clear(1);
        static_cast<TMenuContext*>(root.Inner())->PushDialog(MakePreviews(types, counts));
        ok = gallery.Save(p + "type-preview.png") && ok;
        SetInner(root, nullptr);
    }
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    return pelzo::Run(pelzo::test::GalleryArgs::Read(argc, argv));
}
