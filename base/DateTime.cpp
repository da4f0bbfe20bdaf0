/*
 * Formats a broken-down time as fixed-width text; the forms without arguments read the clock on
 * each call, so a date and a time fetched separately can fall either side of midnight.
 */
#include "base/DateTime.h"

#include <cstdio>

namespace pelzo {

namespace {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, where localtime would use a static one shared between
    // threads.
    localtime_r(&now, &local);
    return local;
}

// The texts have a fixed width; any blank in them is written as a zero.
std::string ZeroBlanks(const char* buffer) {
    std::string text(buffer);
    for (char& ch : text) {
        if (ch == ' ') {
            ch = '0';
        }
    }
    return text;
}

} // namespace

std::string DateText() {
    return DateText(LocalNow());
}
std::string TimeText() {
    return TimeText(LocalNow());
}

std::string DateText(const std::tm& when) {
    char buffer[48];
    // tm_mon counts from 0 and tm_year from 1900, so 4 and 124 print as 05/2024.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", when.tm_mday, when.tm_mon + 1,
                  when.tm_year + 1900);
    return ZeroBlanks(buffer);
}

std::string TimeText(const std::tm& when) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", when.tm_hour, when.tm_min, when.tm_sec);
    return ZeroBlanks(buffer);
}

} // namespace pelzo
