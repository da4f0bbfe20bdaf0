#pragma once

// The picture references of an exercise as its editors change them: the
// file's lines in groups of one (types 1 to 4 and 6) or three lines per
// object (type 5: carried picture, place picture, second picture). Objects
// move, go and change as whole groups, so the lines of one object always
// stay together and in their order.
//
// A reference is the picture's folder, "\" and its file name; the editors
// show the file names and hand the folder to the picture chooser.

#include "base/TStringList.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

struct TPictureRef {
    std::string directory; // stored path, "\" separators, no final "\"
    std::string name;      // file name only
};

// Splits at the last "\" ("/" counts as "\"); a line without one is a name
// without folder.
[[nodiscard]] TPictureRef SplitPictureRef(std::string_view line);
// The folder, "\" and the name; the name alone without a folder, and no
// doubled "\" after a folder that already ends with one (the root).
[[nodiscard]] std::string JoinPictureRef(std::string_view directory, std::string_view name);

class TPictureLines final {
public:
    explicit TPictureLines(int linesPerObject)
        : m_perObject(linesPerObject < 1 ? 1 : linesPerObject) {}

    // Takes a file's lines ("/" becomes "\"); an incomplete last group,
    // which the game never plays, is dropped.
    void SetLines(std::vector<std::string> lines);
    [[nodiscard]] const std::vector<std::string>& Lines() const noexcept { return m_lines; }
    [[nodiscard]] int LinesPerObject() const noexcept { return m_perObject; }
    [[nodiscard]] int ObjectCount() const noexcept {
        return static_cast<int>(m_lines.size()) / m_perObject;
    }

    // Picture `slot` of object `object` (both from 0); empty out of range.
    [[nodiscard]] TPictureRef Picture(int object, int slot = 0) const;
    // Appends an object of exactly LinesPerObject() pictures; false (and
    // nothing added) when the count differs or a picture lacks its folder
    // or its name.
    bool AppendObject(const std::vector<TPictureRef>& pictures);
    // Replaces one picture of an object; false out of range or when the
    // picture lacks its folder or its name.
    bool SetPicture(int object, int slot, const TPictureRef& picture);
    bool RemoveObject(int object);
    // Swaps an object with the next one; false when there is none.
    bool SwapWithNext(int object);

    // One line per object for a list box: its file names joined by ";",
    // shown in the program's 8-bit texts.
    void FillDisplay(TStringList& display) const;

private:
    [[nodiscard]] bool ValidObject(int object) const noexcept {
        return object >= 0 && object < ObjectCount();
    }

    int m_perObject;
    std::vector<std::string> m_lines;
};

} // namespace pelzo
