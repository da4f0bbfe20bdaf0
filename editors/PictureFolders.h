#pragma once

// The folders the picture chooser walks, as stored paths ("\" separated,
// absolute ones starting with "\"): the list of start places shown above
// "/", one folder's picture files and sub-folders, and the steps between
// them. Nothing here draws; the chooser dialog shows what these return.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

// One line of a chooser list. `target` is the stored folder a folder line
// leads to, or the file system's name of a picture file.
struct TPictureEntry {
    std::string shown; // ISO 8859-1, folders ending in "/"
    std::string target;
    bool isFolder{false};
};

// The places above "/": "/" itself, the home folder, the desktop, documents
// and pictures folders, the program's sample pictures (shown as
// `samplesLabel`) and every mounted medium found in `mediaParents` (folders
// such as /media/USER whose sub-folders are mounted sticks and discs). Only
// folders that exist are listed, each once; the home folder and the folders
// in it are shown as "~/...".
[[nodiscard]] std::vector<TPictureEntry>
RootFolderEntries(std::string_view samplesLabel,
                  std::span<const std::filesystem::path> mediaParents);
// /media/USER, /run/media/USER and /mnt for the user running the program.
[[nodiscard]] std::vector<std::filesystem::path> DefaultMediaParents();

// The sub-folders of an absolute stored folder, then its picture files
// grouped by kind (BMP, then PNG, JPEG and GIF), each in name order with
// letter case ignored.
// Hidden entries and names that cannot be stored ("\" or control
// characters) are left out. Empty when the folder cannot be read.
[[nodiscard]] std::vector<TPictureEntry> PictureFolderEntries(std::string_view storedFolder);

// One step up: "\a\b" gives "\a", "\a" gives "\" and "\" gives "" (the
// list of places).
[[nodiscard]] std::string ParentFolder(std::string_view storedFolder);
// The stored path of `name` inside `storedFolder`.
[[nodiscard]] std::string JoinStored(std::string_view storedFolder, std::string_view name);
// The folder a chooser opens on: a relative folder (the sample pictures of a
// shipped exercise) found in the user or the program folder, an absolute one
// as it is while it exists; otherwise the pictures folder, else the home
// folder, else "\".
[[nodiscard]] std::string ChooserStartFolder(std::string_view storedFolder);
// How a chosen folder is kept in an exercise: a folder inside the program's
// shipped folder relative to it (so the exercise still finds its pictures
// when the program moves), any other one as it is.
[[nodiscard]] std::string FolderForExercise(std::string_view storedFolder);
// A stored path as the teacher reads it: "/" separated, ISO 8859-1.
[[nodiscard]] std::string ShownPath(std::string_view stored);

} // namespace pelzo
