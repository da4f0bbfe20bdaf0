#pragma once

// The exercise editors and the exercise manager: the picture editors' test
// folders and texts, the program's archive (the editors' image buttons), and
// four more pictures in the home pictures folder, where the chooser starts.

#include "base/TJoinFile.h"
#include "core/Commands.h"
#include "editors/TLoadImageDialog.h"
#include "gui/TButton.h"
#include "gui/TListBox.h"

#include "tests/editors/PictureFolderTest.h"
#include "tests/support/BuiltProgram.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pelzo::test {

class ExerciseEditorTest : public PictureFolderTest {
protected:
    using Lines = std::vector<std::string>;

    ExerciseEditorTest() {
        m_archive = TJoinFile::Load((test::BuiltProgramFolder() / "resource.bin").string());
        SetMainArchive(m_archive.get());
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            WritePicture(Pictures() / name);
        }
    }
    ~ExerciseEditorTest() override { SetMainArchive(nullptr); }

    using PictureFolderTest::Press;
    // Clicks the top dialog's button that posts `command`, then lets the
    // posted commands run.
    void Press(int command) {
        auto* dialog = dynamic_cast<TGroup*>(Top());
        ASSERT_NE(dialog, nullptr);
        for (int c = 0; c < dialog->ChildCount(); ++c) {
            auto* button = dynamic_cast<TButton*>(dialog->ChildAt(c));
            if (button != nullptr && button->command == command) {
                ASSERT_TRUE(button->Enabled()) << "button " << command << " is disabled";
                ClickView(*button);
                Drain();
                Turn(At(0, 0));
                return;
            }
        }
        ADD_FAILURE() << "no button posts " << command;
    }
    // Closes the top dialog with Esc.
    void Escape() {
        Key(key::Escape);
        Drain();
        Turn(At(0, 0));
    }
    // Picks a picture of the pictures folder in the open chooser.
    void ChoosePicture(const std::string& file) {
        auto* chooser = TopAs<TLoadImageDialog>();
        ASSERT_NE(chooser, nullptr) << "no picture chooser open";
        const int i = chooser->Lines().IndexOfText(file);
        ASSERT_GE(i, 0) << file << " is not listed";
        chooser->List()->Select(i + 1);
        Press(cmItemChosen);
    }
    void GiveName(const std::string& name) {
        AnswerName(name);
        Turn(At(0, 0));
    }
    void Answer(bool yes) {
        AnswerQuery(yes);
        Turn(At(0, 0));
    }
    // The message whose second line is `message`; Enter closes it.
    void ExpectNote(const std::string& message) {
        ExpectMessage(GetText(0, 10), message);
        Turn(At(0, 0));
    }

    // The stored line of a picture of the pictures folder.
    [[nodiscard]] std::string Picture(const std::string& file) const {
        return StoredPath(Pictures()) + "\\" + file;
    }
    [[nodiscard]] Lines PictureLines(const Lines& files) const {
        Lines lines;
        for (const std::string& file : files) {
            lines.push_back(Picture(file));
        }
        return lines;
    }
    [[nodiscard]] std::filesystem::path ExerciseFile(int type, const std::string& name) const {
        return UserFolder() / ("tipo" + std::to_string(type)) / (name + ".ese");
    }
    [[nodiscard]] static std::string FileText(const Lines& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    }
    static void WriteExercise(const std::filesystem::path& folder, int type,
                              const std::string& name, const Lines& lines) {
        WriteFile(folder / ("tipo" + std::to_string(type)) / (name + ".ese"), FileText(lines));
    }
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    [[nodiscard]] static Rect Bounds() { return {0, 0, 799, 599}; }

private:
    std::unique_ptr<TJoinFile> m_archive;
};

} // namespace pelzo::test
