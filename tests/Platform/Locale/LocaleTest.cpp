// The thread's language.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Locale.h"

namespace {

// The identifiers of the system's locales, the tool's nine languages among
// them: by region, by script where the modifier names one, and the
// language's own for a region without an identifier of its own.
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
        {"de_BE.UTF-8", 1031},
        {"en_US.UTF-8", 1033},
        {"en_GB", 2057},
        {"en_IN", 16393},
        {"fr_FR@euro", 1036},
        {"fr_CA.UTF-8", 3084},
        {"it_IT", 1040},
        {"ko_KR.EUC-KR", 1042},
        {"zh_CN.GB18030", 2052},
        {"zh_TW.UTF-8", 1028},
        {"zh_HK", 3076},
        {"zh_SG", 4100},
        {"zh", 2052},
        {"es_ES", 3082},
        {"es_MX", 2058},
        {"es", 3082},
        {"pt_BR.UTF-8", 1046},
        {"pt_PT", 2070},
        {"pt", 1046},
        {"nl_NL.UTF-8", 1043},
        {"nl_BE@euro", 2067},
        {"sv_FI", 2077},
        {"ru_RU.KOI8-R", 1049},
        {"ru_UA", 1049},
        {"pl_PL", 1045},
        {"ar_EG", 3073},
        {"he_IL", 1037},
        {"tr_TR", 1055},
        {"uk_UA", 1058},
        {"nb_NO", 1044},
        {"nn_NO", 2068},
        {"hi_IN", 1081},
        {"sw_TZ", 1089},
        {"yi_US", 1085},
        {"sr_RS", 10266},
        {"sr_RS@latin", 9242},
        {"sr_RS.UTF-8@latin", 9242},
        {"ca_ES@valencia", 2051},
        {"ca_ES@euro", 1027},
        {"uz_UZ@cyrillic", 2115},
        {"C", 1033},
        {"C.UTF-8", 1033},
        {"POSIX", 1033},
        {"", 1033},
        {"eo", 1033},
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
    setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(Platform::Locale::GetThreadLanguage(), 1046);
    unsetenv("LANG");
}

// The rule that the fallback to a language's own identifier relies on: a
// language's rows stand together, and its first row names no modifier. The
// index is that of the row that breaks it.
TEST(Locale, ALanguagesRowsStandTogetherItsOwnFirst)
{
    using Platform::Locale::detail::FirstRowOutOfPlace;
    using Row = Platform::Locale::detail::LocaleLanguage;
    const Row kept[] = {
        {"de_DE", 0x0407}, {"de_AT", 0x0C07}, {"sr_RS", 0x281A}, {"sr_RS@latin", 0x241A}, {"yi", 0x043D}};
    const Row apart[] = {{"de_DE", 0x0407}, {"fr_FR", 0x040C}, {"de_AT", 0x0C07}};
    const Row modifierFirst[] = {{"de_DE", 0x0407}, {"sr_RS@latin", 0x241A}, {"sr_RS", 0x281A}};
    const Row regionless[] = {{"yi", 0x043D}, {"de_DE", 0x0407}, {"yi_US", 0x043D}};
    EXPECT_EQ(FirstRowOutOfPlace(kept), 5u);
    EXPECT_EQ(FirstRowOutOfPlace(apart), 2u);
    EXPECT_EQ(FirstRowOutOfPlace(modifierFirst), 1u);
    EXPECT_EQ(FirstRowOutOfPlace(regionless), 2u);
}

}  // namespace
