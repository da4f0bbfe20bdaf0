// A stand-in for the host utility library with only PrintBitmap: it writes
// the title, the picture's size and the copies into the file named by
// PELZO_PRINT_STUB_LOG, so a test can see what the game asked to print.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int
PrintBitmap(const char* title, SDL_Surface* picture, int copies) {
    const char* logPath = std::getenv("PELZO_PRINT_STUB_LOG");
    if (logPath == nullptr || picture == nullptr) {
        return 0;
    }
    std::FILE* log = std::fopen(logPath, "a");
    if (log == nullptr) {
        return 0;
    }
    std::fprintf(log, "%s|%dx%d|%d\n", title != nullptr ? title : "", picture->w, picture->h,
                 copies);
    std::fclose(log);
    return 1;
}
