// dravimo's launcher catalogue: the input is the catalogue file. It is read
// and edited as the tool does, and pelzo's entry is installed and removed.

#include "fuzz/support/FuzzSupport.h"
#include "registration/TIniFile.h"
#include "registration/TRegistration.h"

using namespace pelzo;

namespace {

constexpr std::string_view kSection = "Esegui";
constexpr std::string_view kName = "pelzo";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string_view description = "[Dravimo]\nAppName=pelzo\nExeName=/usr/bin/pelzo\n";
    fuzz::WriteScratchFile(
        "tool/PRAVETIK.INI",
        {reinterpret_cast<const std::uint8_t*>(description.data()), description.size()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);

    // An unedited file is given back byte for byte; an edit reads back.
    TIniFile ini = TIniFile::FromText(text);
    PELZO_FUZZ_CHECK(ini.Text() == text);
    (void)ini.ReadString(kSection, kName, "");
    if (ini.WriteString(kSection, kName, "/usr/bin/pelzo")) {
        PELZO_FUZZ_CHECK(ini.ReadString(kSection, kName, "") == "/usr/bin/pelzo");
        const std::string written = ini.Text();
        PELZO_FUZZ_CHECK(TIniFile::FromText(written).Text() == written);
    }
    (void)ini.RemoveKey(kSection, kName);
    PELZO_FUZZ_CHECK(ini.ReadString(kSection, kName, "gone") == "gone");

    // The whole tool on the file.
    const auto catalogue = fuzz::FreshScratchFolder("root/MORVELIA") / "PRAVETIK.INI";
    fuzz::WriteScratchFile(catalogue, {data, size});
    const auto registration =
        TRegistration::FromDescription(fuzz::Scratch() / "tool", fuzz::Scratch() / "root");
    PELZO_FUZZ_CHECK(registration.has_value());
    (void)registration->Install();
    (void)registration->Remove();
    return 0;
}
