#pragma once
// For tests in which another local user acts: who that user is, the group
// the two may share, and ACLs that grant that user rights. The moment right
// after the tool has made a folder, at which that user may act, is
// FolderMaking.h's.
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "FolderMaking.h"

namespace TravaneToolTest {

// A user other than the test's, for files that root makes theirs.
uid_t OtherUser();

// A group that the other user shares with the test's user where a folder is
// shared.
inline constexpr gid_t kSharedGroup = 4242;

// Where the kernel keeps ACLs.
inline constexpr char kAccessAcl[] = "system.posix_acl_access";
inline constexpr char kDefaultAcl[] = "system.posix_acl_default";

// What an ACL grants besides its owner's rwx, its owning group's r-x and
// everyone's r-x: permissions (read 4, write 2, execute 1) of the other user
// and of the shared group, and the mask that limits both and the owning group.
struct AclGrant {
    std::uint16_t otherUser;
    std::uint16_t sharedGroup;
    std::uint16_t mask;
};

// Sets the ACL attribute (kAccessAcl or kDefaultAcl) of path to grant; false
// where the file system keeps no ACLs.
bool SetAcl(const std::string& path, const char* attribute, AclGrant grant);

// Whether the file system of folder keeps ACLs.
bool AclsKeptUnder(const std::string& folder);

}  // namespace TravaneToolTest
