#pragma once

// The C interface of the host utility library libbrevotan.so, shared by the
// library and the program that loads it by name. Texts are zero-terminated
// ISO 8859-1. Every function returns 1 when it did its work and 0 otherwise.

#include <SDL.h>

extern "C" {

// Folder ids: 0 the desktop, 5 the user's documents. `buffer` holds
// kBrevotanFolderBufferSize characters and is left alone on failure.
using GetSpecialFolderPathFn = int (*)(int folderId, char* buffer);
// A launcher on the desktop that starts the program for `profileName`.
using CreateIconOnDesktopFn = int (*)(const char* title, const char* comment,
                                      const char* profileName);
using CopyTextFileToClipboardFn = int (*)(const char* path);
using PrintBitmapFn = int (*)(const char* title, SDL_Surface* picture, int copies);
// `lines` ends with a null pointer.
using PrintAsciiTextFn = int (*)(const char* title, const char* const* lines, int copies);
}

namespace pelzo {

inline constexpr int kBrevotanFolderBufferSize = 2048;
inline constexpr int kDesktopFolderId = 0;
inline constexpr int kDocumentsFolderId = 5;
inline constexpr const char* kBrevotanLibraryName = "libbrevotan.so";

} // namespace pelzo
