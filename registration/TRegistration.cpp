#include "registration/TRegistration.h"

#include "base/AtomicWrite.h"
#include "registration/FileAccess.h"
#include "registration/TIniFile.h"

#include <cstdlib>
#include <system_error>

namespace pelzo {

namespace {

constexpr std::string_view kDescriptionSection = "Dravimo";
constexpr std::string_view kCatalogueSection = "Esegui";
// The catalogue is shared with other programs' installers: one that is a link
// stays a link, and the file keeps its permissions and owner.
const ReplaceOptions kCatalogueWrite{.mode = std::nullopt, .throughLink = true};

// A command starting with either of these is relative to the tool's folder.
// The backslash form is the one description files have always used.
constexpr std::string_view kOwnFolderMarks[] = {"$\\", "$/"};

// The folder that holds the running executable, with a trailing "/". The
// kernel gives the real path, whatever link or relative path started it.
std::optional<std::filesystem::path> OwnFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) {
        return std::nullopt;
    }
    return executable.parent_path() / "";
}

std::filesystem::path CatalogueRoot() {
    const char* root = std::getenv("DRAVIMO_ROOT");
    if (root == nullptr || *root == '\0') {
        return "/";
    }
    return root;
}

} // namespace

std::optional<RegistrationAction>
TRegistration::ParseArguments(std::span<const std::string_view> arguments) {
    if (arguments.size() != 1) {
        return std::nullopt;
    }
    if (arguments[0] == "INSTALL") {
        return RegistrationAction::Install;
    }
    if (arguments[0] == "REMOVE") {
        return RegistrationAction::Remove;
    }
    return std::nullopt;
}

std::optional<TRegistration> TRegistration::FromDescription(const std::filesystem::path& toolFolder,
                                                            const std::filesystem::path& root) {
    // A build keeps the description beside the tool; an installed tool finds
    // it in the installed data folder (../share/pelzo from bin/).
    FileContents description = ReadWholeFile(toolFolder / kDescriptionName);
    if (description.state == FileState::Missing) {
        description = ReadWholeFile(toolFolder / PELZO_INSTALLED_DATA_DIR / kDescriptionName);
    }
    if (description.state != FileState::Read) {
        return std::nullopt;
    }
    const TIniFile ini = TIniFile::FromText(description.bytes);
    std::string appName = ini.ReadString(kDescriptionSection, "AppName", "");
    std::string exeName = ini.ReadString(kDescriptionSection, "ExeName", "");
    for (const std::string_view mark : kOwnFolderMarks) {
        if (exeName.starts_with(mark)) {
            exeName = (toolFolder / "").string() + exeName.substr(mark.size());
            break;
        }
    }
    // A name with "=", a bracket, ";" or a line break would spoil the
    // catalogue or land under a key that no later removal could match.
    if (appName.empty() || exeName.empty() || !TIniFile::CanHoldKey(appName) ||
        !TIniFile::CanHoldValue(exeName)) {
        return std::nullopt;
    }
    return TRegistration(std::move(appName), std::move(exeName),
                         root / kCatalogueFolder / kCatalogueName);
}

void TRegistration::Install() const {
    std::error_code error;
    if (!std::filesystem::is_directory(m_cataloguePath.parent_path(), error)) {
        return;
    }
    const FileContents catalogue = ReadWholeFile(m_cataloguePath);
    // A catalogue that exists but cannot be read must not be replaced by
    // one holding only this program.
    if (catalogue.state == FileState::Unreadable) {
        return;
    }
    TIniFile ini = TIniFile::FromText(catalogue.bytes);
    if (ini.WriteString(kCatalogueSection, m_appName, m_exeName)) {
        static_cast<void>(ReplaceFileAtomically(m_cataloguePath, ini.Text(), kCatalogueWrite));
    }
}

void TRegistration::Remove() const {
    std::error_code error;
    if (!std::filesystem::is_directory(m_cataloguePath.parent_path(), error)) {
        return;
    }
    const FileContents catalogue = ReadWholeFile(m_cataloguePath);
    if (catalogue.state != FileState::Read) {
        return;
    }
    TIniFile ini = TIniFile::FromText(catalogue.bytes);
    if (ini.RemoveKey(kCatalogueSection, m_appName)) {
        static_cast<void>(ReplaceFileAtomically(m_cataloguePath, ini.Text(), kCatalogueWrite));
    }
}

void RunRegistration(std::span<const std::string_view> arguments) noexcept {
    // Nothing here is worth a message: the installer that runs the tool
    // shows none, and a failed step leaves the catalogue as it was.
    try {
        const auto action = TRegistration::ParseArguments(arguments);
        if (!action) {
            return;
        }
        const auto folder = OwnFolder();
        if (!folder) {
            return;
        }
        const auto registration = TRegistration::FromDescription(*folder, CatalogueRoot());
        if (!registration) {
            return;
        }
        if (*action == RegistrationAction::Install) {
            registration->Install();
        } else {
            registration->Remove();
        }
    } catch (...) {
        // Only running out of memory can land here; the catalogue is untouched.
    }
}

} // namespace pelzo
