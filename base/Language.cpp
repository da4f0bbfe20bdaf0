/*
 * Settles on one of two language codes by comparing text and joins a code with a file name into a
 * stored path. The one-argument ChooseLanguage reads the environment and hands the values to the
 * four-argument form, which reads no global state itself. The codes returned are views of
 * constants, so they stay valid for the whole run.
 */
#include "base/Language.h"

#include "base/TextHelpers.h"

#include <cstdlib>

namespace pelzo {

namespace {

constexpr std::string_view kItalian = "it";
constexpr std::string_view kEnglish = "en";

// An unset variable becomes an empty view, because a string_view must not be built from a null
// pointer.
std::string_view Env(const char* name) noexcept {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

} // namespace

std::string_view ChooseLanguage(std::string_view configValue, std::string_view lcAll,
                                std::string_view lcMessages, std::string_view lang) noexcept {
    while (!configValue.empty() && configValue.front() == ' ') {
        configValue.remove_prefix(1);
    }
    while (!configValue.empty() && configValue.back() == ' ') {
        configValue.remove_suffix(1);
    }
    if (EqualNoCase(configValue, kItalian)) {
        return kItalian;
    }
    if (EqualNoCase(configValue, kEnglish)) {
        return kEnglish;
    }
    // POSIX precedence: the first of these that is set names the message language.
    std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    // The third character must end the language part: "it" and "it_IT.UTF-8" match, "ita" falls
    // through to English.
    if (locale.size() >= 2 && EqualNoCase(locale.substr(0, 2), kItalian) &&
        (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@')) {
        return kItalian;
    }
    return kEnglish;
}

std::string_view ChooseLanguage(std::string_view configValue) noexcept {
    return ChooseLanguage(configValue, Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"));
}

std::string LanguagePath(std::string_view language, std::string_view name) {
    std::string path(language);
    path.push_back('\\');
    path.append(name);
    return path;
}

} // namespace pelzo
