#pragma once

// What the teacher must learn of a failure that happened while no one could
// be told: during start-up, or in a child's game, which must go on
// undisturbed. Each notice goes to standard error at once and waits for the
// next menu screen, which shows it.

#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

struct TeacherNotice {
    // The message's text in the string table.
    int group = 0;
    int index = 0;
    // Shown under it: the folder concerned.
    std::string detail;

    bool operator==(const TeacherNotice&) const = default;
};

// Keeps the notice (once: an equal one already waiting is not repeated) and
// writes "pelzo: " and the diagnostic as one line to standard error.
void PostTeacherNotice(TeacherNotice notice, std::string_view diagnostic);
// The waiting notices, oldest first; none wait afterwards.
[[nodiscard]] std::vector<TeacherNotice> TakeTeacherNotices();

} // namespace pelzo
