#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelzo {

enum class RegistrationAction { Install = 0, Remove = 1 };

// The tool's exit status, so that an installer can tell whether the program
// was listed (or taken out). A missing catalogue folder means no launcher is
// installed: there is nothing to do, and that is no failure.
enum class RegistrationStatus {
    Done = 0,
    WrongArguments = 1,
    NoDescription = 2,   // the description beside the tool is missing or unusable
    CatalogueFailed = 3, // the catalogue could not be read or written
};

struct RegistrationOutcome {
    RegistrationStatus status = RegistrationStatus::Done;
    std::string message; // one line for the standard error stream; empty when done
};

// The one-line usage text, with the exit statuses.
inline constexpr std::string_view kRegistrationUsage =
    "usage: dravimo INSTALL | REMOVE; exit status 0 done (also when no launcher "
    "catalogue folder exists), 1 wrong arguments, 2 description PRAVETIK.INI "
    "missing or unusable, 3 catalogue could not be read or written";

// Lists a program in the launcher catalogue that programs of the same family
// share, or removes it. What to list comes from the description file next
// to the tool: the name shown by the launcher and the command that starts
// the program. The catalogue's folder belongs to the launcher's own
// installation, so it is never created here.
class TRegistration final {
public:
    static constexpr std::string_view kDescriptionName = "PRAVETIK.INI";
    static constexpr std::string_view kCatalogueFolder = "MORVELIA";
    static constexpr std::string_view kCatalogueName = "PRAVETIK.INI";

    // The one command-line argument, spelt exactly; anything else is no action.
    [[nodiscard]] static std::optional<RegistrationAction>
    ParseArguments(std::span<const std::string_view> arguments);

    // Reads the description in toolFolder (else, for an installed tool, in
    // the installed data folder beside it) and aims at the catalogue under
    // root. Null when there is nothing to do: no description, an empty name
    // or command, or a name the catalogue could not hold as a key.
    [[nodiscard]] static std::optional<TRegistration>
    FromDescription(const std::filesystem::path& toolFolder, const std::filesystem::path& root);

    // Both leave the catalogue untouched when its folder is missing, when
    // it cannot be read, or when writing the new one fails part way; the
    // outcome says which.
    [[nodiscard]] RegistrationOutcome Install() const;
    [[nodiscard]] RegistrationOutcome Remove() const;

private:
    TRegistration(std::string appName, std::string exeName, std::filesystem::path cataloguePath)
        : m_appName(std::move(appName)), m_exeName(std::move(exeName)),
          m_cataloguePath(std::move(cataloguePath)) {}

    std::string m_appName;
    std::string m_exeName; // with the tool's folder already put in
    std::filesystem::path m_cataloguePath;
};

// The whole run of the tool: the folder it sits in comes from its own
// executable, the catalogue root is "/" unless DRAVIMO_ROOT says otherwise.
// Throws nothing.
[[nodiscard]] RegistrationOutcome
RunRegistration(std::span<const std::string_view> arguments) noexcept;

} // namespace pelzo
