/*
 * Both functions share one unlocked list that lives as long as the program, so call them from one
 * thread.
 */
#include "core/TeacherNotices.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace pelzo {

namespace {

std::vector<TeacherNotice>& Waiting() {
    static std::vector<TeacherNotice> notices;
    return notices;
}

} // namespace

void PostTeacherNotice(TeacherNotice notice, std::string_view diagnostic) {
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "pelzo: %.*s\n", static_cast<int>(diagnostic.size()), diagnostic.data());
    std::fflush(stderr);
    auto& waiting = Waiting();
    if (std::find(waiting.begin(), waiting.end(), notice) == waiting.end()) {
        waiting.push_back(std::move(notice));
    }
}

std::vector<TeacherNotice> TakeTeacherNotices() {
    return std::exchange(Waiting(), {});
}

} // namespace pelzo
