// config.ini as start-up reads it, and single values of any section.

#include "base/Language.h"
#include "core/IniFile.h"
#include "core/TConfig.h"
#include "fuzz/support/FuzzSupport.h"

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Must come first: the first scratch write also points the program's home and data folders at
    // the scratch folder, where the bare name below is then looked up.
    fuzz::WriteScratchFile("config.ini", {data, size});
    const TConfig config = TConfig::Read("config.ini");
    const std::string_view language = ChooseLanguage(config.language);
    // Whatever the file names, the choice must end in one of these two languages.
    PELZO_FUZZ_CHECK(language == "it" || language == "en");
    (void)ParseRendererChoice(ReadIniValue("config.ini", "global", "RENDERER", ""));
    for (const std::string_view section : {"", "global", "GLOBAL", "x"}) {
        for (const std::string_view key : {"LANGUAGE", "COM1", " ", ""}) {
            (void)ReadIniValue("config.ini", section, key, "fallback");
        }
    }
    return 0;
}
