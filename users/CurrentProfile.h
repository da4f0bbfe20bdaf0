#pragma once

// The one current profile of the running program: its settings record and the
// name it is stored under. The game, the dialogs, the sound gates and the input
// devices read and write these two directly; there is no other copy.
//
// The profile's persistent homes are the user registry (DATA/USERS.ZRN in the
// data folder, records of 316 data bytes) and the last-profile file, which
// carries the name and record from one run to the next.

#include "users/TProfileSettings.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace pelzo {

class TDataFile;

inline constexpr std::size_t kProfileNameSize = 32;
// How much of the name the last-profile file keeps.
inline constexpr std::size_t kLastProfileNameBytes = 20;

// Zero-terminated; empty while no profile has been named.
extern char profileName[kProfileNameSize];
// Starts as defaultProfile.
extern TProfileSettings currentProfile;

// Puts the defaults back and clears the name (program start; tests).
void ResetCurrentProfile();

// The user registry of profile records in the data folder; null when its
// folder cannot be made.
[[nodiscard]] std::unique_ptr<TDataFile> OpenProfileRegistry();

// Looks `name` up in the registry without regard to case. When found, the name
// as given (cut to 31 characters) becomes profileName, the stored record the
// current profile, and the result is true; otherwise nothing changes. A UTF-8
// name (from a terminal or a desktop launcher) also finds the profile stored
// under its ISO 8859-1 spelling, which then becomes profileName.
bool LookupProfile(std::string_view name);

// Stores the current profile under profileName: overwrites the registered
// record or adds a new user, makes it the registry's user for the results log
// when asked, and writes the registry. False when the registry could not be
// written (or no name is set); the file is then as it was.
bool StoreProfile(TDataFile& registry, bool selectForLog);
// The same on a registry opened just for this.
bool StoreProfile(bool selectForLog);

// The last-profile file: the data folder and the file name of text 3.5.
// Empty when that text is missing or is not a plain file name.
[[nodiscard]] std::filesystem::path LastProfilePath();

// Reads the name and the record. A missing file, or one that does not hold
// the name, the length 316 and the whole record, changes nothing.
bool ReadLastProfile(const std::filesystem::path& file);
bool ReadLastProfile();
// Replaces the last-profile file with the current name and record.
bool WriteLastProfile(const std::filesystem::path& file);
bool WriteLastProfile();

} // namespace pelzo
