// The menu gallery: a developer tool that shows the title screen, the main
// menu in both modes, the options dialog (picture and plain background) and
// the type previews, and saves each as a PNG picture. It reads the program's
// archive, texts and fonts the way the program does (PELZO_PROGRAM_DIR points
// at a built program folder); PELZO_HOME should name a scratch folder.
//
// Usage: menu_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/Scale.h"
#include "core/TContext.h"
#include "core/TeacherNotices.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "gui/TDialog.h"
#include "gui/TStaticText.h"
#include "menus/NoticeMessages.h"
#include "menus/TMainMenuContext.h"
#include "menus/TOptionsDialog.h"
#include "menus/TProjectContext.h"
#include "menus/TTypePreviewBox.h"
#include "users/CurrentProfile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace pelzo {
namespace {

bool Save(TScreen& screen, const std::filesystem::path& folder, const std::string& name) {
    const std::string path = (folder / name).string();
    if (!screen.SavePng(path)) {
        std::fprintf(stderr, "menu_gallery: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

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

int Run(const std::filesystem::path& folder, const std::string& language) {
    auto screen = TScreen::Create();
    if (!screen) {
        std::fprintf(stderr, "menu_gallery: no screen\n");
        return 1;
    }
    const ActiveScreenScope scope(*screen);
    const auto fontFile = FindForRead("fonts\\menu.ttf");
    const auto font = fontFile ? TFont::OpenTrueType(fontFile->string(), ScaleLen(16)) : nullptr;
    auto archive = TJoinFile::Load((ShippedDir() / "resource.bin").string());
    if (!font || !archive) {
        std::fprintf(stderr, "menu_gallery: no menu font or archive in the program folder\n");
        return 1;
    }
    screen->SetFont(font.get());
    SetMainArchive(archive.get());
    SetStringTable(TStringTable::FromFile(language + "\\pelzo.str"));
    const std::string p = language + "-";
    bool ok = true;
    {
        TContext root;
        SetInner(root, std::make_unique<TProjectContext>());
        ok = Save(*screen, folder, p + "title.png") && ok;

        ResetCurrentProfile();
        std::strcpy(profileName, "Giulia");
        const std::uint8_t ticked[6] = {1, 1, 0, 1, 0, 1};
        std::memcpy(currentProfile.carriers, ticked, sizeof ticked);
        SetInner(root, std::make_unique<TMainMenuContext>(TMenuServices{}, LastProfile::Keep));
        ok = Save(*screen, folder, p + "main-carriers.png") && ok;

        auto* menu = static_cast<TMenuContext*>(root.Inner());
        menu->PushDialog(std::make_unique<TOptionsDialog>(ScaleLen(80), ScaleLen(70), ScaleLen(560),
                                                          ScaleLen(450)));
        ok = Save(*screen, folder, p + "options.png") && ok;
        menu->PopDialog();
        currentProfile.backgroundPicture = 0;
        currentProfile.backgroundColour = 22;
        menu->PushDialog(std::make_unique<TOptionsDialog>(ScaleLen(80), ScaleLen(70), ScaleLen(560),
                                                          ScaleLen(450)));
        ok = Save(*screen, folder, p + "options-plain.png") && ok;

        currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
        const auto lists = ListFolder("liste");
        if (!lists.empty()) {
            const std::string& first = lists.front().name;
            std::strncpy(currentProfile.activityList, first.substr(0, first.rfind('.')).c_str(),
                         TProfileSettings::kActivityListSize - 1);
        }
        SetInner(root, std::make_unique<TMainMenuContext>(TMenuServices{}, LastProfile::Keep));
        ok = Save(*screen, folder, p + "main-lists.png") && ok;

        // A notice that waited for the menu (here: a full disk in the game).
        PostTeacherNotice(
            {4, 26, (ShippedDir() / "a" / "rather" / "deep" / "data" / "folder").string()},
            "the results of this game could not be saved (gallery)");
        auto* menuOfLists = static_cast<TMenuContext*>(root.Inner());
        if (auto* top = dynamic_cast<TDialog*>(menuOfLists->TopDialog())) {
            ShowTeacherNotices(*top);
        }
        ok = Save(*screen, folder, p + "notice.png") && ok;

        std::uint32_t types[6];
        int counts[6];
        screen->Clear(1);
        static_cast<TMenuContext*>(root.Inner())->PushDialog(MakePreviews(types, counts));
        ok = Save(*screen, folder, p + "type-preview.png") && ok;
        SetInner(root, nullptr);
    }
    SetStringTable(nullptr);
    SetMainArchive(nullptr);
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const std::string language = argc > 2 ? argv[2] : "en";
    return pelzo::Run(folder, language);
}
