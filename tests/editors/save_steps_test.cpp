// The save steps every editor shares, on a small editor of list lines: an
// opened file is written at once, a new one asks its name, an existing name
// asks before replacing, bad names and failed writes keep the editor open.

#include "authoring/ExerciseFiles.h"
#include "authoring/TActivityList.h"
#include "core/Commands.h"
#include "editors/EditorParts.h"
#include "editors/TSaveSteps.h"
#include "gui/TDialog.h"
#include "tests/editors/EditorTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace pelzo::test {
namespace {

constexpr int kSave = 5000;

// A list editor reduced to its save: command kSave saves, a written file
// closes it.
class TLinesEditor final : public TDialog {
public:
    // The two callbacks are all the save steps learn about the file: where a name leads and how to
    // write it. namePrompt and wrongCountText are numbers in text group 14, the group the tests
    // below read. The write callback keeps `this`, so the editor must stay at one address.
    TLinesEditor(std::vector<std::string> lines, std::string openedName)
        : TDialog(20, 20, 400, 300, 0), m_lines(std::move(lines)),
          m_openedName(std::move(openedName)),
          m_save({.pathOf = [](std::string_view name) { return ActivityListPath(name); },
                  .write =
                      [this](std::string_view name) {
                          // The list is built anew from m_lines at each write, so a write that
                          // fails changes nothing in the editor and can be repeated.
                          TActivityList list;
                          for (const std::string& line : m_lines) {
                              list.AppendLine(line);
                          }
                          return list.Save(name);
                      },
                  .namePrompt = 34,
                  .wrongCountText = 32}) {}
    // The body of a destructor runs before the members go, so m_save and the lines still exist
    // while DestroyAbove() works.
    ~TLinesEditor() override { DestroyAbove(); }

    void HandleEvent(TEvent& event) override {
        TDialog::HandleEvent(event);
        // Continue() is asked at every event, since the answer to a question arrives after the
        // event that started the save. Save() starts a new one on kSave. Either returns true once
        // the file is written, and then the editor closes; a question, a refusal or a failed write
        // gives false and keeps it open.
        if (m_save.Continue(*this) ||
            (event.command == kSave && m_save.Save(*this, m_openedName))) {
            CloseTopDialog();
        }
    }
    [[nodiscard]] const TSaveSteps& Steps() const { return m_save; }
    [[nodiscard]] const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    // Empty for a new file, which makes Save() ask for a name; otherwise the file is written under
    // this name at once.
    std::string m_openedName;
    TSaveSteps m_save;
};

class SaveStepsTest : public EditorTest {
protected:
    // Without a name the editor holds a new file.
    TLinesEditor* Open(std::vector<std::string> lines, std::string openedName = {}) {
        return Push(std::make_unique<TLinesEditor>(std::move(lines), std::move(openedName)));
    }
    void Save() {
        // Posted and drained like a button's command, so the call returns when the save has
        // finished or waits for an answer.
        PostCommand(kSave);
        Drain();
    }
};

TEST_F(SaveStepsTest, AnOpenedFileIsWrittenUnderItsOwnNameWithoutAQuestion) {
    // The file exists already, and still no question may come: it is the very file that was
    // opened.
    WriteUserFile("liste/spesa.lst", "tipo1\\old\r\n");
    Open({"tipo2\\a", "tipo3\\b"}, "spesa");
    Save();
    EXPECT_EQ(Top(), nullptr) << "a written file closes the editor";
    EXPECT_EQ(ReadUserFile("liste/spesa.lst"), "tipo2\\a\r\ntipo3\\b\r\n");
}

TEST_F(SaveStepsTest, ANewFileIsWrittenUnderTheNameTyped) {
    auto* editor = Open({"tipo1\\casa"});
    Save();
    ASSERT_NE(TopAs<TGetNameDialog>(), nullptr);
    EXPECT_EQ(TopTexts().front(), GetText(14, 34));
    AnswerName("giochi");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadUserFile("liste/giochi.lst"), "tipo1\\casa\r\n");
    (void)editor;
}

TEST_F(SaveStepsTest, AnExistingNameAsksAndNoKeepsBothFiles) {
    WriteUserFile("liste/spesa.lst", "tipo1\\old\r\n");
    auto* editor = Open({"tipo4\\nuovo"});
    Save();
    AnswerName("spesa");
    ASSERT_NE(TopAs<TQueryDialog>(), nullptr);
    // The question is put together from text 41, a blank, the typed name and a question mark.
    EXPECT_EQ(TopTexts().front(), std::string(GetText(14, 41)) + " spesa?");
    AnswerQuery(false);
    // No leaves the old file alone and asks for another name.
    EXPECT_EQ(ReadUserFile("liste/spesa.lst"), "tipo1\\old\r\n");
    // No second Save() is needed: after No the same save goes on with the name question.
    AnswerName("spesa2");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadUserFile("liste/spesa.lst"), "tipo1\\old\r\n");
    EXPECT_EQ(ReadUserFile("liste/spesa2.lst"), "tipo4\\nuovo\r\n");
    (void)editor;
}

TEST_F(SaveStepsTest, YesReplacesTheFileOfThatName) {
    WriteUserFile("liste/spesa.lst", "tipo1\\old\r\n");
    Open({"tipo4\\nuovo"});
    Save();
    AnswerName("spesa");
    AnswerQuery(true);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadUserFile("liste/spesa.lst"), "tipo4\\nuovo\r\n");
}

TEST_F(SaveStepsTest, AShippedFileOfTheNameAlsoAsks) {
    // The file exists in the shipped folder alone. The question must come anyway, so looking in
    // the user folder would not be enough.
    const auto shipped = ShippedFolder() / "liste" / "mare.lst";
    std::filesystem::create_directories(shipped.parent_path());
    std::ofstream(shipped, std::ios::binary) << "tipo1\\x\r\n";
    Open({"tipo2\\y"});
    Save();
    AnswerName("mare");
    EXPECT_NE(TopAs<TQueryDialog>(), nullptr);
}

TEST_F(SaveStepsTest, ClosingTheNameQuestionWritesNothingAndKeepsTheEditor) {
    auto* editor = Open({"tipo1\\casa"});
    Save();
    Key(key::Escape);
    Drain();
    EXPECT_EQ(Top(), editor);
    // Waiting() must be false again, or the steps would still expect an answer that can no longer
    // come.
    EXPECT_FALSE(editor->Steps().Waiting());
    // Not even the folder is made before a name is settled.
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "liste"));
}

TEST_F(SaveStepsTest, AFailedWriteIsReportedAndTheEditorKeepsItsData) {
    // A file where the list folder should be: the folder cannot be made.
    WriteUserFile("liste", "not a folder");
    auto* editor = Open({"tipo1\\casa", "tipo2\\mare"});
    Save();
    AnswerName("giochi");
    // The full path, so the teacher can tell where the file was meant to go.
    ExpectMessage(GetText(0, 10), std::string(GetText(14, 40)) + " " +
                                      (UserFolder() / "liste" / "giochi.lst").string());
    EXPECT_EQ(Top(), editor);
    EXPECT_EQ(editor->Lines(), (std::vector<std::string>{"tipo1\\casa", "tipo2\\mare"}));
    // Once the folder can be made, the same editor saves.
    std::filesystem::remove(UserFolder() / "liste");
    // The save starts over and asks for the name again, as the name of the failed write was not
    // kept.
    Save();
    AnswerName("giochi");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadUserFile("liste/giochi.lst"), "tipo1\\casa\r\ntipo2\\mare\r\n");
}

TEST_F(SaveStepsTest, ARefusedSaveTellsWhyAndWritesNothing) {
    // A name is given, so no question stands in the way and the empty list itself is what gets
    // refused, with the text set as wrongCountText.
    auto* editor = Open({}, "vuota");
    Save();
    ExpectMessage(GetText(0, 10), GetText(14, 32));
    EXPECT_EQ(Top(), editor);
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "liste" / "vuota.lst"));
}

TEST(EditorNames, OnlyPlainShortNamesBecomeFileNames) {
    // An expected nullopt means the name is refused. Blanks at the ends are cut before the check,
    // so a name of blanks counts as empty. Forty letters pass and 41 do not. Control characters
    // are refused in both ranges, such as the tab and the byte 85. The literals with \xAB and
    // \xC2\xAB are split before "bis" because b is a hexadecimal digit and would be read as part
    // of the escape.
    const struct {
        std::string typed;
        std::optional<std::string> expected;
    } cases[] = {
        {"spesa", "spesa"},
        {"caff\xE8", "caff\xC3\xA8"}, // typed Latin-1, stored UTF-8
        {"mela rossa", "mela rossa"},
        {"l'orso-bruno (2), \xAB"
         "bis\xBB",
         "l'orso-bruno (2), \xC2\xAB"
         "bis\xC2\xBB"},
        {"  mela  ", "mela"},
        {"   ", std::nullopt},
        {"...", std::nullopt},
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(41, 'a'), std::nullopt},
        {"", std::nullopt},
        {"a/b", std::nullopt},
        {"a\\b", std::nullopt},
        {"..", std::nullopt},
        {"a..b", std::nullopt},
        {".nascosto", std::nullopt},
        {"tab\there", std::nullopt},
        {"del\x7F", std::nullopt},
        {"c1\x85", std::nullopt},
    };
    // EXPECT lets the remaining names run after a failure, and the message tells which typed name
    // it was.
    for (const auto& c : cases) {
        EXPECT_EQ(FileNameFromTyped(c.typed), c.expected) << "typed: " << c.typed;
    }
}

} // namespace
} // namespace pelzo::test
