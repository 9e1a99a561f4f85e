// The process token's groups.
#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

#include <algorithm>

#include "TokenGroups.h"

using namespace Platform::Security;

namespace {

bool Has(const std::vector<TokenGroup>& groups, const std::string& sid)
{
    return std::any_of(groups.begin(), groups.end(), [&](const TokenGroup& g) {
        return g.sid == sid && (g.attributes & SE_GROUP_ENABLED);
    });
}

TEST(ProcessToken, MapsLinuxGroupsToTheBuiltinAliases)
{
    std::vector<TokenGroup> groups;
    ASSERT_TRUE(ProcessToken(GroupMapping{{}, {}}).GetTokenGroups(groups));
    EXPECT_TRUE(Has(groups, "S-1-22-2-" + std::to_string(getegid())));
    EXPECT_EQ(Has(groups, "S-1-5-32-544"), geteuid() == 0);  // root is an administrator
    EXPECT_FALSE(Has(groups, "S-1-5-32-547"));

    // The name of a group that this process carries makes it a power user.
    const group* own = getgrgid(getegid());
    ASSERT_NE(own, nullptr);
    GroupMapping mapping{{}, {"no-such-group", own->gr_name}};
    ASSERT_TRUE(ProcessToken(mapping).GetTokenGroups(groups));
    EXPECT_TRUE(Has(groups, "S-1-5-32-547"));
}

TEST(ProcessToken, GroupNamesComeFromTheEnvironment)
{
    setenv("PLEXT_ADMIN_GROUPS", "one, two", 1);
    GroupMapping mapping = GroupMapping::FromEnvironment();
    unsetenv("PLEXT_ADMIN_GROUPS");
    EXPECT_EQ(mapping.administrators, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(mapping.powerUsers, (std::vector<std::string>{"staff"}));
    EXPECT_EQ(GroupMapping().administrators, (std::vector<std::string>{"sudo", "wheel", "admin"}));
}

}  // namespace
