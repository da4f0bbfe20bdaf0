// Frames of the mini browser on every shipped help page in both languages
// (top, one page down, the end) and on an exported text with its buttons.

#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "gui/TScrollBar.h"
#include "help/HelpDialogs.h"
#include "help/THTMLViewer.h"
#include "help/TMiniBrowser.h"
#include "tests/help/HelpFrames.h"

namespace pelzo {
namespace {

// Pixels in the text area that differ from its background: text was drawn.
int InkIn(const TScreen& screen, const THTMLViewer& viewer) {
    // Samples one pixel in four, every second column of every second row, so the result is about a
    // quarter of the pixels with ink. The bounds are inclusive: x2 and y2 still belong to the
    // area.
    const Rect inner = viewer.InnerArea();
    int ink = 0;
    for (int y = inner.y1; y <= inner.y2; y += 2) {
        for (int x = inner.x1; x <= inner.x2; x += 2) {
            ink += screen.ReadPixel(x, y) != viewer.Background() ? 1 : 0;
        }
    }
    return ink;
}

// The press is handled before HandleEvent returns, so the tests read the new scroll position
// straight afterwards.
void PageDown(TMenuContext& menu) {
    TEvent event;
    event.keyState = ksPressed;
    event.key = key::PageDown;
    event.sym = key::PageDown;
    menu.HandleEvent(event);
}

using HelpBrowserFrames = test::HelpFrames;

TEST_F(HelpBrowserFrames, EveryHelpPageInBothLanguages) {
    for (const std::string language : {"it", "en"}) {
        Language(language);
        for (const HelpPage page : {hpTitleScreen, hpMainMenu, hpDevices}) {
            TMenuContext menu(0);
            OpenHelpPage(menu, page);
            // A dialog of another type gives null here, and the assertion leaves the test before
            // browser is used.
            auto* browser = dynamic_cast<TMiniBrowser*>(menu.TopDialog());
            ASSERT_NE(browser, nullptr);
            const std::string name = language + "-help-" + std::to_string(page);
            EXPECT_GT(InkIn(*screen, browser->Viewer()), 1000) << name;
            Save(name + "-top");
            PageDown(menu);
            EXPECT_GT(browser->Viewer().ScrollPos(), 0);
            Save(name + "-down");
            // Presses beyond the last page must leave the position exactly at the scroll bar's
            // maximum, neither short of it nor past it.
            for (int k = 0; k < 20; ++k) {
                PageDown(menu);
            }
            EXPECT_EQ(browser->Viewer().ScrollPos(), browser->Viewer().ScrollBar().Maximum());
            Save(name + "-end");
        }
    }
}

TEST_F(HelpBrowserFrames, AnExportedTextWithItsButtons) {
    for (const std::string language : {"it", "en"}) {
        Language(language);
        TMenuContext menu(0);
        OpenText(menu, "Anna",
                 TTextLines("Anna - 18/12/2026 10:15\nElicottero: 4 oggetti, 0 errori\n"
                            "UFO: 5 oggetti, 2 errori\nAscensore: 3 oggetti, 1 errore\n" +
                            std::string(120, '=') + "\n"));
        auto* browser = dynamic_cast<TMiniBrowser*>(menu.TopDialog());
        ASSERT_NE(browser, nullptr);
        const THTMLViewer& viewer = browser->Viewer();
        // The text has five source lines, so more than five runs means that at least one was
        // broken. The row of 120 equals signs has no blank to wrap at and has to be cut inside.
        EXPECT_GT(viewer.Runs().size(), 5u) << "the long line wraps";
        for (const HtmlRun& run : viewer.Runs()) {
            // run.x counts from the left edge of the inner area, so x1 is added before comparing
            // with the right edge.
            EXPECT_LE(viewer.InnerArea().x1 + run.x + run.width, viewer.InnerArea().x2);
        }
        Save(language + "-results");
    }
}

} // namespace
} // namespace pelzo
