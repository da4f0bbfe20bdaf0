#pragma once

// The program's language and where its per-language files live.
//
// Two languages ship, Italian ("it") and English ("en"). Each has its own
// folder holding the string table, the spoken sounds and the help pages:
//   it/pelzo.str  it/wave.bin  it/help/...
//   en/pelzo.str  en/wave.bin  en/help/...
// These are stored paths, looked up like every other (user folder first, then
// the shipped folder), so a user may override a single file of a language.

#include <string>
#include <string_view>

namespace pelzo {

// The config.ini LANGUAGE value ("it" or "en", any letter case) wins; else the
// locale (the first set of LC_ALL, LC_MESSAGES, LANG): Italian when it begins
// with "it", English otherwise.
[[nodiscard]] std::string_view ChooseLanguage(std::string_view configValue, std::string_view lcAll,
                                              std::string_view lcMessages,
                                              std::string_view lang) noexcept;
// The same with the locale taken from the environment.
[[nodiscard]] std::string_view ChooseLanguage(std::string_view configValue) noexcept;

// Stored path of a per-language file: LanguagePath("en", "pelzo.str") is "en\pelzo.str".
[[nodiscard]] std::string LanguagePath(std::string_view language, std::string_view name);

} // namespace pelzo
