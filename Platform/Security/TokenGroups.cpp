/*
 * Builds the process's group list from its Linux group ids and adds BUILTIN alias entries where a
 * group name or the root user earns them. A GroupMapping, by default read from the environment
 * when the token is constructed, says which names count. The group ids are read afresh on each
 * call, and their names come from the user database.
 */
#include "TokenGroups.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "UserDatabase.h"

namespace Platform::Security {
namespace {

// Drops spaces wherever they stand, even inside a name, and skips empty items: "sudo, ,wheel"
// gives sudo and wheel. Text without names gives an empty list, which then replaces the defaults.
std::vector<std::string> SplitNames(const char* text)
{
    std::vector<std::string> names;
    std::string name;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (!name.empty()) names.push_back(name);
            name.clear();
            if (*p == '\0') break;
        } else if (*p != ' ') {
            name += *p;
        }
    }
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string GroupName(gid_t gid)
{
    std::optional<Platform::Users::GroupEntry> found = Platform::Users::FindGroup(gid);
    return found ? found->name : "";
}

}  // namespace

bool InInitialUserNamespace()
{
    std::ifstream map("/proc/self/uid_map");
    if (!map) {
        // A kernel without user namespaces has no map: every process is in the
        // machine's own. Without /proc nothing can be told.
        return std::ifstream("/proc/self/status").good();
    }
    unsigned long inside = 1, outside = 1, count = 0;
    std::string more;
    // The map must be the single line "0 0 4294967295". A container's "0 1000 1" fails on the
    // outside id, and a further line fails the last test.
    return static_cast<bool>(map >> inside >> outside >> count) && inside == 0 && outside == 0 &&
           count == 4294967295UL && !(map >> more);
}

std::string BuiltinAliasSid(unsigned long rid) { return "S-1-5-32-" + std::to_string(rid); }

GroupMapping GroupMapping::FromEnvironment()
{
    GroupMapping mapping;
    if (const char* admins = std::getenv("PLEXT_ADMIN_GROUPS")) mapping.administrators = SplitNames(admins);
    if (const char* power = std::getenv("PLEXT_POWER_USER_GROUPS")) mapping.powerUsers = SplitNames(power);
    return mapping;
}

ProcessToken::ProcessToken(GroupMapping mapping) : mapping_(std::move(mapping)) {}

bool ProcessToken::GetTokenGroups(std::vector<TokenGroup>& groups)
{
    // The first call only asks for the count; the second fills the list, which is then cut to what
    // was returned.
    int count = getgroups(0, nullptr);
    if (count < 0) return false;
    std::vector<gid_t> gids(static_cast<std::size_t>(count));
    count = getgroups(count, gids.data());
    if (count < 0) return false;
    gids.resize(static_cast<std::size_t>(count));
    // The system need not list the effective group among the supplementary ones, so it is added
    // unless already there.
    if (std::find(gids.begin(), gids.end(), getegid()) == gids.end()) gids.insert(gids.begin(), getegid());

    // Cleared only once the ids have been read, so a failure leaves the caller's list as it was.
    groups.clear();
    // Root of a user namespace of one's own is no root of the machine.
    bool admin = geteuid() == 0 && InInitialUserNamespace();
    bool power = false;
    for (gid_t gid : gids) {
        groups.push_back({"S-1-22-2-" + std::to_string(gid), SE_GROUP_ENABLED});
        std::string name = GroupName(gid);
        // A gid without a database entry has no name and can match nothing, but its own SID is
        // still listed.
        admin = admin || (!name.empty() && Contains(mapping_.administrators, name));
        power = power || (!name.empty() && Contains(mapping_.powerUsers, name));
    }
    // Added after the loop, so an alias appears once however many groups map to it.
    if (admin) groups.push_back({BuiltinAliasSid(DOMAIN_ALIAS_RID_ADMINS), SE_GROUP_ENABLED});
    if (power) groups.push_back({BuiltinAliasSid(DOMAIN_ALIAS_RID_POWER_USERS), SE_GROUP_ENABLED});
    return true;
}

}  // namespace Platform::Security
