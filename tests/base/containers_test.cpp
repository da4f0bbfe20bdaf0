/*
 * Checks the linked list, the data blocks its elements carry and the string list built on it,
 * including loading and saving lines of text. Most list tests fill a fixture with elements
 * numbered from 0, change the list, then compare the remaining ids, the links and the order of
 * destruction. The elements write their ids into a vector when they die, so that vector has to
 * outlive the list. The line tests work on real files in temporary folders and compare bytes as
 * well as texts.
 */
#include "base/TList.h"
#include "base/TStringList.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelzo {
namespace {

// An element that records its own destruction.
class Counted final : public TElement {
public:
    // Keeps a reference, not a copy, so the vector passed in must still exist when the element is
    // destroyed.
    Counted(int id, std::vector<int>& destroyed) : m_id(id), m_destroyed(destroyed) {}
    ~Counted() override { m_destroyed.push_back(m_id); }
    int Id() const { return m_id; }

private:
    int m_id;
    std::vector<int>& m_destroyed;
};

// Walks the list both ways and checks count, ends and owners agree.
void ExpectConsistent(const TList& list) {
    int n = 0;
    // Null before the first step, so the head is required to have no predecessor. After the loop
    // it holds the last element visited, which must be the tail; for an empty list both are null.
    const TElement* prev = nullptr;
    for (const TElement* e = list.Head(); e != nullptr; e = e->Next(), ++n) {
        EXPECT_EQ(e->Prev(), prev);
        EXPECT_EQ(e->Owner(), &list);
        prev = e;
    }
    EXPECT_EQ(prev, list.Tail());
    EXPECT_EQ(n, list.Count());
}

// The cast below is unchecked, so the list must hold Counted elements and nothing else.
std::vector<int> Ids(const TList& list) {
    std::vector<int> ids;
    for (const TElement* e = list.Head(); e != nullptr; e = e->Next()) {
        ids.push_back(static_cast<const Counted*>(e)->Id());
    }
    return ids;
}

struct ListFixture : ::testing::Test {
    // Declared before the list and therefore destroyed after it: elements still in the list at the
    // end of a test write here from their destructors.
    std::vector<int> destroyed;
    TList list;
    void Fill(int n) {
        for (int i = 0; i < n; ++i) {
            // On an empty list the ids equal the positions, which lets tests compare one with the
            // other.
            list.Append(std::make_unique<Counted>(i, destroyed));
        }
    }
};

TEST_F(ListFixture, PositionsOutsideTheListGiveNothing) {
    Fill(3);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    TList other;
    TElement* foreign = other.Append(std::make_unique<TElement>());
    EXPECT_EQ(list.IndexOf(foreign), -1);
    list.Delete(foreign); // not ours: must stay in the other list
    EXPECT_EQ(other.Count(), 1);
    list.DeleteAt(7);
    EXPECT_EQ(list.Count(), 3);
    // A round trip from position to element and back, made after the refused deletions to show
    // that they moved nothing.
    EXPECT_EQ(list.IndexOf(list.At(2)), 2);
}

TEST_F(ListFixture, InsertAndDeleteKeepTheLinksConsistent) {
    Fill(3);
    list.InsertAfter(list.At(2), std::make_unique<Counted>(10, destroyed)); // new tail
    list.InsertAfter(list.At(0), std::make_unique<Counted>(11, destroyed));
    list.InsertAfter(nullptr, std::make_unique<Counted>(12, destroyed)); // new head
    // Fill gives 0 1 2; the three inserts turn that into 0 1 2 10, then 0 11 1 2 10, then 12 0 11
    // 1 2 10.
    EXPECT_EQ(Ids(list), (std::vector<int>{12, 0, 11, 1, 2, 10}));
    ExpectConsistent(list);
    list.DeleteAt(0);
    list.Delete(list.Tail());
    // With both ends gone the list is 0 11 1 2, so position 2 holds id 1. This covers removal from
    // the middle.
    list.DeleteAt(2);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 11, 2}));
    EXPECT_EQ(destroyed, (std::vector<int>{12, 10, 1}));
    ExpectConsistent(list);
    // Extract hands the element over alive: it leaves the list and loses its owner, but dies with
    // this pointer at the end of the test.
    std::unique_ptr<TElement> taken = list.Extract(list.At(1));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Owner(), nullptr);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 2}));
    ExpectConsistent(list);
}

TEST_F(ListFixture, DestroyingTheListDeletesEveryElementHeadFirst) {
    {
        TList inner;
        inner.Append(std::make_unique<Counted>(1, destroyed));
        inner.Append(std::make_unique<Counted>(2, destroyed));
        // Gives the list a data block of its own, so its destruction has to deal with that as well
        // as with the elements.
        inner.AllocData(8);
    }
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

TEST_F(ListFixture, ForEachMayDeleteTheElementItIsGiven) {
    Fill(4);
    std::vector<int> seen;
    list.ForEach([&](TList& l, TElement& e, int index) {
        seen.push_back(index);
        // The element is gone when the callback returns, so the walk cannot read its next link
        // afterwards. The index counts visits: it goes 0, 1, 2, 3 although each deleted element
        // was the head at that moment.
        l.Delete(&e);
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(destroyed, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListFixture, FirstThatFindsTheFirstMatchOrNothing) {
    // The predicate accepts anything, so null can come only from the list being empty.
    EXPECT_EQ(list.FirstThat([](TList&, TElement&, int) { return true; }), nullptr);
    Fill(5);
    TElement* found =
        list.FirstThat([](TList&, TElement& e, int) { return static_cast<Counted&>(e).Id() >= 3; });
    EXPECT_EQ(found, list.At(3));
    EXPECT_EQ(list.FirstThat([](TList&, TElement&, int index) { return index > 9; }), nullptr);
}

TEST_F(ListFixture, SwapRelinksTheTwoElements) {
    struct Case {
        int i, j;
        std::vector<int> expected;
    };
    // Neighbours in both orders, the two ends, elements with others between them, one element with
    // itself, and positions below and above the range, which must change nothing.
    const std::vector<Case> cases = {
        {0, 1, {1, 0, 2, 3, 4}},  {1, 0, {1, 0, 2, 3, 4}}, {0, 4, {4, 1, 2, 3, 0}},
        {1, 3, {0, 3, 2, 1, 4}},  {3, 4, {0, 1, 2, 4, 3}}, {2, 2, {0, 1, 2, 3, 4}},
        {-1, 2, {0, 1, 2, 3, 4}}, {0, 5, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Swap(" << c.i << ", " << c.j << ")");
        // Each case starts again from 0 1 2 3 4, so a swap does not build on the one before it.
        list.DeleteAll();
        Fill(5);
        list.Swap(c.i, c.j);
        EXPECT_EQ(Ids(list), c.expected);
        ExpectConsistent(list);
    }
}

TEST(ElementData, TextAndBlocksAreOwnedCopies) {
    TElement e;
    char text[] = "abc";
    e.SetText(text);
    // Changing the source afterwards shows that the element holds its own copy.
    text[0] = 'x';
    ASSERT_NE(e.Data(), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(e.Data()), "abc");
    // Three letters and the terminating zero.
    EXPECT_EQ(e.Len(), 4);
    e.SetText(nullptr);
    EXPECT_EQ(e.Data(), nullptr);
    EXPECT_EQ(e.Len(), 0);
    EXPECT_NE(e.AllocData(16), nullptr);
    EXPECT_EQ(e.Len(), 16);
    e.ClearData();
    EXPECT_EQ(e.Data(), nullptr);
    EXPECT_EQ(e.Len(), 0);

    // The cast gives the null pointer the type of a text. Reading the text back yields an empty
    // string, not null, so callers can use it directly.
    dstring none(static_cast<const char*>(nullptr));
    EXPECT_FALSE(none.HasText());
    EXPECT_STREQ(none.Text(), "");
}

TEST(StringList, TextLookupIgnoresCaseAndRange) {
    TStringList list;
    list.AppendText("Alpha");
    // An element without text still takes position 1, which is why beta is found at 2.
    list.Append(std::make_unique<dstring>(static_cast<const char*>(nullptr)));
    list.AppendText("beta");
    EXPECT_STREQ(list.TextAt(0), "Alpha");
    EXPECT_STREQ(list.TextAt(1), "");
    EXPECT_STREQ(list.TextAt(3), "");
    EXPECT_STREQ(list.TextAt(-1), "");
    EXPECT_EQ(list.IndexOfText("BETA"), 2);
    EXPECT_EQ(list.IndexOfText("alpha"), 0);
    EXPECT_EQ(list.IndexOfText("gamma"), -1);
    EXPECT_LT(list.Compare(list.At(0), list.At(2)), 0);
    // Zero therefore does not prove equal texts; it is also the answer when one side has nothing
    // to compare.
    EXPECT_EQ(list.Compare(list.At(0), list.At(1)), 0); // missing text
    EXPECT_EQ(list.Compare(list.At(0), nullptr), 0);
}

using LinesTest = test::TempFolders;

std::vector<std::string> Texts(const TStringList& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) {
        texts.emplace_back(list.TextAt(i));
    }
    return texts;
}

TEST_F(LinesTest, LoadLinesAcceptsEveryLineEnd) {
    // 2051 characters, which load as pieces of 1023, 1023 and 5.
    const std::string longLine(2 * 1023 + 5, 'x');
    struct Case {
        std::string bytes;
        std::vector<std::string> expected;
    };
    // Empty lines are kept, a last line needs no line end, and an empty file gives no lines.
    // Exactly 1023 characters followed by a line end stay one entry, with no empty piece after
    // them.
    const std::vector<Case> cases = {
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\nlast", {"a", "last"}},
        {"", {}},
        {"  blanks kept \t\n", {"  blanks kept \t"}},
        {"trail\r\r\n", {"trail"}},
        {std::string(1023, 'y') + "\r\n", {std::string(1023, 'y')}},
        {longLine + "\n", {std::string(1023, 'x'), std::string(1023, 'x'), "xxxxx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "file bytes: " << c.bytes.substr(0, 40));
        WriteFile(m_user / "lines.txt", c.bytes);
        TStringList list;
        ASSERT_TRUE(list.LoadLines("lines.txt"));
        EXPECT_EQ(Texts(list), c.expected);
    }
}

TEST_F(LinesTest, LoadLinesOfAMissingFileLeavesTheListAlone) {
    TStringList list;
    list.AppendText("kept");
    EXPECT_FALSE(list.LoadLines("nothing.txt"));
    EXPECT_EQ(Texts(list), std::vector<std::string>{"kept"});
}

TEST_F(LinesTest, SaveLinesWritesCrLfLinesThatLoadBack) {
    TStringList list;
    // The third text brings its own line end, which must not be doubled in the file.
    for (const char* text : {"one", "", "two\r\n", "tipo1\\cane.ex"}) {
        list.AppendText(text);
    }
    // The test makes no such folder itself; the save has to provide it.
    ASSERT_TRUE(list.SaveLines("lists\\saved.lst"));
    EXPECT_EQ(ReadFile(m_user / "lists" / "saved.lst"), "one\r\n\r\ntwo\r\ntipo1\\cane.ex\r\n");
    TStringList again;
    ASSERT_TRUE(again.LoadLines("lists\\saved.lst"));
    EXPECT_EQ(Texts(again), (std::vector<std::string>{"one", "", "two", "tipo1\\cane.ex"}));
}

TEST_F(LinesTest, SaveLinesNamesTheFullPathItCouldNotWrite) {
    TStringList list;
    list.AppendText("x");
    WriteFile(m_user / "afile", "not a folder");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(list.SaveLines("afile\\x.lst"));
    // The message shows the resolved path with native separators, not the stored name passed in.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "pelzo: could not write the file " + (m_user / "afile" / "x.lst").string() + "\n");
}

} // namespace
} // namespace pelzo
