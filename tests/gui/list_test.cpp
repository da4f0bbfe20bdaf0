/*
 * Drives scroll bars, list boxes and file lists with made-up mouse and key events, then checks the
 * result in three places: the caller's variable, the view's geometry and single pixels. The
 * controls are bound to a variable or buffer of the test, so the effect of an event is read there
 * directly. A fixture inserts the control into a dialog, selects it so that keys reach it, and
 * pushes the dialog. Mouse and key effects are checked at once, while posted commands are read
 * from `commands` after Drain. The file lists read temporary folders reached through two
 * environment variables.
 */
#include "base/FileAccess.h"
#include "core/Commands.h"
#include "gui/TAnalogSel.h"
#include "gui/TDialog.h"
#include "gui/TFileList.h"
#include "gui/TFileListBox.h"
#include "gui/TListBox.h"
#include "gui/TScrollBar.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace pelzo {
namespace {

class ScrollTest : public test::GuiTest {
protected:
    // The start value has to be stored before the bar is built, because the constructor already
    // clamps it through the pointer. Moving the dialog into Push passes on ownership only, so
    // `bar` stays valid for as long as the dialog lives.
    TScrollBar* Make(int min, int max, int step, int page, std::int32_t start) {
        value = start;
        auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, 0);
        bar = dialog->Insert(
            std::make_unique<TScrollBar>(100, 100, 120, 400, 0, &value, min, max, step, page));
        {
            // The inner braces end this lock before Push, so the dialog is not pushed while the
            // lock is held.
            const TDrawingLock lock;
            dialog->SelectChild(bar);
        }
        Push(std::move(dialog));
        return bar;
    }
    std::int32_t value = 0;
    TScrollBar* bar = nullptr;
};

TEST_F(ScrollTest, GeometryOfAVerticalBar) {
    Make(0, 10, 1, 5, 0);
    EXPECT_FALSE(bar->Horizontal());
    EXPECT_EQ(bar->left, 100); // 120 - (800 / 48 + 4)
    // Rect corners are inclusive: 100..120 is 21 pixels, which is why the track begins at 121 and
    // ends at 379.
    EXPECT_EQ(bar->Button1(), (Rect{100, 100, 120, 120}));
    EXPECT_EQ(bar->Button2(), (Rect{100, 380, 120, 400}));
    // Track 121..379 (259 pixels); thumb 5 * 259 / 15 = 86.
    EXPECT_EQ(bar->ThumbLength(), 86);
    EXPECT_EQ(bar->Thumb().y1, 121);
    // The arrow points up: black at the top of the inset, face below the point.
    EXPECT_EQ(Pixel(110, 105), Role(roDarkFill));
    EXPECT_EQ(Pixel(110, 103), Role(roFace));
}

TEST_F(ScrollTest, EqualBoundsKeepTheThumbAtTheStartAndArrowsDoNothing) {
    // The start value 9 lies outside the range 3..3 on purpose.
    Make(3, 3, 1, 0, 9);
    EXPECT_EQ(value, 3); // clamped by the constructor
    // Range and page are both 0 here, so the proportion page * track / (range + page) has no
    // divisor; the thumb gets a length of 20 instead.
    EXPECT_EQ(bar->ThumbLength(), 20);
    EXPECT_EQ(bar->Thumb().y1, 121);
    Click(110, 390);
    Click(110, 110);
    EXPECT_EQ(value, 3);
}

TEST_F(ScrollTest, HeldArrowStepsOnPressAndEachRepeatTickUntilThePointerLeaves) {
    Make(0, 100, 5, 10, 50);
    Mouse(110, 390, mbLeftPressed | mbLeftHeld);
    EXPECT_EQ(value, 55);
    EXPECT_NE(bar->options & sbButton2Held, 0U);
    // Holding without the repeat flag must not step, or the speed would depend on how many mouse
    // events arrive.
    Mouse(110, 390, mbLeftHeld);
    EXPECT_EQ(value, 55);
    Mouse(110, 390, mbLeftHeld | mbLeftRepeat);
    Mouse(110, 390, mbLeftHeld | mbLeftRepeat);
    EXPECT_EQ(value, 65);
    Mouse(300, 390, mbLeftHeld | mbLeftRepeat); // slid off the button
    EXPECT_EQ(bar->options & sbButton2Held, 0U);
    // Coming back with the button still down does not resume the stepping: leaving cleared the
    // held flag, and only a new press sets it again.
    Mouse(110, 390, mbLeftHeld | mbLeftRepeat);
    EXPECT_EQ(value, 65);
    Mouse(110, 390, mbLeftReleased);
    // Track clicks page one step; keys step too.
    Click(110, 370);
    // The click below the thumb moves by the step of 5, from 65 to 70, and not by the page of 10.
    EXPECT_EQ(value, 70);
    Click(110, 125);
    EXPECT_EQ(value, 65);
    Key(key::Up);
    EXPECT_EQ(value, 60);
    Key(key::Down);
    Key(key::Down);
    EXPECT_EQ(value, 70);
    Key(key::Left); // not the keys of a vertical bar
    EXPECT_EQ(value, 70);
}

TEST_F(ScrollTest, DraggingTheThumbFollowsThePointerAndClamps) {
    Make(0, 10, 1, 5, 0);
    Mouse(110, 130, mbLeftPressed | mbLeftHeld); // on the thumb (121..206)
    EXPECT_TRUE(bar->Has(sfDragging));
    // The thumb keeps its distance to the pointer, so 86 pixels of movement count whatever point
    // was grabbed. 86 * 10 / 173 is 4.97, which must round to 5; cutting off the fraction would
    // give 4.
    Mouse(110, 130 + 86, mbLeftHeld); // half of the free track (173 / 2)
    EXPECT_EQ(value, 5);
    Mouse(110, 599, mbLeftHeld);
    EXPECT_EQ(value, 10);
    Mouse(110, 0, mbLeftHeld);
    EXPECT_EQ(value, 0);
    Mouse(110, 0, mbLeftReleased);
    EXPECT_FALSE(bar->Has(sfDragging));
    // The pointer is on the track with the button held, but the release ended the drag and no new
    // press came, so the value stays.
    Mouse(110, 300, mbLeftHeld);
    EXPECT_EQ(value, 0);
}

TEST_F(ScrollTest, AnalogSelectorPrintsItsValueBesideItself) {
    std::int32_t level = 5;
    TGroup group(0, 0, 799, 599, 0);
    // The group is used without a dialog or a push, so the test draws it itself with Redraw.
    group.state &= ~sfFramed;
    auto* slider =
        group.Insert(std::make_unique<TAnalogSel>(100, 100, 300, 120, 0, &level, 5, 50, 5));
    group.Redraw();
    EXPECT_TRUE(slider->Horizontal());
    EXPECT_EQ(slider->Page(), 0);
    EXPECT_EQ(slider->ShownValue(), 5);
    // "5" at x = 300 + 12; the test font's glyph box starts one pixel in.
    EXPECT_EQ(Pixel(313, 109), Role(roDarkFill));
    // Changing the variable from outside needs a Redraw to become visible; the slider then reads
    // the new value through its pointer.
    level = 45;
    slider->Redraw();
    EXPECT_EQ(slider->ShownValue(), 45);
    // Glyphs are 8 pixels wide, so the second digit starts at 312 + 8 and its box one pixel
    // further in, at 321.
    EXPECT_EQ(Pixel(321, 109), Role(roDarkFill)); // the second digit
}

class ListTest : public test::GuiTest {
protected:
    void Build(int count) {
        for (int i = 1; i <= count; ++i) {
            lines.AppendText("line " + std::to_string(i));
        }
        auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, 0);
        // Rows of 8 + 2 = 10 pixels: (200 - 5) / 10 = 19 rows.
        list = dialog->Insert(std::make_unique<TListBox>(100, 100, 400, 300, 0, &selected, &lines));
        {
            const TDrawingLock lock;
            dialog->SelectChild(list);
        }
        Push(std::move(dialog));
    }
    // Gives a y inside a visible row, counted from 0 at the top of the view, so the line hit also
    // depends on the scroll position: line = TopRow() + row + 1.
    [[nodiscard]] int RowY(int row) const { return 100 + 3 + row * 10 + 4; }

    TStringList lines;
    std::int32_t selected = 0;
    TListBox* list = nullptr;
};

TEST_F(ListTest, ShortListHasNoScrollRangeAndPageDownGoesToTheEnd) {
    Build(5);
    EXPECT_EQ(list->Rows(), 19);
    // The box shrinks to whole rows: 19 rows of 10 pixels plus 5 for the border end at 295, not at
    // the 300 asked for.
    EXPECT_EQ(list->bottom, 100 + 190 + 5);
    EXPECT_EQ(list->ScrollBar()->Maximum(), 0);
    Key(key::PageDown);
    EXPECT_EQ(selected, 5);
    Key(key::PageUp);
    EXPECT_EQ(selected, 1);
    Click(200, RowY(7)); // below the last line: nothing
    EXPECT_EQ(selected, 1);
}

TEST_F(ListTest, ClickSelectsDoubleClickAndEnterPostTen) {
    Build(40);
    // The scroll range is lines minus rows, 40 - 19 = 21, and is held at 0 when all lines fit.
    EXPECT_EQ(list->ScrollBar()->Maximum(), 21);
    Click(200, RowY(2));
    EXPECT_EQ(selected, 3);
    // The selected row's bar is yellow, the text white.
    EXPECT_EQ(Pixel(110, RowY(2)), Role(roListBar));
    EXPECT_EQ(Pixel(111, RowY(2) - 1), Role(roListSelectedText));
    Mouse(200, RowY(4), mbLeftPressed | mbLeftHeld | mbLeftDouble);
    Mouse(200, RowY(4), mbLeftReleased);
    EXPECT_EQ(selected, 5);
    Key(key::Return, 13);
    Drain();
    // One command comes from the double click and one from Enter; the single click before them
    // selected a line without posting any.
    EXPECT_EQ(commands, (std::vector<int>{cmItemChosen, cmItemChosen}));
    // Moving down past the last row scrolls the list.
    for (int i = 0; i < 20; ++i) {
        Key(key::Down);
    }
    EXPECT_EQ(selected, 25);
    // The list scrolls just far enough to keep the selection in the last row: 25 - 19 = 6.
    EXPECT_EQ(list->TopRow(), 6);
    Key(key::PageDown);
    Key(key::PageDown);
    // A page is 19 lines, so the first press would reach 44 and is held at 40; the second changes
    // nothing.
    EXPECT_EQ(selected, 40);
    EXPECT_EQ(list->TopRow(), 21);
}

TEST_F(ListTest, DraggingAboveTheListScrollsAtRepeatTicks) {
    Build(40);
    Key(key::PageDown);
    Key(key::PageDown);
    EXPECT_EQ(selected, 38);
    EXPECT_EQ(list->TopRow(), 19);
    Mouse(200, RowY(0), mbLeftPressed | mbLeftHeld);
    EXPECT_EQ(selected, 20);
    Mouse(200, 60, mbLeftHeld | mbLeftRepeat);
    Mouse(200, 60, mbLeftHeld | mbLeftRepeat);
    EXPECT_EQ(selected, 18);
    EXPECT_EQ(list->TopRow(), 17);
    Mouse(200, 60, mbLeftReleased);
    Mouse(200, 60, mbLeftHeld | mbLeftRepeat);
    EXPECT_EQ(selected, 18);
}

TEST_F(ListTest, WheelEventsChangeNothing) {
    Build(40);
    Click(200, RowY(2));
    // The event carries a position inside the list, so it is ignored for its type and not for
    // missing the view.
    TEvent wheel = At(200, RowY(2));
    wheel.sdl.type = SDL_MOUSEWHEEL;
    Turn(wheel);
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(list->TopRow(), 0);
}

class FileListTest : public test::GuiTest {
protected:
    // The folders are declared before the variables because members are built in declaration order
    // and the variables need the folders' paths. They are also destroyed last.
    FileListTest()
        : m_homeEnv("PELZO_HOME", m_home.Path().string()),
          m_shippedEnv("PELZO_PROGRAM_DIR", m_shipped.Path().string()) {
        m_home.Write("lists/my_list.txt", "user");
        m_home.Write("lists/Other.TXT", "x");
        m_home.Write("lists/notes.doc", "x");
        // Names with a backslash or a tab and names starting with a dot are left out of the lists,
        // as the expected values below show.
        m_home.Write("lists/back\\slash.txt", "x");
        m_home.Write("lists/tab\tname.txt", "x");
        m_home.Write("lists/.hidden.txt", "x");
        m_home.Write("lists/caff\xc3\xa8.txt", "x");
        m_home.Write("lists/sub_folder/inner.txt", "x");
        // The same name exists in both folders and must be listed once.
        m_shipped.Write("lists/my_list.txt", "shipped");
        m_shipped.Write("lists/shipped.txt", "x");
        for (const char* name : {"frutta.ese", "mela.rossa.ese", "frutta mia.ese"}) {
            m_home.Write(std::string("names/") + name, "x");
        }
    }

private:
    test::TempFolder m_home;
    test::TempFolder m_shipped;
    test::EnvVar m_homeEnv;
    test::EnvVar m_shippedEnv;
};

std::vector<std::string> LinesOf(const TStringList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) {
        out.emplace_back(list.TextAt(i));
    }
    // Sorting by byte value makes the comparison independent of the list's own order, which the
    // next test but one checks through TextAt.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(FileListTest, FlagsFilterAndNamesFromBothFolders) {
    struct Case {
        const char* extension;
        std::uint32_t flags;
        std::vector<std::string> expected;
    };
    // The extension matches with or without its dot and in either letter case. It does not filter
    // folders, which get a trailing backslash only when files are listed too. Accented names are
    // shown in a one-byte encoding.
    const Case cases[] = {
        {"txt", flFiles, {"Other.TXT", "caff\xe8.txt", "my_list.txt", "shipped.txt"}},
        {".TXT", flFiles | flCutAtDot, {"Other", "caff\xe8", "my_list", "shipped"}},
        {"txt",
         flFiles | flCutAtDot | flUnderscoreAsSpace,
         {"Other", "caff\xe8", "my list", "shipped"}},
        {"", flFiles, {"Other.TXT", "caff\xe8.txt", "my_list.txt", "notes.doc", "shipped.txt"}},
        {"", flFolders, {"sub_folder"}},
        {"txt",
         flFolders | flFiles,
         {"Other.TXT", "caff\xe8.txt", "my_list.txt", "shipped.txt", "sub_folder\\"}},
        {"", flFolders | flUnderscoreAsSpace, {"sub folder"}},
    };
    for (const auto& c : cases) {
        TFileList list("lists", c.extension, c.flags);
        EXPECT_EQ(LinesOf(list), c.expected) << c.extension << " flags " << c.flags;
    }
    TFileList list("lists", "txt", flFiles);
    const int accented = list.IndexOfText("caff\xe8.txt");
    ASSERT_GE(accented, 0);
    EXPECT_EQ(list.RawName(accented), "caff\xc3\xa8.txt"); // the file system's bytes stay available
}

TEST_F(FileListTest, NamesShownWithoutTheirExtensionAreOrderedAsShown) {
    // Cut at the first dot, "mela.rossa" would show as "mela"; ordered by
    // file name, "frutta mia.ese" would come before "frutta.ese".
    TFileList list("names", "ese", flFiles | flCutAtDot);
    std::vector<std::string> shown;
    for (int i = 0; i < list.Count(); ++i) {
        shown.emplace_back(list.TextAt(i));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"frutta", "frutta mia", "mela.rossa"}));
    // The raw names must be reordered along with the shown ones, or an index would open a
    // different file.
    EXPECT_EQ(list.RawName(1), "frutta mia.ese");
}

TEST_F(FileListTest, FileListBoxSelectsTheCallersNameAndCopiesTheSelection) {
    char name[12] = "shipped";
    auto dialog = std::make_unique<TDialog>(50, 50, 749, 549, 0);
    auto* box = dialog->Insert(std::make_unique<TFileListBox>(
        100, 100, 400, 300, 0, name, sizeof name, "lists", "txt", flFiles | flCutAtDot));
    {
        const TDrawingLock lock;
        dialog->SelectChild(box);
    }
    Push(std::move(dialog));
    ASSERT_GT(box->Selection(), 0);
    // Selections count from 1 and list indexes from 0, hence the - 1 here and the + 1 below.
    EXPECT_STREQ(box->Files().TextAt(box->Selection() - 1), "shipped");
    EXPECT_STREQ(name, "shipped");
    box->Select(box->Files().IndexOfText("my_list") + 1);
    EXPECT_STREQ(name, "my_list");
    Key(key::Home); // not a list key: nothing changes
    EXPECT_STREQ(name, "my_list");
    // An unknown name clears both the selection and the caller's buffer.
    box->SelectByName("nothing");
    EXPECT_EQ(box->Selection(), 0);
    EXPECT_STREQ(name, "");

    char small[4] = "";
    TFileListBox cut(100, 100, 400, 300, 0, small, sizeof small, "lists", "txt", flFiles);
    cut.Select(1);
    EXPECT_EQ(std::string(small).size(), 3U); // cut to the buffer with its zero

    char absent[20] = "missing";
    TFileListBox none(100, 100, 400, 300, 0, absent, sizeof absent, "lists", "txt", flFiles);
    EXPECT_EQ(none.Selection(), 0);
    EXPECT_STREQ(absent, "");
    // Reloading replaces the lines but does not select the single match by itself.
    none.Reload("lists", "doc", flFiles);
    EXPECT_EQ(none.LineCount(), 1);
    EXPECT_EQ(none.Selection(), 0);
}

} // namespace
} // namespace pelzo
