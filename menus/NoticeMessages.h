#pragma once

// Shows the teacher, on a menu screen, the notices that waited for one
// (core/TeacherNotices.h): one message each, stacked above the owner.

#include <cstddef>
#include <string>
#include <string_view>

namespace pelzo {

class TDialog;

// Opens a message for every waiting notice; false when none waited.
bool ShowTeacherNotices(TDialog& owner);

// A folder's name as one short message line: ISO 8859-1, and a name longer
// than maxLength keeps its start and end around "...".
[[nodiscard]] std::string FolderForMessage(std::string_view utf8Path, std::size_t maxLength = 60);

} // namespace pelzo
