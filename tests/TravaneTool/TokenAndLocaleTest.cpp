// The process token's groups and the thread's language.
#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

#include <algorithm>

#include "Locale.h"
#include "Module.h"
#include "TokenGroups.h"

using namespace Platform::Security;

namespace {

// Checks, against the real process and environment, which group SIDs the token reports, which
// language identifier a locale name gives and which path the running program has. The token tests
// fill a list and search it with one helper, for which a group that is present but not enabled
// counts as absent. The environment tests change variables that the whole process shares, so they
// unset them again.
bool Has(const std::vector<TokenGroup>& groups, const std::string& sid)
{
    return std::any_of(groups.begin(), groups.end(), [&](const TokenGroup& g) {
        return g.sid == sid && (g.attributes & SE_GROUP_ENABLED);
    });
}

TEST(ProcessToken, MapsLinuxGroupsToTheBuiltinAliases)
{
    std::vector<TokenGroup> groups;
    // With both name lists empty no group name can grant a role, so the administrator check below
    // rests on the effective user id alone.
    ASSERT_TRUE(ProcessToken(GroupMapping{{}, {}}).GetTokenGroups(groups));
    EXPECT_TRUE(Has(groups, "S-1-22-2-" + std::to_string(getegid())));
    EXPECT_EQ(Has(groups, "S-1-5-32-544"), geteuid() == 0);  // root is an administrator
    EXPECT_FALSE(Has(groups, "S-1-5-32-547"));

    // The name of a group that this process carries makes it a power user.
    const group* own = getgrgid(getegid());
    ASSERT_NE(own, nullptr);
    // The process's own group stands second, so a name ahead of it that matches nothing must not
    // end the search.
    GroupMapping mapping{{}, {"no-such-group", own->gr_name}};
    ASSERT_TRUE(ProcessToken(mapping).GetTokenGroups(groups));
    EXPECT_TRUE(Has(groups, "S-1-5-32-547"));
}

TEST(ProcessToken, GroupNamesComeFromTheEnvironment)
{
    // The blank after the comma does not become part of the second name.
    setenv("PLEXT_ADMIN_GROUPS", "one, two", 1);
    GroupMapping mapping = GroupMapping::FromEnvironment();
    unsetenv("PLEXT_ADMIN_GROUPS");
    EXPECT_EQ(mapping.administrators, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(mapping.powerUsers, (std::vector<std::string>{"staff"}));
    EXPECT_EQ(GroupMapping().administrators, (std::vector<std::string>{"sudo", "wheel", "admin"}));
}

TEST(Locale, LanguageIdentifiersFromLocaleNames)
{
    // The territory can change the result (de_DE gives 1031, de_AT 3079), while nl_NL gives 1033,
    // the same as C and the empty name.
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
    // An empty LC_ALL counts as unset, so LC_MESSAGES decides and gives 1041.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Platform::Locale::GetThreadLanguage(), 1041);
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Platform::Locale::GetThreadLanguage(), 1042);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(Platform::Locale::GetThreadLanguage(), 1031);
    unsetenv("LANG");
}

TEST(Module, TheProgramsOwnFile)
{
    std::string file = Platform::Module::GetModuleFileName();
    // front() needs a non-empty string, so an empty path ends the test here.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.front(), '/');
    EXPECT_NE(file.find("TravaneToolTests"), std::string::npos);
}

}  // namespace
