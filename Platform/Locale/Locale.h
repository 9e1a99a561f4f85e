#pragma once
// The thread's language as a Windows language identifier (LANGID), taken from
// the locale that chooses the language of messages: LC_ALL, then LC_MESSAGES,
// then LANG, as setlocale reads them. LANGUAGE, the list of languages that
// gettext prefers to the locale, plays no part: it names no locale.
#include <string>

namespace Platform::Locale {

using LANGID = unsigned short;

inline constexpr LANGID kEnglishUnitedStates = 1033;

// The identifier of a locale name such as "ja_JP.UTF-8" (1041) or "de" (1031).
// "C", "POSIX", an empty name and languages without an identifier here give
// 1033, English (United States).
LANGID LanguageFromLocaleName(const std::string& name);

// The language of the calling thread's messages.
LANGID GetThreadLanguage();

}  // namespace Platform::Locale
