#include "Locale.h"

#include <cstdlib>

namespace Platform::Locale {
namespace {

struct Entry {
    const char* language;  // ISO 639 code
    const char* region;    // ISO 3166 code, or "" for the language's default
    LANGID id;
};

// Region-specific rows first; the row with the empty region is the default.
constexpr Entry kLanguages[] = {
    {"zh", "TW", 1028}, {"zh", "HK", 3076}, {"zh", "MO", 5124}, {"zh", "SG", 4100}, {"zh", "", 2052},
    {"de", "AT", 3079}, {"de", "CH", 2055}, {"de", "", 1031},   {"en", "GB", 2057}, {"en", "AU", 3081},
    {"en", "CA", 4105}, {"en", "", 1033},   {"fr", "BE", 2060}, {"fr", "CA", 3084}, {"fr", "CH", 4108},
    {"fr", "", 1036},   {"it", "CH", 2064}, {"it", "", 1040},   {"ja", "", 1041},   {"ko", "", 1042},
    {"es", "MX", 2058}, {"es", "", 3082},
};

}  // namespace

LANGID LanguageFromLocaleName(const std::string& name)
{
    // language[_REGION][.codeset][@modifier]
    std::string base = name.substr(0, name.find_first_of(".@"));
    std::string language = base.substr(0, base.find('_'));
    std::string region = base.find('_') == std::string::npos ? "" : base.substr(base.find('_') + 1);
    for (const Entry& e : kLanguages)
        if (language == e.language && (region == e.region || *e.region == '\0')) return e.id;
    return kEnglishUnitedStates;
}

LANGID GetThreadLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageFromLocaleName(value);
    return kEnglishUnitedStates;
}

}  // namespace Platform::Locale
