#pragma once

// Where tests find the data the build made (string tables, archives, fonts,
// tunes, help pages): one rule whether CTest or a person starts a test
// binary, from whatever folder and with whatever PELZO_* variables the shell
// holds. Tests point PELZO_PROGRAM_DIR and PELZO_HOME at scratch folders of
// their own, so neither says where the built data is.

#include "base/TStringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pelzo::test {

// PELZO_BUILT_PROGRAM_DIR when set (to try another build's data), else this
// build's program folder.
inline std::filesystem::path BuiltProgramFolder() {
    const char* chosen = std::getenv("PELZO_BUILT_PROGRAM_DIR");
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                : std::filesystem::path(PELZO_PROGRAM_DIR);
}

// Installs the string table of `language` the build made. A missing one is
// a failure that names the file, not texts that silently read as empty.
inline bool UseBuiltTexts(const std::string& language = "en") {
    const std::filesystem::path file = BuiltProgramFolder() / language / "pelzo.str";
    SetStringTable(TStringTable::FromFile(file.string()));
    if (StringTable() == nullptr) {
        ADD_FAILURE() << file << " is missing or unreadable: build the pelzo_data target";
        return false;
    }
    return true;
}

} // namespace pelzo::test
