// The editors' picture lines: references split and joined, objects of one
// or three lines moved, removed and changed as whole groups.

#include "authoring/TPictureLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pelzo {
namespace {

using Lines = std::vector<std::string>;

// Checks picture references and the flat line list that groups them into objects. A table drives
// the split of a line into directory and name, then joins the parts again where both are
// non-empty. The object tests edit one list step by step, so an expectation holds only after the
// edits above it: the swap decides which group the later change and removal touch. Refused calls
// are mixed in, and the following comparisons of the lines show that they changed nothing.
TEST(PictureLines, ReferencesSplitAtTheirLastSeparator) {
    struct Case {
        const char* line;
        const char* directory;
        const char* name;
    };
    const Case cases[] = {
        {"\\home\\anna\\img\\mela.png", "\\home\\anna\\img", "mela.png"},
        {"/home/anna/img/mela.png", "\\home\\anna\\img", "mela.png"},
        {"\\home\\a.b\\c", "\\home\\a.b", "c"},
        {"\\mela.png", "\\", "mela.png"},
        {"mela.png", "", "mela.png"},
        {"\\img\\", "\\img", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const TPictureRef ref = SplitPictureRef(c.line);
        EXPECT_EQ(ref.directory, c.directory) << c.line;
        EXPECT_EQ(ref.name, c.name) << c.line;
        if (ref.name[0] != '\0' && ref.directory[0] != '\0') {
            // Joining gives back the line with "\" separators.
            std::string stored = c.line;
            std::replace(stored.begin(), stored.end(), '/', '\\');
            EXPECT_EQ(JoinPictureRef(ref.directory, ref.name), stored) << c.line;
        }
    }
}

TEST(PictureLines, ThreeLineObjectsMoveAndGoAsWholeGroups) {
    TPictureLines lines(3);
    // Ten lines make three groups of three, and the tenth has no partners.
    lines.SetLines({"\\p\\a1", "\\p\\a2", "\\p\\a3", "\\p\\b1", "\\p\\b2", "\\p\\b3", "\\p\\c1",
                    "\\p\\c2", "\\p\\c3", "\\p\\stray"});
    EXPECT_EQ(lines.ObjectCount(), 3) << "the incomplete last group is dropped";

    EXPECT_FALSE(lines.SwapWithNext(2)) << "the last object has nothing below it";
    EXPECT_TRUE(lines.SwapWithNext(0));
    EXPECT_EQ(lines.Lines(), (Lines{"\\p\\b1", "\\p\\b2", "\\p\\b3", "\\p\\a1", "\\p\\a2",
                                    "\\p\\a3", "\\p\\c1", "\\p\\c2", "\\p\\c3"}));

    // Changing the second object's place picture changes line 5 only.
    EXPECT_TRUE(lines.SetPicture(1, 1, {"\\q", "posto.png"}));
    EXPECT_EQ(lines.Lines()[4], "\\q\\posto.png");
    // Pictures within an object are numbered 0 to 2, so 3 is refused rather than reaching the next
    // object's first line.
    EXPECT_FALSE(lines.SetPicture(1, 3, {"\\q", "x"}));
    EXPECT_FALSE(lines.SetPicture(1, 0, {"", "x"}));

    // Since the swap, object 0 is the b group. Its removal leaves two objects, which puts index 2
    // out of range.
    EXPECT_TRUE(lines.RemoveObject(0));
    EXPECT_FALSE(lines.RemoveObject(2));
    EXPECT_EQ(lines.Lines(),
              (Lines{"\\p\\a1", "\\q\\posto.png", "\\p\\a3", "\\p\\c1", "\\p\\c2", "\\p\\c3"}));

    TStringList display;
    lines.FillDisplay(display);
    ASSERT_EQ(display.Count(), 2);
    EXPECT_STREQ(display.TextAt(0), "a1;posto.png;a3");
    EXPECT_STREQ(display.TextAt(1), "c1;c2;c3");
}

TEST(PictureLines, AnObjectJoinsOnlyWhenEveryPictureHasFolderAndName) {
    TPictureLines lines(3);
    EXPECT_FALSE(lines.AppendObject({{"\\p", "a"}, {"\\p", "b"}}));
    EXPECT_FALSE(lines.AppendObject({{"\\p", "a"}, {"", "b"}, {"\\p", "c"}}));
    EXPECT_FALSE(lines.AppendObject({{"\\p", "a"}, {"\\p", ""}, {"\\p", "c"}}));
    EXPECT_TRUE(lines.Lines().empty());
    // A directory that already ends in a separator gets no second one: "\" with "b" gives "\b".
    EXPECT_TRUE(lines.AppendObject({{"\\p", "a"}, {"\\", "b"}, {"\\p\\", "c"}}));
    EXPECT_EQ(lines.Lines(), (Lines{"\\p\\a", "\\b", "\\p\\c"}));

    TPictureLines single(1);
    single.SetLines({"/img/uno.png", "\\img\\due.png"});
    EXPECT_EQ(single.Picture(0).directory, "\\img");
    EXPECT_EQ(single.Picture(1).name, "due.png");
    // Two lines give objects 0 and 1; asking for a third yields an empty name.
    EXPECT_EQ(single.Picture(2).name, "");
}

} // namespace
} // namespace pelzo
