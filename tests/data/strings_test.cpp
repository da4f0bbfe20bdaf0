// The string tables the build made, one per language: every text the program
// asks for is there, the texts fit the places that show them, hot-key
// markers follow the controls' rules and file names agree across languages.

#include "base/SdlHandles.h"
#include "base/TStringTable.h"
#include "tests/support/BuiltProgram.h"
#include "tools/ToolFiles.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

using Id = std::pair<int, int>;

// Both the folder names under the built program and the keys of StringTables::m_tables. Most
// checks below loop over this list, but the file-name comparison names "it" and "en" itself, so a
// further language has to be added there too.
const char* const kLanguages[] = {"it", "en"};

std::string IdText(Id id) {
    return std::to_string(id.first) + "." + std::to_string(id.second);
}

// A file that cannot be read gives nullptr instead of an exception, so SetUp can report which
// language failed.
std::unique_ptr<TStringTable> LoadTable(const std::string& language) {
    const auto bytes = ReadBinaryFile(test::BuiltProgramFolder() / language / "pelzo.str");
    return bytes ? TStringTable::FromBytes(*bytes) : nullptr;
}

// Every text the dialogs, the game and the start-up name, including those
// reached through computed indices (carrier names, built-in lists).
std::set<Id> NamedIds() {
    std::set<Id> ids;
    // Both ends are included: range(0, 10, 12) adds 0.10, 0.11 and 0.12.
    const auto range = [&](int group, int first, int last) {
        for (int i = first; i <= last; ++i)
            ids.insert({group, i});
    };
    // Gaps such as 0.7 and 0.9 are not required by this list. They become required only when the
    // source scan finds a literal call for them.
    range(0, 1, 6);
    ids.insert({0, 8});
    range(0, 10, 12);
    range(1, 1, 5);
    range(2, 1, 7);
    for (int i : {1, 2, 4, 5, 7, 8, 9, 10})
        ids.insert({3, i});
    for (int i : {1, 6, 7, 8, 9, 10, 20, 21, 22, 23, 24})
        ids.insert({4, i});
    range(4, 30, 35);
    range(4, 40, 45);
    range(6, 1, 14);
    ids.insert({6, 20});
    range(6, 30, 34);
    range(7, 1, 4);
    range(7, 10, 15);
    ids.insert({7, 17});
    range(8, 2, 5);
    range(8, 11, 14);
    range(9, 1, 3);
    range(9, 10, 17);
    for (int i : {0, 1, 4, 5, 6, 7})
        ids.insert({12, i});
    range(12, 10, 15);
    for (int i : {1,  2,  3,  4,  6,  7,  9,  11, 12, 15, 17, 18, 19, 20,
                  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34})
        ids.insert({14, i});
    range(15, 1, 6);
    return ids;
}

// The ids of every "GetText(g, i)" call with literal numbers in a source text.
std::set<Id> GetTextCalls(std::string_view text) {
    // A plain text scan, not a parser: a call written in a comment or a string literal counts like
    // a real one. Calls with a variable or an expression for either number are passed over, so the
    // ids they reach must be listed in NamedIds.
    std::set<Id> ids;
    // Moves the caller's position. Newlines count as blanks, so a call broken over two lines is
    // still found.
    const auto skipBlanks = [&](std::size_t& k) {
        while (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\n'))
            ++k;
    };
    // Reads at most six digits, so the value stays within 999999 and cannot overflow an int. A
    // seventh digit is left at k, where the caller's test for ',' or ')' then rejects the call.
    // Without any digit the result is nullopt, which is different from a real 0.
    const auto number = [&](std::size_t& k) -> std::optional<int> {
        skipBlanks(k);
        const auto start = k;
        int value = 0;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9' && k - start < 6)
            value = value * 10 + (text[k++] - '0');
        skipBlanks(k);
        return k > start ? std::optional<int>(value) : std::nullopt;
    };
    constexpr std::string_view kCall = "GetText";
    // The search resumes one character after the last match, not after the parsed call, so a
    // rejected call cannot hide another that begins inside its arguments.
    for (auto at = text.find(kCall); at != std::string_view::npos; at = text.find(kCall, at + 1)) {
        std::size_t k = at + kCall.size();
        skipBlanks(k);
        // The bounds test has to come first, because text[k++] both reads the character and steps
        // past it.
        if (k >= text.size() || text[k++] != '(')
            continue;
        const auto group = number(k);
        if (!group || k >= text.size() || text[k++] != ',')
            continue;
        const auto index = number(k);
        // Requiring ')' straight after the index is what rejects computed ones: in "GetText(4, 30
        // + kind)" number reads 30 and skips the blank, then k stands on '+', so 4.30 is not
        // recorded.
        if (index && k < text.size() && text[k] == ')')
            ids.insert({*group, *index});
    }
    return ids;
}

// The folders the top-level build adds, read from its add_subdirectory lines,
// so a library that joins the build is scanned without being named here.
std::vector<std::string> SubdirectoriesOf(std::string_view listing) {
    // Conditions in the listing are ignored, so a folder added inside an if() is returned as well.
    // The command must be spelled in lower case with its parenthesis attached.
    std::vector<std::string> folders;
    constexpr std::string_view kCommand = "add_subdirectory(";
    for (auto at = listing.find(kCommand); at != std::string_view::npos;
         at = listing.find(kCommand, at + 1)) {
        const auto start = at + kCommand.size();
        // The name ends at a blank or at the parenthesis: "add_subdirectory(tests
        // EXCLUDE_FROM_ALL)" gives "tests".
        const auto end = listing.find_first_of(" )", start);
        if (end != std::string_view::npos && end > start)
            folders.emplace_back(listing.substr(start, end - start));
    }
    return folders;
}

// Every GetText(group, index) with literal numbers in the program's sources,
// so a new text asked for in code fails here until both tables have it.
std::set<Id> IdsInSources() {
    std::set<Id> ids;
    // EXPECT is used because a fatal ASSERT needs a function returning void. Without the listing
    // the test has already failed, and the loop runs over no folders.
    const auto listing = ReadTextFile(fs::path(PELZO_SOURCE_DIR) / "CMakeLists.txt");
    EXPECT_TRUE(listing.has_value()) << "the top-level CMakeLists.txt is missing";
    for (const std::string& folder : SubdirectoriesOf(listing.value_or(""))) {
        // Test sources hold calls as sample text, such as those in the GetTextScan tests, and
        // scanning them would turn those samples into required ids.
        if (folder == "tests" || folder == "bench")
            continue;
        const fs::path root = fs::path(PELZO_SOURCE_DIR) / folder;
        // With the error code, a folder that cannot be opened gives an empty loop instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            const std::string text = ReadTextFile(entry.path()).value_or("");
            ids.merge(GetTextCalls(text));
        }
    }
    return ids;
}

// Gives the caption without its markers for measuring: "~P~lay" becomes "Play".
std::string StripMarkers(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '~')
            out += c;
    return out;
}

// The hot key a caption gives its control: the letter after the first "~".
char HotKey(const std::string& text) {
    // Exactly one character must stand between two markers. In "Sa~l~va" the first "~" is at 2 and
    // the closing one at 4, so the key is 'l'. A lone "~", or one closed further on, gives 0, the
    // same as no marker at all.
    const auto mark = text.find('~');
    if (mark == std::string::npos || mark + 2 >= text.size() || text[mark + 2] != '~')
        return 0;
    // The unsigned value keeps std::tolower within its valid range. Only ASCII letters are folded,
    // so 'P' and 'p' count as one key, while accented bytes are compared as they stand.
    const auto c = static_cast<unsigned char>(text[mark + 1]);
    return static_cast<char>(c < 128 ? std::tolower(c) : c);
}

class StringTables : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use both tables
    // without checking for null.
    void SetUp() override {
        for (const char* language : kLanguages) {
            auto table = LoadTable(language);
            ASSERT_NE(table, nullptr) << language << "/pelzo.str is missing or malformed in "
                                      << test::BuiltProgramFolder();
            m_tables[language] = std::move(table);
        }
    }

    // Returns a std::string so that the tests compare contents, not the pointers GetText hands
    // out. at() throws for a language that was not loaded.
    [[nodiscard]] std::string Text(const std::string& language, Id id) const {
        return m_tables.at(language)->GetText(id.first, id.second);
    }

    std::map<std::string, std::unique_ptr<TStringTable>> m_tables;
};

TEST_F(StringTables, HoldEveryTextTheProgramAsksFor) {
    // The two sources complete each other: NamedIds covers indices computed at run time, the scan
    // covers literal ones. An id found by both is checked once.
    auto ids = NamedIds();
    ids.merge(IdsInSources());
    for (const char* language : kLanguages)
        for (const auto& id : ids)
            EXPECT_FALSE(Text(language, id).empty()) << language << " has no text " << IdText(id);
}

TEST(GetTextScan, ScansEveryFolderTheBuildAdds) {
    // The sample covers a folder inside a condition and a name followed by an option. "tests" is
    // expected here because IdsInSources, not this function, leaves it out.
    EXPECT_EQ(SubdirectoriesOf("add_subdirectory(base)\nif(X)\n  add_subdirectory(userdialogs)\n"
                               "endif()\nadd_subdirectory(tests EXCLUDE_FROM_ALL)"),
              (std::vector<std::string>{"base", "userdialogs", "tests"}));
    // The same function on the real listing. If it stopped recognising these folders, the scan
    // would find fewer ids and HoldEveryTextTheProgramAsksFor could pass without checking them.
    const auto listing = ReadTextFile(fs::path(PELZO_SOURCE_DIR) / "CMakeLists.txt");
    ASSERT_TRUE(listing.has_value());
    const auto folders = SubdirectoriesOf(*listing);
    for (const char* library : {"userdialogs", "menus", "help", "game", "authoring"})
        EXPECT_NE(std::find(folders.begin(), folders.end(), library), folders.end()) << library;
}

TEST(GetTextScan, FindsCallsWithLiteralNumbersOnly) {
    EXPECT_EQ(GetTextCalls("a = GetText(4, 22); b = GetText( 14 ,\n 6 );"),
              (std::set<Id>{{4, 22}, {14, 6}}));
    // The three rejections in turn: no digits for the group, an index not followed by ')', and no
    // digits after the comma.
    EXPECT_TRUE(GetTextCalls("GetText(group, index) GetText(4, 30 + kind) GetText(4,)").empty());
    EXPECT_EQ(GetTextCalls("GetText(0, 1)GetText(0, 1)"), (std::set<Id>{{0, 1}}));
}

TEST_F(StringTables, FileAndFolderNamesAreTheSameInEveryLanguage) {
    // The sample tests build exercise paths from the Italian table alone, so their results hold
    // for English only as long as these names agree.
    for (const Id& id : {Id{3, 5}, Id{3, 7}, Id{3, 8}, Id{3, 9}, Id{3, 10}, Id{15, 1}, Id{15, 2},
                         Id{15, 3}, Id{15, 4}, Id{15, 5}, Id{15, 6}})
        EXPECT_EQ(Text("it", id), Text("en", id)) << IdText(id);
    // The game reads an exercise's type right after this prefix.
    EXPECT_EQ(Text("it", {3, 9}), "tipo");
    for (const Id& id : {Id{3, 8}, Id{3, 10}})
        EXPECT_EQ(Text("it", id).front(), '.')
            << IdText(id) << " is appended to a name as an extension";
}

TEST_F(StringTables, QuestionStemsAndTitlesLeaveRoomForWhatIsAppended) {
    for (const char* language : kLanguages) {
        // Code appends the name and its own question mark, so a stem ending in '?' would show two
        // of them.
        for (const Id& id : {Id{7, 12}, Id{9, 10}, Id{9, 11}, Id{14, 6}})
            EXPECT_NE(Text(language, id).back(), '?')
                << language << " " << IdText(id) << " gets \" name?\"";
        for (const Id& id :
             {Id{14, 18}, Id{14, 19}, Id{14, 22}, Id{14, 23}, Id{14, 27}, Id{14, 30}})
            EXPECT_NE(Text(language, id).back(), ':')
                << language << " " << IdText(id) << " gets \": name\"";
        EXPECT_EQ(Text(language, {6, 20}).find('~'), std::string::npos)
            << "the port digit is the hot key";
    }
}

TEST_F(StringTables, HotKeyMarkersAreWhereControlsReadThemAndUniqueInADialog) {
    // HotKey must find a well-formed marker in these; a single stray "~" is not enough.
    const std::vector<Id> keyed = {{0, 3}, {0, 4}, {0, 6}, {9, 13}, {9, 14}, {9, 43}};
    // Captions with an F-key, Enter or no hot key: a marker would highlight a
    // letter that does nothing.
    const std::vector<Id> unkeyed = {{0, 12}, {2, 5},  {2, 6},   {4, 1},   {4, 6},   {4, 7},
                                     {4, 8},  {4, 9},  {4, 10},  {4, 42},  {4, 43},  {4, 44},
                                     {4, 45}, {6, 30}, {6, 31},  {7, 1},   {7, 2},   {7, 3},
                                     {7, 4},  {9, 1},  {9, 2},   {9, 3},   {14, 1},  {14, 2},
                                     {14, 3}, {14, 7}, {14, 15}, {14, 17}, {14, 20}, {14, 33}};
    // Each inner list is one set of captions that must not share a key; different lists may reuse
    // a letter. A caption without a marker is passed over here, since only the keyed list demands
    // one.
    const std::vector<std::vector<Id>> dialogs = {
        {{0, 3}, {0, 4}},
        {{4, 20}, {4, 30}, {4, 31}, {4, 32}, {4, 33}, {4, 34}, {4, 35}, {4, 40}, {4, 41}},
        {{8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 11}, {8, 12}, {8, 13}, {8, 14}},
        {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 10}, {6, 11}, {6, 12}, {6, 13}, {6, 14}},
        {{9, 13}, {9, 14}, {9, 43}},
    };
    for (const char* language : kLanguages) {
        for (const auto& id : keyed)
            EXPECT_NE(HotKey(Text(language, id)), 0)
                << language << " " << IdText(id) << " needs a ~X~ marker";
        for (const auto& id : unkeyed)
            EXPECT_EQ(Text(language, id).find('~'), std::string::npos)
                << language << " " << IdText(id);
        for (const auto& dialog : dialogs) {
            // Starts empty for each dialog and language, so keys are never compared across them.
            std::map<char, Id> seen;
            for (const auto& id : dialog) {
                const char key = HotKey(Text(language, id));
                // Without this, two captions that have no hot key would clash on 0.
                if (key == 0)
                    continue;
                // emplace leaves an existing entry alone, so on a clash `where` still points at
                // the first caption and the message can name both.
                const auto [where, fresh] = seen.emplace(key, id);
                EXPECT_TRUE(fresh) << language << ": " << IdText(id) << " and "
                                   << IdText(where->second) << " share the hot key '" << key << "'";
                // Enter and Esc belong to every dialog; digits to the port items.
                EXPECT_FALSE(key >= '1' && key <= '4') << language << " " << IdText(id);
            }
        }
    }
}

// Static texts and captions are one line, never wrapped or cut: measured in
// the menu font at the size the program opens it.
TEST_F(StringTables, TextsFitTheControlsThatShowThem) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        // The inner block makes the font close before TTF_Quit, which must not run while a font is
        // still open.
        FontPtr font(TTF_OpenFont((test::BuiltProgramFolder() / "fonts" / "menu.ttf").c_str(), 20));
        ASSERT_NE(font, nullptr) << TTF_GetError();
        struct Limit {
            std::vector<Id> ids;
            int pixels;
        };
        // Widths are in pixels and inclusive: a pause button text 110 wide passes, 111 fails. A
        // new caption is measured only once its id is added to a row here.
        const std::vector<Limit> limits = {
            {{{0, 12}}, 110},                                         // the pause button
            {{{2, 2}, {2, 3}, {2, 4}}, 300},                          // beside the title logo
            {{{2, 5}, {2, 6}}, 240},                                  // title buttons
            {{{4, 1}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}}, 215}, // main menu column
            {{{4, 42}, {4, 43}, {4, 44}}, 95},                        // list buttons
            {{{6, 30}, {6, 31}, {14, 7}, {14, 15}}, 115},             // small buttons
            {{{6, 9}, {6, 32}}, 200},                                 // slider unit, test text
            {{{7, 1}, {7, 2}, {7, 3}, {7, 4}}, 310},                  // profile menu lines
            {{{9, 13}, {9, 14}, {9, 43}}, 200},                       // browser buttons
            {{{6, 50}, {6, 51}}, 76},                                 // in a switch circle
            {{{8, 5}, {8, 11}, {8, 12}, {8, 13}}, 210},               // options' check boxes
            {{{6, 2}, {6, 3}, {6, 4}}, 200},                          // scanning choices
            {{{6, 10}, {6, 11}, {6, 12}, {6, 13}, {6, 14}}, 150},     // device kinds
            {{{0, 5},
              {0, 10},
              {0, 11},
              {4, 22},
              {4, 23},
              {4, 24},
              {6, 33},
              {7, 13},
              {9, 12},
              {9, 17},
              {9, 40},
              {9, 41},
              {9, 42},
              {14, 21},
              {14, 31},
              {14, 32}},
             600}, // message and question lines
        };
        for (const char* language : kLanguages) {
            for (const auto& limit : limits) {
                for (const auto& id : limit.ids) {
                    // Markers are removed first so that the tildes do not add to the width.
                    const auto text = StripMarkers(Text(language, id));
                    int w = 0, h = 0;
                    // TTF_SizeText reads its text as Latin-1, one character per byte. The height
                    // is not checked.
                    ASSERT_EQ(TTF_SizeText(font.get(), text.c_str(), &w, &h), 0);
                    EXPECT_LE(w, limit.pixels)
                        << language << " " << IdText(id) << " \"" << text << "\"";
                }
            }
        }
    }
    TTF_Quit();
}

// Problems of a help page for the viewer: tags outside its subset, entities
// (it shows them as they stand), text runs longer than its 1023-character
// buffer, and UTF-8 left in a file that is read as ISO 8859-1.
std::vector<std::string> HelpPageProblems(const std::string& page) {
    // Names are in lower case because the page's tags are lowered before the lookup.
    static const std::set<std::string> kTags = {"body", "b",  "i",  "u",  "center", "h1",
                                                "h2",   "h3", "h4", "h5", "h6",     "p",
                                                "pre",  "ul", "ol", "li", "br",     "font"};
    std::vector<std::string> problems;
    // Counts the characters since the last tag, line breaks included.
    std::size_t run = 0;
    for (std::size_t k = 0; k < page.size(); ++k) {
        const auto c = static_cast<unsigned char>(page[k]);
        if (c == '<') {
            // Any '<' is taken as the start of a tag. Without a '>' the rest cannot be divided
            // into tags and text, so the check stops there.
            const auto close = page.find('>', k);
            if (close == std::string::npos) {
                problems.push_back("a tag is never closed");
                break;
            }
            // Reduces a tag to its bare name: "</B>" becomes "b" and "<p align=center>" becomes
            // "p". Attributes are not checked. A slash at the end stays, so "<br/>" is reported as
            // "br/".
            std::string name = page.substr(k + 1, close - k - 1);
            if (!name.empty() && name.front() == '/')
                name.erase(0, 1);
            name = name.substr(0, name.find_first_of(" \n"));
            for (auto& ch : name)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (!kTags.contains(name))
                problems.push_back("tag <" + name + "> is not shown by the viewer");
            // Continues from the '>', which the loop's own step then passes, so characters inside
            // a tag never count as text.
            k = close;
            run = 0;
            continue;
        }
        // A bare ampersand is reported too, not just a complete entity.
        if (c == '&')
            problems.push_back("entities are shown as they stand");
        // 0xC3 followed by a byte from 0x80 to 0xBF is how UTF-8 writes U+00C0 to U+00FF, the
        // range of the accented Latin letters. In ISO 8859-1 that pair would be a capital A with
        // tilde and a symbol or control code, which is unlikely in real text.
        if (c == 0xC3 && k + 1 < page.size() &&
            (static_cast<unsigned char>(page[k + 1]) & 0xC0) == 0x80)
            problems.push_back("UTF-8 text in a page read as ISO 8859-1");
        // Reports at the 1024th character and starts counting again, so a run of 3000 gives two
        // problems, not one for each extra character.
        if (++run > 1023) {
            problems.push_back("a text run is longer than 1023 characters");
            run = 0;
        }
    }
    return problems;
}

TEST_F(StringTables, HelpPagesNamedByTheTablesExistInTheViewersSubset) {
    for (const char* language : kLanguages) {
        for (const Id& id : {Id{3, 1}, Id{3, 2}, Id{3, 4}}) {
            auto stored = Text(language, id);
            // The tables store paths with backslashes, which std::filesystem takes as ordinary
            // characters on POSIX systems; the file would not be found without this.
            for (auto& c : stored)
                if (c == '\\')
                    c = '/';
            const auto page = ReadTextFile(test::BuiltProgramFolder() / stored);
            ASSERT_TRUE(page.has_value()) << language << " " << IdText(id) << " names " << stored;
            EXPECT_GT(page->size(), 500u) << stored << " is hardly a guide";
            // ADD_FAILURE does not end the test, so one run lists the problems of all pages that
            // can be read.
            for (const auto& problem : HelpPageProblems(*page))
                ADD_FAILURE() << stored << ": " << problem;
        }
    }
}

TEST(HelpPageCheck, FindsWhatTheViewerCannotShow) {
    struct Case {
        std::string page;
        bool fine;
    };
    // The two "caff" pages hold the same word in UTF-8 and in ISO 8859-1, and only the second is
    // accepted. The run of 1024 is one character over the limit.
    const Case cases[] = {
        {"<h1>Title</h1><p align=center>Text <b>bold</b><br></p><ul><li>item</li></ul>", true},
        {"<a href=x>link</a>", false},
        {"<table><tr><td>cell</td></tr></table>", false},
        {"Fish &amp; chips", false},
        {"caff\xC3\xA8", false},
        {"caff\xE8", true},
        {"<p>" + std::string(1024, 'x') + "</p>", false},
        {"<p unclosed", false},
    };
    // Only whether problems were found is compared, not which ones. The cut to 60 characters keeps
    // the long page out of the failure message.
    for (const auto& c : cases)
        EXPECT_EQ(HelpPageProblems(c.page).empty(), c.fine) << c.page.substr(0, 60);
}

} // namespace
} // namespace pelzo
