#include "authoring/ExerciseFiles.h"
#include "authoring/TActivityList.h"
#include "authoring/TExercise.h"

#include "TempFolders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelzo {
namespace {

using test::TempFolders;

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
        ASSERT_EQ(parsed.has_value(), c.type.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->type, *c.type);
            EXPECT_EQ(parsed->name, c.name);
        }
    }
    EXPECT_EQ(TypeOfListLine("tipo4\\x"), 4);
    EXPECT_EQ(TypeOfListLine("tipo"), std::nullopt);
    EXPECT_EQ(TypeOfListLine("tipo9\\x"), std::nullopt);
}

TEST(ExerciseFiles, BaseNameCutsFolderAndLastExtension) {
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

class ExerciseFileTest : public TempFolders {};

TEST_F(ExerciseFileTest, SavedExerciseReadsBackWithCrLfLines) {
    TExercise exercise(2);
    exercise.SetLines({"C:\\immagini\\a.png", "C:/immagini/b.png", "\\img\\c.png"});
    ASSERT_EQ(exercise.Save("prova"), SaveResult::Saved);
    EXPECT_EQ(ReadFile(m_user / "tipo2" / "prova.ese"),
              "C:\\immagini\\a.png\r\nC:\\immagini\\b.png\r\n\\img\\c.png\r\n");

    const std::optional<TExercise> back = TExercise::Load(2, "prova");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Lines(), exercise.Lines());
    EXPECT_EQ(back->ObjectCount(), 3);
    EXPECT_EQ(back->Picture(1), "C:\\immagini\\b.png");
    EXPECT_EQ(back->Picture(3), "");
}

TEST_F(ExerciseFileTest, LfOnlyAndSlashesReadLikeCrLfAndBackslashes) {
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
        const std::string name = "n" + std::to_string(c.lines);
        EXPECT_EQ(exercise.Save(name), c.expected);
        EXPECT_EQ(TExercise::Load(c.type, name).has_value(), c.expected == SaveResult::Saved);
    }
    TExercise exercise(1);
    exercise.SetLines({"a", "a", "a"});
    EXPECT_EQ(exercise.Save("../fuori"), SaveResult::BadName);
    EXPECT_EQ(TExercise(0).Save("x"), SaveResult::BadName);
}

TEST_F(ExerciseFileTest, UnwritableFolderReportsNotWritten) {
    WriteFile(m_user / "tipo3", "a file where the folder should be");
    TExercise exercise(3);
    exercise.SetLines({"a", "b", "c"});
    EXPECT_EQ(exercise.Save("x"), SaveResult::NotWritten);
}

TEST_F(ExerciseFileTest, GameReadingKeepsTwoToSixObjects) {
    struct Case {
        int type;
        int lines;
        int objects; // 0 = not playable
    };
    const Case cases[] = {
        {1, 0, 0}, {1, 1, 0}, {2, 2, 2},  {3, 6, 6},  {4, 8, 6},
        {5, 5, 0}, {5, 6, 2}, {5, 10, 3}, {5, 18, 6}, {5, 25, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.lines << " lines");
        std::string text;
        for (int i = 0; i < c.lines; ++i) {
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
            EXPECT_EQ(game->Picture(c.objects - 1, TExercise::LinesPerObject(c.type) - 1),
                      "p" + std::to_string(c.objects * TExercise::LinesPerObject(c.type) - 1));
        }
    }
    EXPECT_FALSE(TExercise::LoadForGame(1, "tipo1\\assente.ese"));
    EXPECT_FALSE(TExercise::LoadForGame(1, ""));
}

TEST_F(ExerciseFileTest, ActivityListRoundTripAndEntries) {
    TActivityList list;
    EXPECT_EQ(list.Save("vuota"), SaveResult::WrongCount);
    EXPECT_TRUE(list.Append(1, "mela"));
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
    EXPECT_FALSE(back->Entry(1));
    EXPECT_EQ(back->ExercisePath(1), "");
    EXPECT_EQ(back->Entry(2)->type, 5);
    EXPECT_FALSE(back->Entry(3));
    EXPECT_FALSE(TActivityList::Load("nessuna"));
    EXPECT_FALSE(TActivityList::Load("../liste/mia"));
}

TEST(ShippedLists, EveryLineOfTheSampleListsNamesAnExistingExercise) {
    const std::string root = std::string(PELZO_SOURCE_DIR) + "/data/samples/";
    int checked = 0;
    for (int kind = 0; kind < 6; ++kind) {
        const std::string listPath =
            root + "predefinite/" + BaseName(BuiltInListPath(kind)) + ".lst";
        const std::optional<TActivityList> list = TActivityList::LoadFile(listPath);
        ASSERT_TRUE(list) << listPath;
        for (int i = 0; i < list->Count(); ++i) {
            const std::optional<TListLine> entry = list->Entry(i);
            ASSERT_TRUE(entry) << list->Line(i);
            EXPECT_EQ(entry->type, kind + 1) << list->Line(i);
            const std::optional<TExercise> exercise = TExercise::LoadForGame(
                entry->type, root + ExerciseDirectory(entry->type) + "/" + entry->name + ".ese");
            ASSERT_TRUE(exercise) << list->Line(i);
            EXPECT_GE(exercise->ObjectCount(), TExercise::kMinObjects);
            ++checked;
        }
    }
    EXPECT_GT(checked, 6);
}

} // namespace
} // namespace pelzo
