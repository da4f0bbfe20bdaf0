// The user dialogs gallery: a developer tool that opens every dialog of the
// profile menu, the results archive and the control dialog on sample data
// (a temporary data folder with two children and their games) and saves the
// screen of each as a PNG picture, in the language given.
//
// Usage: userdialogs_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "base/Shapes.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/Scale.h"
#include "core/TMenuContext.h"
#include "graphics/SavePng.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "gui/TMessageDialog.h"
#include "tests/support/TempFolder.h"
#include "tests/users/ResultsLogBuilder.h"
#include "userdialogs/TArchiveDialog.h"
#include "userdialogs/TChartDialog.h"
#include "userdialogs/TControlDialog.h"
#include "userdialogs/TProfileDialog.h"
#include "userdialogs/TResultsChart.h"
#include "userdialogs/TSelectUserDialog.h"
#include "users/CurrentProfile.h"
#include "users/ResultsExport.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace pelzo {
namespace {

std::unique_ptr<TFont> OpenMenuFont() {
    if (const auto file = FindForRead("fonts\\menu.ttf"))
        return TFont::OpenTrueType(file->string(), ScaleLen(16));
    return nullptr;
}

class Gallery {
public:
    Gallery(TScreen& screen, std::filesystem::path folder, std::string language)
        : m_screen(screen), m_folder(std::move(folder)), m_language(std::move(language)) {}

    bool Save(const char* name) {
        const std::string path =
            (m_folder / (std::string(name) + "-" + m_language + ".png")).string();
        if (!m_screen.SavePng(path)) {
            std::fprintf(stderr, "userdialogs_gallery: cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    }
    bool SaveSurface(SDL_Surface& surface, const char* name) {
        const std::string path =
            (m_folder / (std::string(name) + "-" + m_language + ".png")).string();
        if (!SaveSurfacePng(surface, path))
            return false;
        std::printf("%s\n", path.c_str());
        return true;
    }
    void Clear() { m_screen.Clear(m_screen.MapColour(22)); }

private:
    TScreen& m_screen;
    std::filesystem::path m_folder;
    std::string m_language;
};

void MakeSampleData(const std::filesystem::path& dataDir) {
    test::RegisterChildren(dataDir, {"Anna", "Bruno"});
    test::ResultsLogBuilder log;
    log.Game(1, "01/03/2026", "10:00:00", {{0, 3, 0}, {3, 5, 3}, {1, 4, 1}})
        .Game(2, "01/03/2026", "11:00:00", {{1, 4, 1}})
        .Game(1, "03/03/2026", "09:30:00", {{2, 4, 2}, {4, 4, 1}, {5, 5, 0}, {0, 4, 0}})
        .Game(1, "05/03/2026", "09:40:00", {{3, 5, 1}, {4, 6, 0}, {1, 6, -1}})
        .Game(1, "08/03/2026", "10:10:00", {{5, 6, 0}, {0, 5, 0}, {2, 6, 1}, {3, 6, 0}});
    log.WriteTo(dataDir);
}

int Run(const std::filesystem::path& folder, const std::string& language) {
    std::filesystem::create_directories(folder);
    test::TempFolder data;
    test::EnvVar dataDir("PELZO_DATA_DIR", data.Path().string());
    auto screen = TScreen::Create();
    if (!screen)
        return 1;
    const ActiveScreenScope scope(*screen);
    const auto font = OpenMenuFont();
    if (!font) {
        std::fprintf(stderr, "userdialogs_gallery: no font\n");
        return 1;
    }
    screen->SetFont(font.get());
    auto archive = TJoinFile::Load("resource.bin");
    SetMainArchive(archive.get());
    SetStringTable(TStringTable::FromFile(language + "\\pelzo.str"));
    MakeSampleData(data.Path());
    Gallery gallery(*screen, folder, language);
    bool ok = true;

    const auto browser = [](TMenuContext&, std::string_view, std::string_view) {};
    {
        gallery.Clear();
        TMenuContext menu(0);
        menu.PushDialog(std::make_unique<TProfileDialog>());
        ok = gallery.Save("profile-menu") && ok;
        std::string chosen;
        menu.PushDialog(std::make_unique<TSelectUserDialog>(
            ScaleLen(120), ScaleLen(30), ScaleLen(520), ScaleLen(450), GetText(7, 1), chosen,
            std::vector<std::string>{"Anna", "Bruno", "Carla", "Davide"}));
        ok = gallery.Save("user-chooser") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        menu.PushDialog(std::make_unique<TArchiveDialog>(THostLibrary::InProgramFolder(), browser));
        ok = gallery.Save("results-archive") && ok;
        const auto registry = OpenProfileRegistry();
        const ResultsExport results = ExportResults(*registry, "Anna");
        menu.PushDialog(
            std::make_unique<TChartDialog>("Anna", results, THostLibrary::InProgramFolder()));
        ok = gallery.Save("results-chart") && ok;
        // The picture that is printed with the text.
        const SurfacePtr printed =
            RenderChartPicture("Anna", results.history.Exercises(), font.get());
        ok = printed && gallery.SaveSurface(*printed, "results-chart-printed") && ok;
        menu.PushDialog(std::make_unique<TMessageDialog>(ScaleLen(320), ScaleLen(240),
                                                         GetText(9, 63), data.Path().string(), 0));
        ok = gallery.Save("results-saved") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        TDeviceSettings settings;
        menu.PushDialog(std::make_unique<TControlDialog>(settings, nullptr, nullptr));
        menu.Idle();
        ok = gallery.Save("control-off") && ok;
        settings.enabled = 1;
        settings.kind = 4;
        menu.Idle();
        ok = gallery.Save("control-switchbox") && ok;
        settings.kind = 1;
        menu.Idle();
        ok = gallery.Save("control-keyboard") && ok;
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
