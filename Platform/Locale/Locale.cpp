/*
 * Maps the first non-empty locale variable to a LANGID; an unrecognised name there still ends the
 * search.
 */
#include "Locale.h"

#include <cstdlib>

namespace Platform::Locale {

LANGID GetThreadLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageFromLocaleName(value);
    return kEnglishUnitedStates;
}

}  // namespace Platform::Locale
