#pragma once
// The tool's languages as its one list gives them, for the tests that take
// each in turn, and the locale name by which a user's environment chooses one.
#include <string>
#include <string_view>

#include "Resources/StringTable.h"
#include "Resources/ToolLanguages.h"

namespace TravaneToolTest {

struct ListedLanguage {
    const char* name;
    TravaneTool::LANGID id;
    const char* locale;  // language_TERRITORY[@modifier]
};

inline constexpr ListedLanguage kListedLanguages[] = {
#define PLEXT_LISTED_LANGUAGE(Name, Id, LocaleName) {#Name, Id, LocaleName},
    PLEXT_TOOL_LANGUAGES(PLEXT_LISTED_LANGUAGE)
#undef PLEXT_LISTED_LANGUAGE
};

// The locale name that a user of locale has in LANG with the UTF-8 character
// set, in glibc's form language_TERRITORY.CODESET@modifier: the character set
// stands before the modifier ("ca_ES@valencia" gives "ca_ES.UTF-8@valencia").
inline std::string UserLocaleName(std::string_view locale)
{
    const std::size_t at = locale.find('@');
    std::string name(locale.substr(0, at));
    name += ".UTF-8";
    if (at != std::string_view::npos) name += locale.substr(at);
    return name;
}

}  // namespace TravaneToolTest
