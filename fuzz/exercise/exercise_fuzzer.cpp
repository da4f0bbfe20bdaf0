// An exercise file or an activity list: the first byte chooses which and the
// exercise type, the rest is the file. Read as the editor and the game read
// them; lines that read back unchanged are written and read again.

#include "authoring/ExerciseFiles.h"
#include "authoring/TActivityList.h"
#include "authoring/TExercise.h"
#include "fuzz/support/FuzzSupport.h"

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to choose by, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) {
        return 0;
    }
    // The low three bits give the type and the top bit the kind of file: 0x83 is 131, so type 3
    // and an activity list. For a list this type goes unused, as each entry brings its own.
    const int type = data[0] % 8; // 0 and 7 are no exercise type
    const bool list = (data[0] & 0x80) != 0;
    const auto file = fuzz::WriteScratchFile("input.txt", {data + 1, size - 1});
    const std::string stored = file.string();

    if (list) {
        const auto activities = TActivityList::LoadFile(stored);
        // No content may make a list fail to load; bad lines may only cost entries.
        PELZO_FUZZ_CHECK(activities.has_value());
        for (int i = 0; i < activities->Count(); ++i) {
            const auto entry = activities->Entry(i);
            const std::string path = activities->ExercisePath(i);
            PELZO_FUZZ_CHECK(entry.has_value() == !path.empty());
            if (entry) {
                PELZO_FUZZ_CHECK(IsExerciseType(entry->type) && IsPlainName(entry->name));
                (void)TExercise::LoadForGame(entry->type, path);
            }
        }
    } else {
        const auto exercise = TExercise::LoadFile(type, stored);
        // The type alone decides whether the editor's load succeeds, so even a garbled file must
        // give an exercise.
        PELZO_FUZZ_CHECK(exercise.has_value() == IsExerciseType(type));
        if (exercise) {
            // Goes one object past the last: with 2 objects it asks for 0, 1 and 2, so Picture
            // must also cope with an index equal to the count.
            for (int object = 0; object < exercise->ObjectCount() + 1; ++object) {
                for (int slot = 0; slot < 3; ++slot) {
                    (void)exercise->Picture(object, slot);
                }
            }
        }
        // Loading for the game may refuse a file the editor accepts, but what it returns must have
        // a playable number of objects.
        if (const auto game = TExercise::LoadForGame(type, stored)) {
            PELZO_FUZZ_CHECK(game->ObjectCount() >= TExercise::kMinPlayableObjects &&
                             game->ObjectCount() <= TExercise::kMaxObjects);
        }
    }

    const auto lines = ReadTextLines(stored);
    if (lines && LinesReadBackUnchanged(*lines)) {
        const std::string copy = (fuzz::Scratch() / "copy.txt").string();
        PELZO_FUZZ_CHECK(WriteTextLines(copy, *lines));
        // Compares the optional itself, so a copy that cannot be read fails too.
        PELZO_FUZZ_CHECK(ReadTextLines(copy) == lines);
    }
    // Parses the raw input whichever kind was chosen, so list lines are also tried on exercise
    // inputs.
    for (const std::string_view line : fuzz::SplitLines(fuzz::AsText(data + 1, size - 1))) {
        if (const auto parsed = ParseListLine(line)) {
            // Formatting a parsed line again may drop characters but never add any.
            PELZO_FUZZ_CHECK(ActivityListLine(parsed->type, parsed->name).size() <= line.size());
        }
        (void)BaseName(line);
    }
    return 0;
}
