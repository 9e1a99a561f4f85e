// The process token's groups.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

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

bool WriteProcFile(const char* path, const std::string& text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) close(fd);
    return written;
}

// A user in no administrators' group who makes himself root of a user
// namespace of his own (what `unshare -r` does) is no administrator: only root
// of the machine is.
TEST(ProcessToken, RootOfAUserNamespaceOfOnesOwnIsNoAdministrator)
{
    enum : int { kNotAdministrator = 0, kAdministrator = 1, kNoNamespace = 2, kNotRootThere = 3, kNoUser = 4 };
    const pid_t pid = fork();
    if (pid == 0) {
        // An ordinary user with no group but its own, when we can become one.
        const uid_t ordinary = 61004;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(ordinary) != 0 || setuid(ordinary) != 0))
            _exit(kNoUser);
        // Changing users made this process undumpable, which would leave its
        // /proc files to root: an ordinary process is dumpable.
        prctl(PR_SET_DUMPABLE, 1);
        const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
        if (unshare(CLONE_NEWUSER) != 0 || !WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
            _exit(kNoNamespace);
        if (geteuid() != 0) _exit(kNotRootThere);
        std::vector<TokenGroup> groups;
        if (!ProcessToken(GroupMapping{{}, {}}).GetTokenGroups(groups)) _exit(kNoUser);
        _exit(Has(groups, "S-1-5-32-544") || InInitialUserNamespace() ? kAdministrator : kNotAdministrator);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace)
        GTEST_SKIP() << "this kernel does not let an ordinary user make a user namespace of his own: "
                     << "see /proc/sys/user/max_user_namespaces";
    ASSERT_NE(WEXITSTATUS(status), kNoUser) << "could not become an ordinary user";
    ASSERT_NE(WEXITSTATUS(status), kNotRootThere);
    EXPECT_EQ(WEXITSTATUS(status), kNotAdministrator) << "root of the namespace counted as an administrator";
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
