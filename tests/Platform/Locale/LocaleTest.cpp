// The thread's language.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Locale.h"

namespace {

TEST(Locale, LanguageIdentifiersFromLocaleNames)
{
    const struct {
        const char* name;
        unsigned short id;
    } cases[] = {
        {"ja_JP.UTF-8", 1041},
        {"ja", 1041},
        {"de_DE.UTF-8", 1031},
        {"de_AT", 3079},
        {"en_US.UTF-8", 1033},
        {"en_GB", 2057},
        {"fr_FR@euro", 1036},
        {"it_IT", 1040},
        {"ko_KR.EUC-KR", 1042},
        {"zh_CN.GB18030", 2052},
        {"zh_TW.UTF-8", 1028},
        {"es_ES", 3082},
        {"C", 1033},
        {"POSIX", 1033},
        {"", 1033},
        {"nl_NL", 1033},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::Locale::LanguageFromLocaleName(c.name), c.id) << c.name;
}

TEST(Locale, ThreadLanguageFollowsLcAllThenLcMessagesThenLang)
{
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Platform::Locale::GetThreadLanguage(), 1041);
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Platform::Locale::GetThreadLanguage(), 1042);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(Platform::Locale::GetThreadLanguage(), 1031);
    unsetenv("LANG");
}

}  // namespace
