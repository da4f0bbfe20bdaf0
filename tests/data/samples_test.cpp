// The shipped samples as the game finds them: every built-in list named by
// texts 15.1 to 15.6 (in both languages) and every shipped activity list
// names exercises that exist, hold a number of lines their carrier accepts,
// and name pictures that decode. Paths are looked up the program's way
// (user folder first, then the shipped folder).

#include "base/FileAccess.h"
#include "base/Shapes.h"
#include "base/TStringList.h"
#include "base/TStringTable.h"

#include "tests/data/DataTestSupport.h"
#include "tests/support/BuiltProgram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

class ShippedSamples : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty user folder, so only shipped files are found.
        m_home = fs::path(::testing::TempDir()) / "pelzo-samples-home";
        fs::create_directories(m_home);
        ::setenv("PELZO_HOME", m_home.c_str(), 1);
        ::setenv("PELZO_PROGRAM_DIR", test::BuiltProgramFolder().c_str(), 1);
        m_table =
            TStringTable::FromFile((test::BuiltProgramFolder() / "it" / "pelzo.str").string());
        ASSERT_NE(m_table, nullptr);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_home, ec);
    }

    [[nodiscard]] static std::vector<std::string> Lines(const std::string& stored) {
        TStringList list;
        EXPECT_TRUE(list.LoadLines(stored)) << stored;
        std::vector<std::string> lines;
        for (int i = 0; i < list.Count(); ++i)
            lines.emplace_back(list.TextAt(i));
        return lines;
    }

    // Checks one exercise of a carrier type (1..6) and returns its object count.
    int CheckExercise(int type, const std::string& name) {
        const std::string path =
            "tipo" + std::to_string(type) + "\\" + name + m_table->GetText(3, 10);
        const auto lines = Lines(path);
        const int count = static_cast<int>(type == 5 ? lines.size() / 3 : lines.size());
        EXPECT_GE(count, 3) << path;
        EXPECT_LE(count, 6) << path;
        if (type == 5) {
            EXPECT_EQ(lines.size() % 3, 0u) << path;
        }
        for (const auto& line : lines) {
            if (type == 1) {
                EXPECT_EQ(line, lines.front())
                    << path << ": a helicopter exercise shows one picture";
            }
            if (m_checked.insert(line).second) {
                EXPECT_NE(LoadImageFile(line, kKeyTopLeft), nullptr) << path << " names " << line;
            }
        }
        return count;
    }

    // Checks every line of a list; `carrier` is the built-in list's type, 0 for an activity list.
    void CheckList(const std::string& stored, int carrier) {
        const std::string prefix = m_table->GetText(3, 9);
        const auto lines = Lines(stored);
        ASSERT_GE(lines.size(), 4u) << stored;
        ASSERT_LE(lines.size(), 100u) << stored;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            ASSERT_EQ(line.rfind(prefix, 0), 0u) << stored << ": " << line;
            ASSERT_GT(line.size(), prefix.size() + 2) << line;
            const int type = line[prefix.size()] - '0';
            ASSERT_TRUE(type >= 1 && type <= 6 && line[prefix.size() + 1] == '\\') << line;
            if (carrier != 0) {
                EXPECT_EQ(type, carrier) << stored << ": " << line;
            }
            const auto name = line.substr(prefix.size() + 2);
            EXPECT_EQ(name.find('.'), std::string::npos) << line;
            EXPECT_LE(name.size(), 40u) << line;
            const int objects = CheckExercise(type, name);
            // The first half of a list is played first: it holds the easy ones.
            if (carrier != 0 && i < lines.size() / 2) {
                EXPECT_EQ(objects, 3) << stored << ": " << line;
            }
        }
    }

    fs::path m_home;
    std::unique_ptr<TStringTable> m_table;
    std::set<std::string> m_checked;
};

TEST_F(ShippedSamples, BuiltInListsOfBothLanguagesNameWorkingExercises) {
    ASSERT_STREQ(m_table->GetText(3, 9), "tipo");
    for (int carrier = 1; carrier <= 6; ++carrier) {
        SCOPED_TRACE("built-in list of carrier " + std::to_string(carrier));
        const std::string path = m_table->GetText(15, carrier);
        ASSERT_FALSE(path.empty());
        CheckList(path, carrier);
    }
    const auto english =
        TStringTable::FromFile((test::BuiltProgramFolder() / "en" / "pelzo.str").string());
    ASSERT_NE(english, nullptr);
    for (int carrier = 1; carrier <= 6; ++carrier)
        EXPECT_STREQ(english->GetText(15, carrier), m_table->GetText(15, carrier));
}

TEST_F(ShippedSamples, ActivityListsMixCarriersAndWork) {
    const std::string folder = m_table->GetText(3, 7);
    const std::string extension = m_table->GetText(3, 8);
    int lists = 0;
    for (const auto& entry : ListFolder(folder)) {
        if (entry.isDir || !entry.name.ends_with(extension))
            continue;
        SCOPED_TRACE(entry.name);
        CheckList(folder + "\\" + entry.name, 0);
        ++lists;
    }
    EXPECT_GE(lists, 2);
}

TEST_F(ShippedSamples, PictureLibraryHasSixtyPicturesOnAFlatKeyedBackground) {
    int pictures = 0;
    for (const auto& entry : ListFolder("immagini")) {
        if (entry.isDir || !entry.name.ends_with(".png"))
            continue;
        SCOPED_TRACE(entry.name);
        auto picture = LoadImageFile("immagini\\" + entry.name, kKeyOpaque);
        ASSERT_NE(picture, nullptr);
        // Big enough for the helicopter's largest box, and the four corners
        // share the background colour the top-left key takes away.
        EXPECT_GE(std::max(picture->w, picture->h), 300);
        ASSERT_EQ(SDL_LockSurface(picture.get()), 0);
        const auto pixel = [&](int x, int y) { return test::PixelAt(*picture, x, y); };
        const Uint32 key = pixel(0, 0);
        EXPECT_EQ(pixel(picture->w - 1, 0), key);
        EXPECT_EQ(pixel(0, picture->h - 1), key);
        EXPECT_EQ(pixel(picture->w - 1, picture->h - 1), key);
        // Cut to the object: it reaches within 3 pixels of every edge, so a
        // hook lowered to the picture's top touches it and it stands on the
        // ground with its own bottom.
        int top = picture->h;
        int bottom = -1;
        int left = picture->w;
        int right = -1;
        for (int y = 0; y < picture->h; ++y) {
            for (int x = 0; x < picture->w; ++x) {
                if (pixel(x, y) != key) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_LE(top, 3);
        EXPECT_GE(bottom, picture->h - 4);
        EXPECT_LE(left, 3);
        EXPECT_GE(right, picture->w - 4);
        // One object filling much of the frame.
        int figure = 0;
        for (int y = 0; y < picture->h; y += 2)
            for (int x = 0; x < picture->w; x += 2)
                figure += pixel(x, y) != key;
        EXPECT_GT(figure, picture->w * picture->h / 4 / 10);
        SDL_UnlockSurface(picture.get());
        ++pictures;
    }
    EXPECT_GE(pictures, 60);
}

} // namespace
} // namespace pelzo
