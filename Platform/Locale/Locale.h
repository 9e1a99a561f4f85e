#pragma once
// The thread's language as a Windows language identifier (LANGID), taken from
// the locale that chooses the language of messages: LC_ALL, then LC_MESSAGES,
// then LANG, as setlocale reads them. LANGUAGE, the list of languages that
// gettext prefers to the locale, plays no part: it names no locale.
#include <algorithm>
#include <string_view>

#include "LocaleLanguages.h"

namespace Platform::Locale {

using LANGID = unsigned short;

inline constexpr LANGID kEnglishUnitedStates = 1033;

// The identifier of a locale name, language[_REGION][.codeset][@modifier]:
// "ja_JP.UTF-8" gives 1041, "sr_RS@latin" 9242, "de" and "de_BE" 1031 (the
// language's own). "C", "POSIX", an empty name and languages that have no
// identifier give 1033, English (United States). Known at compile time, so a
// program can check that the locales it names are known.
constexpr LANGID LanguageFromLocaleName(std::string_view name)
{
    const std::size_t at = name.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : name.substr(at);
    const std::string_view base = name.substr(0, std::min(at, name.find('.')));
    const std::string_view language = base.substr(0, base.find('_'));
    auto is = [](std::string_view row, std::string_view base, std::string_view modifier) {
        return row.size() == base.size() + modifier.size() && row.starts_with(base) && row.ends_with(modifier);
    };
    if (!modifier.empty())
        for (const detail::LocaleLanguage& row : detail::kLocaleLanguages)
            if (is(row.locale, base, modifier)) return row.id;
    for (const detail::LocaleLanguage& row : detail::kLocaleLanguages)
        if (is(row.locale, base, "")) return row.id;
    for (const detail::LocaleLanguage& row : detail::kLocaleLanguages)
        if (row.locale.substr(0, row.locale.find_first_of("_@")) == language) return row.id;
    return kEnglishUnitedStates;
}

// The language of the calling thread's messages.
LANGID GetThreadLanguage();

}  // namespace Platform::Locale
