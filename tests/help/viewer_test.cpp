// The help viewer on the screen: the shipped pages with the shipped fonts,
// scrolling, the page background, faces confined to the fonts folder and
// pages that cannot be read or are made to break it.

#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "graphics/TFont.h"
#include "gui/TScrollBar.h"
#include "help/THTMLViewer.h"
#include "help/THtmlFontCache.h"
#include "tests/help/HelpTestSupport.h"
#include "tests/support/BuiltProgram.h"

#include <filesystem>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// The tests build a viewer with Viewer() and drive it with Press(); no dialog hosts it, so both
// helpers do by hand what the dialog would. Pixel(), Role(), Screen() and the user folder come
// from the base fixture.
class ViewerTest : public test::HelpTest {
protected:
    std::unique_ptr<THTMLViewer> Viewer(const std::string& stored, std::uint32_t options = 0) {
        auto viewer = std::make_unique<THTMLViewer>(100, 50, 699, 549, stored, options);
        viewer->SetState(sfFocused, true);
        return viewer;
    }
    // A page key handed to the viewer as the dialog would.
    void Press(THTMLViewer& viewer, int key) {
        // HandleEvent marks an event as taken by setting its key to 0 in the caller's record, so
        // the same record is checked afterwards.
        TEvent event;
        event.keyState = ksPressed;
        event.key = key;
        event.sym = key;
        viewer.HandleEvent(event);
        EXPECT_EQ(event.key, 0) << "the viewer takes the key";
    }
};

TEST_F(ViewerTest, ShippedPagesShowInTheirFacesAndScrollByTheWindow) {
    const fs::path program = test::BuiltProgramFolder();
    if (!fs::exists(program / "en" / "help" / "pelzo.htm")) {
        GTEST_SKIP() << "the help pages are not built";
    }
    // The stored names below are relative, so this must be set before the first viewer is built
    // for them to resolve against the built program.
    const test::EnvVar shippedPages("PELZO_PROGRAM_DIR", program.string());
    int pages = 0;
    for (const char* language : {"it", "en"}) {
        for (const auto& entry : fs::directory_iterator(program / language / "help")) {
            SCOPED_TRACE(entry.path().string());
            ++pages;
            // Stored names use backslashes, as in en\help\pelzo.htm, although the folder being
            // listed uses the platform's own separator.
            const std::string stored =
                std::string(language) + "\\help\\" + entry.path().filename().string();
            auto viewer = Viewer(stored);
            ASSERT_GT(viewer->Runs().size(), 20u);
            // arial in several sizes and bold: the faces the pages name, from files.
            EXPECT_GE(viewer->Fonts().OpenedCount(), 3);
            // Both corners belong to the area, hence the + 1: rows 50 to 549 make a window of 500.
            const Rect inner = viewer->InnerArea();
            const int window = inner.y2 - inner.y1 + 1;
            ASSERT_GT(viewer->TextHeight(), window) << "every guide is longer than a window";
            // The largest scroll position puts the last text row at the bottom of the window: 1700
            // rows of text in a window of 500 give 1200.
            EXPECT_EQ(viewer->ScrollBar().Maximum(), viewer->TextHeight() - window);
            viewer->Redraw();
            EXPECT_NE(Pixel(inner.x1 + 1, inner.y1 + 1), Role(roFace)) << "the page background";
            int expected = 0;
            // Each PageDown moves a whole window until the end cuts it short: with a window of 500
            // and a maximum of 1200 the positions are 500, 1000, 1200. The limit of 40 presses
            // stops a loop that makes no progress; with the extra press below, a page needing more
            // than 41 would fail.
            for (int k = 0; k < 40 && expected < viewer->ScrollBar().Maximum(); ++k) {
                Press(*viewer, key::PageDown);
                expected = std::min(expected + window, viewer->ScrollBar().Maximum());
                EXPECT_EQ(viewer->ScrollPos(), expected);
            }
            Press(*viewer, key::PageDown);
            EXPECT_EQ(viewer->ScrollPos(), viewer->ScrollBar().Maximum());
            Press(*viewer, key::PageUp);
            // PageUp counts back from the clamped end, not from the last whole step: from 1200 it
            // lands on 700, not 500.
            EXPECT_EQ(viewer->ScrollPos(), std::max(0, expected - window));
        }
    }
    // Every entry of both help folders counts, so adding or removing a file there changes this
    // number.
    EXPECT_EQ(pages, 6);
}

TEST_F(ViewerTest, AShortPageOnItsBackgroundDoesNotScroll) {
    user.Write("page.htm", "<body bgcolor=#ff0000>\n<p>Short</p>");
    auto viewer = Viewer("page.htm");
    viewer->Redraw();
    const Rect inner = viewer->InnerArea();
    // The bottom right corner lies far from the one short word at the top, so the pixel can only
    // show the background.
    EXPECT_EQ(Pixel(inner.x2 - 1, inner.y2 - 1), Screen().RgbToPixel(255, 0, 0));
    EXPECT_EQ(viewer->ScrollBar().Maximum(), 0);
    // Press also checks that the key is taken, even though there is nowhere to scroll.
    Press(*viewer, key::PageDown);
    EXPECT_EQ(viewer->ScrollPos(), 0);
}

TEST_F(ViewerTest, FacesAreFontFilesOfTheFontsFolderOnly) {
    const fs::path sans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    ASSERT_TRUE(fs::exists(sans));
    // Every copy is the same readable font, so a refused face can only be due to where the file
    // lies or how it is named, not to its contents.
    fs::create_directories(user.Path() / "fonts" / "sub");
    fs::copy_file(sans, user.Path() / "fonts" / "good.ttf");
    fs::copy_file(sans, user.Path() / "evil.ttf");
    fs::copy_file(sans, user.Path() / "fonts" / "sub" / "evil.ttf");
    fs::copy_file(sans, user.Path() / "fonts" / ".hidden.ttf");
    user.Write("page.htm", "<font face=good>a</font> <font face=../evil>b</font> "
                           "<font face=sub/evil>c</font> <font face=sub\\evil>d</font> "
                           "<font face=" +
                               (user.Path() / "evil").string() +
                               ">e</font> <font face=.hidden>f</font> <font face=missing>g</font>");
    auto viewer = Viewer("page.htm");
    // Seven runs but one opened font: only "good" leads to a file, and the other six share font 0,
    // which is not counted as opened.
    EXPECT_EQ(viewer->Fonts().OpenedCount(), 1);
    ASSERT_EQ(viewer->Runs().size(), 7u);
    EXPECT_NE(viewer->Runs()[0].font, 0) << "good.ttf in the fonts folder";
    for (std::size_t k = 1; k < 7; ++k) {
        EXPECT_EQ(viewer->Runs()[k].font, 0) << viewer->Runs()[k].text << " in the default font";
        EXPECT_GT(viewer->Runs()[k].width, 0);
    }
    viewer->Redraw();
}

TEST_F(ViewerTest, PagesThatCannotBeReadOrAreMadeToBreakItShowWithoutHarm) {
    // A thousand lists and fonts are opened and never closed, each with another size, which
    // strains both the nesting and the font cache.
    std::string nested;
    for (int k = 0; k < 1000; ++k) {
        nested += "<ul><li><font size=" + std::to_string(k) + ">level";
    }
    // A folder with a page's name exists, so a check for existence alone would not catch it.
    fs::create_directories(user.Path() / "folder.htm");
    user.Write("nested.htm", nested);
    user.Write("word.htm", "<p>" + std::string(100000, 'w') + "</p>");
    user.Write("unclosed.htm", "<b><i><center><pre>text\n<font face=x color=#12");
    // The explicit length of 7 keeps the zero bytes; without it the string would end before its
    // first character.
    user.Write("binary.htm", std::string("\0\x01\xff<\0>\x80", 7) + std::string(3000, '\xe8'));
    struct Case {
        std::string stored;
        std::uint32_t options;
        bool empty;
    };
    const Case cases[] = {
        {"missing.htm", 0, true},         {"folder.htm", 0, true},
        {"nested.htm", 0, false},         {"word.htm", 0, false},
        {"word.htm", hvPlainText, false}, {"unclosed.htm", 0, false},
        {"binary.htm", 0, false},         {"binary.htm", hvPlainText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto viewer = Viewer(c.stored, c.options);
        EXPECT_EQ(viewer->Runs().empty(), c.empty);
        // Sizes beyond the largest the viewer opens share one font.
        EXPECT_LE(viewer->Fonts().OpenedCount(), static_cast<int>(THtmlFontCache::kMaxFonts));
        // Drawing before and after the page key covers both the top of the page and a scrolled
        // position.
        viewer->Redraw();
        Press(*viewer, key::PageDown);
        viewer->Redraw();
    }
}

} // namespace
} // namespace pelzo
