// The user dialogs gallery: a developer tool that opens every dialog of the
// profile menu, the results archive and the control dialog on sample data
// (a temporary data folder with two children and their games) and saves the
// screen of each as a PNG picture, in the language given.
//
// Usage: userdialogs_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "base/Shapes.h"
#include "core/Scale.h"
#include "core/TMenuContext.h"
#include "gui/TMessageDialog.h"
#include "tests/support/GalleryScreen.h"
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

// Anna, number 1, has four games on four days, which gives her chart a course over time. Bruno's
// single game lies between them and must stay out of her results.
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

int Run(const test::GalleryArgs& args) {
    test::TempFolder data;
    // The dialogs find their files through this variable, so it is set before any data is written
    // or any dialog opened. Being declared after the folder, it is also destroyed before it.
    test::EnvVar dataDir("PELZO_DATA_DIR", data.Path().string());
    test::GalleryScreen gallery("userdialogs_gallery", args);
    if (!gallery.Ready())
        return 1;
    MakeSampleData(data.Path());
    bool ok = true;

    // The archive dialog wants a help browser, but no help is opened here, so an empty function is
    // enough.
    const auto browser = [](TMenuContext&, std::string_view, TTextLines) {};
    {
        gallery.Clear();
        // Each block has its own menu context. Dialogs pushed within a block stack up on the
        // screen, and leaving the block closes them before the next pictures.
        TMenuContext menu(0);
        menu.PushDialog(std::make_unique<TProfileDialog>());
        // The picture is saved before ok is looked at, so one failure does not keep the later
        // pictures from being tried.
        ok = gallery.SaveNamed("profile-menu") && ok;
        std::string chosen;
        // The chooser shows the names it is given, so Carla and Davide can be listed without being
        // in the registry.
        menu.PushDialog(std::make_unique<TSelectUserDialog>(
            ScaleLen(120), ScaleLen(30), ScaleLen(520), ScaleLen(450), GetText(7, 1), chosen,
            std::vector<std::string>{"Anna", "Bruno", "Carla", "Davide"}));
        ok = gallery.SaveNamed("user-chooser") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        menu.PushDialog(std::make_unique<TArchiveDialog>(THostLibrary::InProgramFolder(), browser));
        ok = gallery.SaveNamed("results-archive") && ok;
        // Opened after MakeSampleData, so the export finds Anna's entry and her games.
        const auto registry = OpenProfileRegistry();
        const ResultsExport results = ExportResults(*registry, "Anna");
        menu.PushDialog(
            std::make_unique<TChartDialog>("Anna", results, THostLibrary::InProgramFolder()));
        ok = gallery.SaveNamed("results-chart") && ok;
        // The picture that is printed with the text.
        const SurfacePtr printed =
            RenderChartPicture("Anna", results.history.Exercises(), &gallery.Font());
        // The check of printed comes first because rendering may give no picture, and the pointer
        // is dereferenced right after it.
        ok = printed && gallery.SaveSurfaceNamed(*printed, "results-chart-printed") && ok;
        menu.PushDialog(std::make_unique<TMessageDialog>(ScaleLen(320), ScaleLen(240),
                                                         GetText(9, 63), data.Path().string(), 0));
        ok = gallery.SaveNamed("results-saved") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        TDeviceSettings settings;
        menu.PushDialog(std::make_unique<TControlDialog>(settings, nullptr, nullptr));
        // The dialog takes over the record in an idle turn. The settings are changed below without
        // any key or click, so each change needs this call before its picture is saved.
        menu.Idle();
        ok = gallery.SaveNamed("control-off") && ok;
        settings.enabled = 1;
        settings.kind = 4;
        menu.Idle();
        ok = gallery.SaveNamed("control-switchbox") && ok;
        settings.kind = 1;
        menu.Idle();
        ok = gallery.SaveNamed("control-keyboard") && ok;
    }
    // The tool ends with 0 only when each picture was saved, so a script can rely on the exit
    // code.
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    return pelzo::Run(pelzo::test::GalleryArgs::Read(argc, argv));
}
