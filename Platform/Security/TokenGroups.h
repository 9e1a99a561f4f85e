#pragma once
// The process token's group list.
//
// Each group that the process carries (its effective group and its
// supplementary groups) appears as "S-1-22-2-<gid>", enabled. The BUILTIN
// aliases that the tool asks about are mapped from Linux:
//   Administrators ("S-1-5-32-544"): the root user of the machine (not root
//     of a user namespace other than the initial one), and the groups named in
//     PLEXT_ADMIN_GROUPS (comma-separated; default sudo,wheel,admin);
//   Power Users ("S-1-5-32-547"): the groups named in PLEXT_POWER_USER_GROUPS
//     (default staff).
// Only groups that the process carries count, so a user added to a group after
// logging on is not yet a member, as with a token made at log-on.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Security {

inline constexpr std::uint32_t SE_GROUP_ENABLED = 0x4;
inline constexpr std::uint32_t SE_GROUP_USE_FOR_DENY_ONLY = 0x10;
inline constexpr unsigned long DOMAIN_ALIAS_RID_ADMINS = 0x220;
inline constexpr unsigned long DOMAIN_ALIAS_RID_POWER_USERS = 0x223;

// Whether the calling process is in the machine's own user namespace, the
// initial one, whose map takes every user id to itself.
bool InInitialUserNamespace();

// The SID of a BUILTIN alias, "S-1-5-32-<rid>".
std::string BuiltinAliasSid(unsigned long rid);

struct TokenGroup {
    std::string sid;
    std::uint32_t attributes = 0;
};

class ITokenGroupSource {
public:
    virtual ~ITokenGroupSource() = default;
    // The groups of the calling process's token; false when they cannot be read.
    virtual bool GetTokenGroups(std::vector<TokenGroup>& groups) = 0;
};

struct GroupMapping {
    std::vector<std::string> administrators{"sudo", "wheel", "admin"};
    std::vector<std::string> powerUsers{"staff"};
    // The defaults, replaced by PLEXT_ADMIN_GROUPS and PLEXT_POWER_USER_GROUPS
    // when those are set.
    static GroupMapping FromEnvironment();
};

class ProcessToken : public ITokenGroupSource {
public:
    explicit ProcessToken(GroupMapping mapping = GroupMapping::FromEnvironment());
    bool GetTokenGroups(std::vector<TokenGroup>& groups) override;

private:
    GroupMapping mapping_;
};

}  // namespace Platform::Security
