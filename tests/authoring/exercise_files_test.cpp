/*
 * Checks the rules for exercise and activity-list files: which names and paths are accepted, how
 * lines are written and read back, and how many lines make a usable exercise. The first tests call
 * the path and line functions alone. Those on ExerciseFileTest save and load real files in
 * temporary user and shipped folders and compare raw bytes as well as parsed lines. The last two
 * run the same loaders over the sample data in the source tree, so a rule and the shipped files
 * cannot drift apart unnoticed.
 */
#include "authoring/ExerciseFiles.h"
#include "authoring/TActivityList.h"
#include "authoring/TExercise.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelzo {
namespace {

using test::TempFolders;

// A type outside 1 to 6 or a name that is not plain gives an empty string, not an error, so
// callers have to test for it.
TEST(ExerciseFiles, PathsFollowTheDirectoryAndExtensionRules) {
    EXPECT_EQ(ExerciseDirectory(1), "tipo1");
    EXPECT_EQ(ExerciseDirectory(6), "tipo6");
    EXPECT_EQ(ExerciseDirectory(0), "");
    EXPECT_EQ(ExerciseDirectory(7), "");
    EXPECT_EQ(ExerciseFilePath(5, "omino"), "tipo5\\omino.ese");
    EXPECT_EQ(ExerciseFilePath(5, "..\\x"), "");
    EXPECT_EQ(ActivityListPath("misto"), "liste\\misto.lst");
    EXPECT_EQ(ActivityListPath(""), "");
    EXPECT_EQ(ActivityListLine(3, "uovo"), "tipo3\\uovo");
    EXPECT_EQ(ActivityListLine(9, "uovo"), "");
    // Built-in lists count from 0 while exercise types count from 1: list 0 goes with type 1 and
    // list 5 with type 6.
    EXPECT_EQ(BuiltInListPath(0), "predefinite\\elicottero.lst");
    EXPECT_EQ(BuiltInListPath(5), "predefinite\\mago.lst");
    EXPECT_EQ(BuiltInListPath(6), "");
}

TEST(ExerciseFiles, ListLinesNameAnExerciseOnlyInTheirExactForm) {
    struct Case {
        const char* line;
        std::optional<int> type;
        const char* name;
    };
    // An accepted line is "tipo" in either case, one digit from 1 to 6, a backslash and a plain
    // name. A slash is refused as the separator, and so are further separators, a leading dot and
    // control characters in the name. In "me\x01la" the escape ends at the l; a letter from a to f
    // in its place would become part of the number.
    const Case cases[] = {
        {"tipo1\\mela", 1, "mela"},
        {"tipo6\\gatto nero", 6, "gatto nero"},
        {"TIPO2\\ufo", 2, "ufo"},
        {"", std::nullopt, ""},
        {"tipo", std::nullopt, ""},
        {"tipo1\\", std::nullopt, ""},
        {"tipo0\\mela", std::nullopt, ""},
        {"tipo7\\mela", std::nullopt, ""},
        {"tipox\\mela", std::nullopt, ""},
        {"tipo1/mela", std::nullopt, ""},
        {"tipo1mela", std::nullopt, ""},
        {"tipo1\\..\\..\\etc", std::nullopt, ""},
        {"tipo1\\a\\b", std::nullopt, ""},
        {"tipo1\\a/b", std::nullopt, ""},
        {"tipo1\\.nascosto", std::nullopt, ""},
        {"tipo1\\me\x01la", std::nullopt, ""},
        {"tipo1\\mela\t", std::nullopt, ""},
        {"xtipo1\\mela", std::nullopt, ""},
        {"/tmp/tipo1\\mela", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<TListLine> parsed = ParseListLine(c.line);
        // Stops the test on a mismatch, so *c.type below has a value whenever parsed has one.
        ASSERT_EQ(parsed.has_value(), c.type.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->type, *c.type);
            EXPECT_EQ(parsed->name, c.name);
        }
    }
    // Types a line by the same limits: 4 is accepted, 9 is not, and a line cut off after "tipo"
    // has no type.
    EXPECT_EQ(TypeOfListLine("tipo4\\x"), 4);
    EXPECT_EQ(TypeOfListLine("tipo"), std::nullopt);
    EXPECT_EQ(TypeOfListLine("tipo9\\x"), std::nullopt);
}

TEST(ExerciseFiles, BaseNameCutsFolderAndLastExtension) {
    // Either kind of slash ends the folder part, and only the last dot starts the extension:
    // "a.b.png" gives "a.b". A path that ends in a separator has an empty base name.
    const std::pair<const char*, const char*> cases[] = {
        {"liste\\misto.lst", "misto"},
        {"C:\\immagini\\a.b.png", "a.b"},
        {"tipo1/mela.ese", "mela"},
        {"senza", "senza"},
        {"cartella\\", ""},
        {"", ""},
    };
    for (const auto& [path, base] : cases) {
        EXPECT_EQ(BaseName(path), base) << path;
    }
}

// Adds nothing to TempFolders, whose m_user and m_shipped folders the tests below use; it only
// gives them a suite name of their own.
class ExerciseFileTest : public TempFolders {};

TEST_F(ExerciseFileTest, SavedExerciseReadsBackWithCrLfLines) {
    TExercise exercise(2);
    exercise.SetLines({"C:\\immagini\\a.png", "C:/immagini/b.png", "\\img\\c.png"});
    ASSERT_EQ(exercise.Save("prova"), SaveResult::Saved);
    // Slashes have become backslashes, and every line, the last included, ends in CR LF.
    EXPECT_EQ(ReadFile(m_user / "tipo2" / "prova.ese"),
              "C:\\immagini\\a.png\r\nC:\\immagini\\b.png\r\n\\img\\c.png\r\n");

    const std::optional<TExercise> back = TExercise::Load(2, "prova");
    ASSERT_TRUE(back);
    // Equal only because the exercise in memory holds the converted backslashes too, not just the
    // file.
    EXPECT_EQ(back->Lines(), exercise.Lines());
    EXPECT_EQ(back->ObjectCount(), 3);
    EXPECT_EQ(back->Picture(1), "C:\\immagini\\b.png");
    // Three objects have the indexes 0 to 2; one past the end gives an empty string.
    EXPECT_EQ(back->Picture(3), "");
}

TEST_F(ExerciseFileTest, LfOnlyAndSlashesReadLikeCrLfAndBackslashes) {
    // The files are written by hand, so the conversion is shown to happen on loading as well and
    // not only on saving.
    WriteFile(m_user / "tipo4" / "lf.ese", "img/a.png\nimg/b.png\nimg/c.png\n");
    WriteFile(m_user / "tipo4" / "crlf.ese", "img\\a.png\r\nimg\\b.png\r\nimg\\c.png\r\n");
    const std::optional<TExercise> lf = TExercise::Load(4, "lf");
    const std::optional<TExercise> crlf = TExercise::Load(4, "crlf");
    ASSERT_TRUE(lf && crlf);
    EXPECT_EQ(lf->Lines(), crlf->Lines());
    EXPECT_EQ(lf->Picture(0), "img\\a.png");
}

TEST_F(ExerciseFileTest, SaveRefusesCountsOutsideThreeToSix) {
    struct Case {
        int type;
        int lines;
        SaveResult expected;
    };
    // The limits count objects, not lines. Type 5 takes three lines for each object, so 9 lines
    // are 3 objects and 18 are 6; 6 lines are too few, 21 are 7 objects, and 10 do not fill whole
    // groups. The other types here take one line for each object.
    const Case cases[] = {
        {1, 2, SaveResult::WrongCount},  {1, 3, SaveResult::Saved},
        {6, 6, SaveResult::Saved},       {6, 7, SaveResult::WrongCount},
        {5, 6, SaveResult::WrongCount},  {5, 9, SaveResult::Saved},
        {5, 10, SaveResult::WrongCount}, {5, 18, SaveResult::Saved},
        {5, 21, SaveResult::WrongCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.lines << " lines");
        TExercise exercise(c.type);
        exercise.SetLines(std::vector<std::string>(static_cast<std::size_t>(c.lines), "p.png"));
        // Type 5 and type 6 both use the name n6, but each type has its own folder, so the file
        // saved for type 6 cannot make the refused one for type 5 seem to exist.
        const std::string name = "n" + std::to_string(c.lines);
        EXPECT_EQ(exercise.Save(name), c.expected);
        // A refused save must leave no file behind, which the failed load shows.
        EXPECT_EQ(TExercise::Load(c.type, name).has_value(), c.expected == SaveResult::Saved);
    }
    TExercise exercise(1);
    // Three lines are a valid count, so only the name can be the reason for the refusal.
    exercise.SetLines({"a", "a", "a"});
    EXPECT_EQ(exercise.Save("../fuori"), SaveResult::BadName);
    // Type 0 has no folder, which counts as a bad name. This exercise has no lines either, so the
    // name is judged before the count.
    EXPECT_EQ(TExercise(0).Save("x"), SaveResult::BadName);
}

TEST_F(ExerciseFileTest, UnwritableFolderReportsNotWritten) {
    // A plain file in the folder's place makes the save fail for every user, root included.
    WriteFile(m_user / "tipo3", "a file where the folder should be");
    TExercise exercise(3);
    exercise.SetLines({"a", "b", "c"});
    EXPECT_EQ(exercise.Save("x"), SaveResult::NotWritten);
}

TEST_F(ExerciseFileTest, LinesThatWouldNotReadBackAreRefusedAndTheOldFileKept) {
    const std::string kept = "old\\a.png\r\nold\\b.png\r\nold\\c.png\r\n";
    WriteFile(m_user / "tipo2" / "strano.ese", kept);
    WriteFile(m_user / "liste" / "strana.lst", "tipo2\\strano\r\n");
    struct Case {
        std::string line;
        bool saved;
    };
    // The refused rows must come first: they compare with the old files, which the first accepted
    // row overwrites. The longest line allowed is 1023 characters. A CR inside a line reads back,
    // but one at its end would merge with the line end. The length 7 is given because a string
    // built from the literal alone would stop at the zero byte.
    const Case cases[] = {
        {"a\nb.png", false},
        {"c.png\r\n", false},
        {"c.png\r", false},
        {std::string("a\0b.png", 7), false},
        {std::string(1024, 'x'), false},
        {std::string(1023, 'x'), true},
        {"a\rb.png", true},
        {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line of " << c.line.size() << " characters");
        const SaveResult expected = c.saved ? SaveResult::Saved : SaveResult::BadLine;
        TExercise exercise(2);
        // The line under test stands between two good ones, so the count of three is valid and
        // only the line itself can be refused.
        exercise.SetLines({"p.png", c.line, "q.png"});
        ASSERT_EQ(exercise.Save("strano"), expected);
        TActivityList list;
        list.AppendLine("tipo2\\strano");
        list.AppendLine(c.line);
        ASSERT_EQ(list.Save("strana"), expected);
        if (!c.saved) {
            // The bytes on disk are compared, so a save that emptied or partly replaced the file
            // before refusing would be caught.
            EXPECT_EQ(ReadFile(m_user / "tipo2" / "strano.ese"), kept);
            EXPECT_EQ(ReadFile(m_user / "liste" / "strana.lst"), "tipo2\\strano\r\n");
            continue;
        }
        const std::optional<TExercise> back = TExercise::Load(2, "strano");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Lines(), exercise.Lines());
        const std::optional<TActivityList> listBack = TActivityList::Load("strana");
        ASSERT_TRUE(listBack);
        EXPECT_EQ(listBack->Lines(), list.Lines());
    }
}

TEST_F(ExerciseFileTest, ChangedShippedExerciseIsSavedAsTheUsersCopy) {
    const std::string shipped = "s\\a.png\r\ns\\a.png\r\ns\\a.png\r\n";
    WriteFile(m_shipped / "tipo1" / "nave.ese", shipped);
    // No user copy exists yet, so this load falls back to the shipped file.
    std::optional<TExercise> exercise = TExercise::Load(1, "nave");
    ASSERT_TRUE(exercise);
    exercise->AppendLine("s\\a.png");
    ASSERT_EQ(exercise->Save("nave"), SaveResult::Saved);
    EXPECT_EQ(ReadFile(m_shipped / "tipo1" / "nave.ese"), shipped);
    // The name now exists in both folders; four objects instead of three show that the user's copy
    // wins.
    EXPECT_EQ(TExercise::Load(1, "nave")->ObjectCount(), 4);
}

TEST_F(ExerciseFileTest, GameReadingKeepsTwoToSixObjects) {
    struct Case {
        int type;
        int lines;
        int objects; // 0 = not playable
    };
    // The game is more lenient than the editor: two objects are enough, and what is left over is
    // dropped. For type 5, 10 lines give 3 objects and leave one line out, while 25 lines give 8
    // whole groups, cut to 6 objects or 18 lines.
    const Case cases[] = {
        {1, 0, 0}, {1, 1, 0}, {2, 2, 2},  {3, 6, 6},  {4, 8, 6},
        {5, 5, 0}, {5, 6, 2}, {5, 10, 3}, {5, 18, 6}, {5, 25, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.lines << " lines");
        std::string text;
        for (int i = 0; i < c.lines; ++i) {
            // Numbered lines make each picture distinct, so the check of the last one shows where
            // the text was cut.
            text += "p" + std::to_string(i) + "\r\n";
        }
        const std::string name = "g" + std::to_string(c.lines);
        WriteFile(m_user / ExerciseDirectory(c.type) / (name + ".ese"), text);
        const std::optional<TExercise> game =
            TExercise::LoadForGame(c.type, ExerciseFilePath(c.type, name));
        ASSERT_EQ(game.has_value(), c.objects != 0);
        if (game) {
            EXPECT_EQ(game->ObjectCount(), c.objects);
            EXPECT_EQ(game->Lines().size(),
                      static_cast<std::size_t>(c.objects * TExercise::LinesPerObject(c.type)));
            // The last picture of the last object must be the last line kept: with 10 lines of
            // type 5 that is Picture(2, 2), which is p8.
            EXPECT_EQ(game->Picture(c.objects - 1, TExercise::LinesPerObject(c.type) - 1),
                      "p" + std::to_string(c.objects * TExercise::LinesPerObject(c.type) - 1));
        }
    }
    EXPECT_FALSE(TExercise::LoadForGame(1, "tipo1\\assente.ese"));
    EXPECT_FALSE(TExercise::LoadForGame(1, ""));
}

TEST_F(ExerciseFileTest, ActivityListRoundTripAndEntries) {
    TActivityList list;
    // A list needs at least one line, unlike an exercise, which needs whole objects.
    EXPECT_EQ(list.Save("vuota"), SaveResult::WrongCount);
    EXPECT_TRUE(list.Append(1, "mela"));
    // Append checks type and name and adds nothing when it refuses, as the count of 3 below
    // confirms. AppendLine takes the line as it is, even an empty one.
    EXPECT_FALSE(list.Append(7, "mela"));
    EXPECT_FALSE(list.Append(2, "a\\b"));
    list.AppendLine("");
    list.AppendLine("tipo5\\omino");
    ASSERT_EQ(list.Save("mia"), SaveResult::Saved);
    EXPECT_EQ(ReadFile(m_user / "liste" / "mia.lst"), "tipo1\\mela\r\n\r\ntipo5\\omino\r\n");
    EXPECT_EQ(list.Save(".."), SaveResult::BadName);

    const std::optional<TActivityList> back = TActivityList::Load("mia");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(back->ExercisePath(0), "tipo1\\mela.ese");
    // An empty line keeps its place in the list but names no exercise, so an index below Count()
    // does not guarantee an entry.
    EXPECT_FALSE(back->Entry(1));
    EXPECT_EQ(back->ExercisePath(1), "");
    EXPECT_EQ(back->Entry(2)->type, 5);
    EXPECT_FALSE(back->Entry(3));
    EXPECT_FALSE(TActivityList::Load("nessuna"));
    // This path leads to the list just saved, yet it is refused because the argument must be a
    // plain name.
    EXPECT_FALSE(TActivityList::Load("../liste/mia"));
}

TEST_F(ExerciseFileTest, FilesUpToOneMegabyteAreReadWholeAndLargerOnesNot) {
    // Any file can be named as a list or an exercise. Reading one used to
    // take time growing with the square of its lines (minutes for this one)
    // and memory without bound (gigabytes for 256 MB of line ends).
    constexpr int kLines = 300000;
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        text += "x\n";
    }
    // The last line has no line end and must still count, hence kLines + 1 below. The whole file
    // is 600010 bytes, under the limit of 1048576.
    text += "tipo1\\fine";
    WriteFile(m_user / "liste" / "enorme.lst", text);
    const std::optional<TActivityList> list = TActivityList::Load("enorme");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), kLines + 1);
    EXPECT_EQ(list->ExercisePath(kLines), "tipo1\\fine.ese");
    // The list is read as an exercise of type 1 here: the stored path decides which file is
    // opened, and its many lines are cut to the largest object count.
    const std::optional<TExercise> exercise = TExercise::LoadForGame(1, "liste\\enorme.lst");
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->ObjectCount(), TExercise::kMaxObjects);

    // One byte more than a megabyte, all of it line ends. The file is refused whole instead of
    // being read up to the limit.
    WriteFile(m_user / "liste" / "troppo.lst", std::string((std::size_t{1} << 20) + 1, '\n'));
    EXPECT_FALSE(TActivityList::Load("troppo"));
    EXPECT_FALSE(TExercise::LoadForGame(1, "liste\\troppo.lst"));
}

const std::filesystem::path& SamplesDir() {
    static const std::filesystem::path dir =
        std::filesystem::path(PELZO_SOURCE_DIR) / "data" / "samples";
    return dir;
}

TEST(ShippedLists, EveryLineOfTheSampleListsNamesAnExistingExercise) {
    const std::filesystem::path& root = SamplesDir();
    std::vector<std::pair<std::filesystem::path, int>> lists; // path, kind or -1
    for (int kind = 0; kind < 6; ++kind) {
        // The stored path uses backslashes, which are not separators on every platform, so only
        // its base name is taken and the real path is built anew.
        lists.emplace_back(root / "predefinite" / (BaseName(BuiltInListPath(kind)) + ".lst"), kind);
    }
    for (const auto& file : std::filesystem::directory_iterator(root / "liste")) {
        lists.emplace_back(file.path(), -1);
    }
    int checked = 0;
    for (const auto& [listPath, kind] : lists) {
        // LoadFile takes a real file path, where Load takes a list name and looks it up in the
        // program's folders.
        const std::optional<TActivityList> list = TActivityList::LoadFile(listPath.string());
        ASSERT_TRUE(list) << listPath;
        EXPECT_GT(list->Count(), 0) << listPath;
        for (int i = 0; i < list->Count(); ++i) {
            SCOPED_TRACE(listPath.filename().string() + ": " + list->Line(i));
            const std::optional<TListLine> entry = list->Entry(i);
            ASSERT_TRUE(entry);
            // A built-in list holds exercises of one type only, its kind plus one; the lists in
            // "liste" may mix types.
            if (kind >= 0) {
                EXPECT_EQ(entry->type, kind + 1);
            }
            EXPECT_TRUE(std::filesystem::is_regular_file(root / ExerciseDirectory(entry->type) /
                                                         (entry->name + ExerciseExtension())));
            ++checked;
        }
    }
    // Six built-in lists with one line each would give 6, so more than that shows that other lists
    // were visited too.
    EXPECT_GT(checked, 6);
}

// The shipped exercises are what the editor would have written: 3 to 6
// objects, whole groups of lines, one picture for the helicopter, and every
// picture one the build draws (immagini/, its shadows and sparkles from svg/).
TEST(ShippedLists, SampleExercisesFollowTheWritersRules) {
    const std::filesystem::path& root = SamplesDir();
    int checked = 0;
    for (int type = kFirstExerciseType; type <= kLastExerciseType; ++type) {
        for (const auto& file :
             std::filesystem::directory_iterator(root / ExerciseDirectory(type))) {
            SCOPED_TRACE(file.path().string());
            const std::optional<TExercise> exercise =
                TExercise::LoadFile(type, file.path().string());
            ASSERT_TRUE(exercise);
            EXPECT_GE(exercise->ObjectCount(), TExercise::kMinObjects);
            EXPECT_LE(exercise->ObjectCount(), TExercise::kMaxObjects);
            // ObjectCount() alone could hide a group left incomplete; the exact product proves
            // there is none. Four objects of type 5, for example, need 12 lines.
            EXPECT_EQ(exercise->Lines().size(),
                      static_cast<std::size_t>(exercise->ObjectCount() *
                                               TExercise::LinesPerObject(type)));
            for (const std::string& line : exercise->Lines()) {
                // Type 1 shows one picture several times, so its lines must all equal the first.
                if (type == 1) {
                    EXPECT_EQ(line, exercise->Lines().front());
                }
                std::string name = line;
                // The longer folders come first because "immagini\\" is the start of both. Tried
                // first, it would leave "ombre\\" in front of the name, which is then not plain.
                // The break removes one folder at most.
                for (const char* folder :
                     {"immagini\\ombre\\", "immagini\\stelline\\", "immagini\\"}) {
                    if (name.starts_with(folder)) {
                        name.erase(0, std::string_view(folder).size());
                        break;
                    }
                }
                // A picture from any other folder still contains a separator here and fails as not
                // plain.
                ASSERT_TRUE(name.ends_with(".png") && IsPlainName(name)) << line;
                // The sample tree is searched for the drawing and not for the PNG: BaseName cuts
                // ".png", and a file of that name must exist in svg.
                EXPECT_TRUE(
                    std::filesystem::is_regular_file(root / "svg" / (BaseName(name) + ".svg")))
                    << line;
            }
            ++checked;
        }
    }
    // Keeps the test from passing on nearly empty folders: one exercise for each of the six types
    // is not enough.
    EXPECT_GT(checked, 6);
}

} // namespace
} // namespace pelzo
