// A stand-in for the host utility library: every call is appended as one
// line to the file named by PELZO_HOST_STUB_LOG, and succeeds unless
// PELZO_HOST_STUB_FAIL is set, so a test can see what a dialog asked for and
// how it takes a failure.

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

int Log(const std::string& line) {
    const char* logPath = std::getenv("PELZO_HOST_STUB_LOG");
    if (logPath == nullptr)
        return 0;
    std::ofstream(logPath, std::ios::app) << line << "\n";
    return std::getenv("PELZO_HOST_STUB_FAIL") == nullptr ? 1 : 0;
}

std::string Text(const char* text) {
    return text != nullptr ? text : "(null)";
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
CreateIconOnDesktop(const char* title, const char* comment, const char* profileName) {
    return Log("icon|" + Text(title) + "|" + Text(comment) + "|" + Text(profileName));
}

extern "C" __attribute__((visibility("default"))) int
PrintAsciiText(const char* title, const char* const* lines, int copies) {
    std::string entry = "text|" + Text(title) + "|" + std::to_string(copies);
    for (int i = 0; lines != nullptr && lines[i] != nullptr; ++i)
        entry += "\n  " + Text(lines[i]);
    return Log(entry);
}

extern "C" __attribute__((visibility("default"))) int
PrintBitmap(const char* title, SDL_Surface* picture, int copies) {
    if (picture == nullptr)
        return 0;
    return Log("bitmap|" + Text(title) + "|" + std::to_string(picture->w) + "x" +
               std::to_string(picture->h) + "|" + std::to_string(copies));
}
