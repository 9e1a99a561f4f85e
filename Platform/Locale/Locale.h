#pragma once
// The thread's language as a Windows language identifier (LANGID), taken from
// the locale that chooses the language of messages: LC_ALL, then LC_MESSAGES,
// then LANG, as setlocale reads them. LANGUAGE, the list of languages that
// gettext prefers to the locale, plays no part: it names no locale.
#include <algorithm>
#include <string_view>

#include "LocaleLanguages.h"

namespace Platform::Locale {

inline constexpr LANGID kEnglishUnitedStates = 0x0409;

namespace detail {

// Whether a row's locale is base followed by modifier ("" for none).
constexpr bool RowNames(std::string_view rowLocale, std::string_view base, std::string_view modifier)
{
    return rowLocale.size() == base.size() + modifier.size() && rowLocale.starts_with(base) &&
           rowLocale.ends_with(modifier);
}

}  // namespace detail

// The identifier of a locale name, language[_REGION][.codeset][@modifier]:
// "ja_JP.UTF-8" gives 0x0411, "sr_RS@latin" 0x241A, "de" and "de_BE" 0x0407
// (the language's own, its first row). "C", "POSIX", an empty name and
// languages that have no identifier give 0x0409, English (United States).
// Known at compile time, so a program can check that the locales it names are
// known.
constexpr LANGID LanguageFromLocaleName(std::string_view name)
{
    const std::size_t at = name.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : name.substr(at);
    const std::string_view base = name.substr(0, std::min(at, name.find('.')));
    if (!modifier.empty())
        for (const detail::LocaleLanguage& row : detail::kLocaleLanguages)
            if (detail::RowNames(row.locale, base, modifier)) return row.id;
    for (const detail::LocaleLanguage& row : detail::kLocaleLanguages)
        if (detail::RowNames(row.locale, base, "")) return row.id;
    const std::string_view language = detail::LanguageOfLocale(base);
    for (const detail::LocaleLanguage& row : detail::kLocaleLanguages)
        if (detail::LanguageOfLocale(row.locale) == language) return row.id;
    return kEnglishUnitedStates;
}

// The language of the calling thread's messages.
LANGID GetThreadLanguage();

}  // namespace Platform::Locale
