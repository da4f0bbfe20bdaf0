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

RegistrationOutcome CatalogueFailure(std::string_view what, const std::filesystem::path& path) {
    return {RegistrationStatus::CatalogueFailed,
            std::string(what) + " the launcher catalogue " + path.string()};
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

RegistrationOutcome TRegistration::Install() const {
    std::error_code error;
    if (!std::filesystem::is_directory(m_cataloguePath.parent_path(), error)) {
        return {};
    }
    const FileContents catalogue = ReadWholeFile(m_cataloguePath);
    // A catalogue that exists but cannot be read must not be replaced by
    // one holding only this program.
    if (catalogue.state == FileState::Unreadable) {
        return CatalogueFailure("could not read", m_cataloguePath);
    }
    TIniFile ini = TIniFile::FromText(catalogue.bytes);
    if (ini.WriteString(kCatalogueSection, m_appName, m_exeName) &&
        !ReplaceFileAtomically(m_cataloguePath, ini.Text(), kCatalogueWrite)) {
        return CatalogueFailure("could not write", m_cataloguePath);
    }
    return {};
}

RegistrationOutcome TRegistration::Remove() const {
    std::error_code error;
    if (!std::filesystem::is_directory(m_cataloguePath.parent_path(), error)) {
        return {};
    }
    const FileContents catalogue = ReadWholeFile(m_cataloguePath);
    if (catalogue.state == FileState::Missing) {
        return {}; // nothing lists the program
    }
    if (catalogue.state == FileState::Unreadable) {
        return CatalogueFailure("could not read", m_cataloguePath);
    }
    TIniFile ini = TIniFile::FromText(catalogue.bytes);
    if (ini.RemoveKey(kCatalogueSection, m_appName) &&
        !ReplaceFileAtomically(m_cataloguePath, ini.Text(), kCatalogueWrite)) {
        return CatalogueFailure("could not write", m_cataloguePath);
    }
    return {};
}

RegistrationOutcome RunRegistration(std::span<const std::string_view> arguments) noexcept {
    // A failed step leaves the catalogue as it was; the outcome tells the
    // installer, which may go on regardless.
    try {
        const auto action = TRegistration::ParseArguments(arguments);
        if (!action) {
            return {RegistrationStatus::WrongArguments, std::string(kRegistrationUsage)};
        }
        const auto folder = OwnFolder();
        if (!folder) {
            return {RegistrationStatus::NoDescription, "could not find the tool's own folder"};
        }
        const auto registration = TRegistration::FromDescription(*folder, CatalogueRoot());
        if (!registration) {
            return {RegistrationStatus::NoDescription,
                    "no usable description " + std::string(TRegistration::kDescriptionName) +
                        " (section [Dravimo], AppName and ExeName) beside the tool in " +
                        folder->string()};
        }
        return *action == RegistrationAction::Install ? registration->Install()
                                                      : registration->Remove();
    } catch (...) {
        // Only running out of memory can land here; the catalogue is untouched.
        return {RegistrationStatus::CatalogueFailed, "out of memory"};
    }
}

} // namespace pelzo
