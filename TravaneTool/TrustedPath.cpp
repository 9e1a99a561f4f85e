#include "TrustedPath.h"

#include "PathWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "UserDatabase.h"

namespace TravaneTool {

using Platform::Users::FindGroups;
using Platform::Users::FindUser;
using Platform::Users::FindUsersOfOwnGroup;
using Platform::Users::GroupEntry;
using Platform::Users::UserEntry;
namespace {

using internal::Descriptor;
using internal::kAccessAclName;

// True when the group has no user but user: no member of any of its entries
// but user, and nobody else's own group. A group that the system does not
// know, or whose users cannot all be read, is not.
bool GroupOfUserAlone(gid_t group, uid_t user)
{
    std::optional<UserEntry> self = FindUser(user);
    std::optional<std::vector<GroupEntry>> entries = FindGroups(group);
    if (!self || !entries || entries->empty()) return false;
    for (const GroupEntry& entry : *entries)
        for (const std::string& member : entry.members)
            if (member != self->name) return false;
    std::optional<std::vector<UserEntry>> owners = FindUsersOfOwnGroup(group);
    return owners &&
           std::all_of(owners->begin(), owners->end(), [user](const UserEntry& owner) { return owner.id == user; });
}

// One entry of an access ACL, as the kernel keeps it in the attribute
// "system.posix_acl_access": after a 4-byte version, 8 bytes an entry, each
// number little-endian.
struct AclEntry {
    std::uint16_t tag = 0;
    std::uint16_t permissions = 0;
    std::uint32_t id = 0;  // the user or group of a named entry
};

constexpr std::uint32_t kAclVersion = 2;
constexpr std::size_t kAclHeaderSize = 4, kAclEntrySize = 8;
constexpr std::uint16_t kAclUserObj = 0x01, kAclUser = 0x02, kAclGroupObj = 0x04, kAclGroup = 0x08, kAclMask = 0x10,
                        kAclOther = 0x20;
constexpr std::uint16_t kAclWrite = 0x02, kAclSearch = 0x01;

std::uint32_t LittleEndian(const unsigned char* bytes, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

// The entries of value; false when it is no access ACL that the kernel keeps.
bool ParseAcl(const std::vector<unsigned char>& value, std::vector<AclEntry>& acl)
{
    if (value.size() < kAclHeaderSize || (value.size() - kAclHeaderSize) % kAclEntrySize != 0 ||
        LittleEndian(value.data(), 4) != kAclVersion)
        return false;
    for (std::size_t at = kAclHeaderSize; at < value.size(); at += kAclEntrySize) {
        AclEntry entry{.tag = static_cast<std::uint16_t>(LittleEndian(&value[at], 2)),
                       .permissions = static_cast<std::uint16_t>(LittleEndian(&value[at + 2], 2)),
                       .id = LittleEndian(&value[at + 4], 4)};
        switch (entry.tag) {
        case kAclUserObj:
        case kAclUser:
        case kAclGroupObj:
        case kAclGroup:
        case kAclMask:
        case kAclOther:
            acl.push_back(entry);
            break;
        default:
            return false;
        }
    }
    return true;
}

// The access ACL of what fd (a descriptor opened with O_PATH, which the
// attribute calls do not take, hence its name under /proc) is: its own, or
// where it has none, the one its mode stands for. 0, or the system's reason
// why it cannot be read.
int ReadAccessAcl(int fd, const struct stat& st, std::vector<AclEntry>& acl)
{
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    std::vector<unsigned char> value(kAclHeaderSize + 32 * kAclEntrySize);
    ssize_t size = 0;
    while ((size = getxattr(path.c_str(), kAccessAclName, value.data(), value.size())) < 0 && errno == ERANGE) {
        ssize_t needed = getxattr(path.c_str(), kAccessAclName, nullptr, 0);
        if (needed < 0 && errno != ERANGE) break;
        value.resize(std::max(value.size() * 2, static_cast<std::size_t>(needed > 0 ? needed : 0)));
    }
    if (size < 0) {
        if (errno != ENODATA && errno != ENOTSUP) return errno;
        // No ACL beyond the mode, or none that the file system keeps.
        acl = {{.tag = kAclUserObj, .permissions = static_cast<std::uint16_t>(st.st_mode >> 6 & 7), .id = 0},
               {.tag = kAclGroupObj, .permissions = static_cast<std::uint16_t>(st.st_mode >> 3 & 7), .id = 0},
               {.tag = kAclOther, .permissions = static_cast<std::uint16_t>(st.st_mode & 7), .id = 0}};
        return 0;
    }
    value.resize(static_cast<std::size_t>(size));
    return ParseAcl(value, acl) ? 0 : EINVAL;
}

// Whether a user other than user has right (kAclWrite, kAclSearch) to what
// st and its access ACL describe, as the kernel would grant it: through the
// other entry, or an entry of another user or of a group that is not the
// user's alone whose permissions still hold it after the mask. Root, who may
// do anything anyway, and the owner, who is root or user, count for nothing
// here.
bool AclGrantsOthers(const struct stat& st, const std::vector<AclEntry>& acl, uid_t user, std::uint16_t right)
{
    std::uint16_t mask = 7;  // no mask entry: nothing masked
    for (const AclEntry& entry : acl)
        if (entry.tag == kAclMask) mask = entry.permissions;
    for (const AclEntry& entry : acl) {
        const bool grants = entry.permissions & right;
        const bool grantsAfterMask = entry.permissions & mask & right;
        switch (entry.tag) {
        case kAclOther:
            if (grants) return true;
            break;
        case kAclUser:
            if (grantsAfterMask && entry.id != user && entry.id != 0) return true;
            break;
        case kAclGroupObj:
            if (grantsAfterMask && !GroupOfUserAlone(st.st_gid, user)) return true;
            break;
        case kAclGroup:
            if (grantsAfterMask && !GroupOfUserAlone(static_cast<gid_t>(entry.id), user)) return true;
            break;
        default:
            break;
        }
    }
    return (st.st_mode & right) != 0;  // the other class's bits are the ACL's
}

// What is wrong with what fd is, found at here: another user's; or, but for
// a link (whose own mode grants nothing), open to others' writes: a file at
// all, a folder without the sticky bit, which keeps them from renaming or
// removing what belongs to someone else. Trusted when neither.
PathCheck Fault(int fd, const struct stat& st, uid_t user, const std::string& here)
{
    if (st.st_uid != 0 && st.st_uid != user)
        return PathCheck{.trust = PathTrust::OtherOwner, .at = here, .owner = st.st_uid};
    if (S_ISLNK(st.st_mode) || (S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)))
        return PathCheck{.trust = PathTrust::Trusted};
    std::vector<AclEntry> acl;
    if (int error = ReadAccessAcl(fd, st, acl); error != 0)
        return PathCheck{.trust = PathTrust::Unexaminable, .at = here, .error = error};
    if (!AclGrantsOthers(st, acl, user, kAclWrite)) return PathCheck{.trust = PathTrust::Trusted};
    return PathCheck{.trust = S_ISDIR(st.st_mode) ? PathTrust::OpenFolder : PathTrust::WritableFile, .at = here};
}

}  // namespace

namespace {

// The trust check's step: each thing met on the way, the root and links
// included, is judged; the first that is not trusted stops the walk.
class TrustPolicy : public internal::PathWalkPolicy {
public:
    explicit TrustPolicy(uid_t user) : user_(user) {}
    int AtRoot(int fd, const struct stat& st) override { return Judge(fd, st, "/"); }
    int Examine(const internal::WalkStep& step, int fd, const struct stat& st) override
    {
        return Judge(fd, st, step.here);
    }
    int Missing(const internal::WalkStep& step, const std::string&, int error, bool, bool last) override
    {
        if (error == ENOENT && last)
            fault = PathCheck{.trust = PathTrust::Missing, .at = step.here, .resolved = step.here};
        return error;
    }
    PathCheck fault;  // Trusted until something on the way is not

private:
    int Judge(int fd, const struct stat& st, const std::string& here)
    {
        fault = Fault(fd, st, user_, here);
        return fault.trust == PathTrust::Trusted ? 0 : EACCES;
    }
    uid_t user_;
};

}  // namespace

PathCheck CheckTrustedPath(const std::string& path, uid_t user)
{
    if (path.empty() || path[0] != '/') return PathCheck{.trust = PathTrust::Unexaminable, .at = path, .error = EINVAL};
    TrustPolicy policy(user);
    internal::WalkEnd end;
    const int error = internal::WalkPath(path, policy, end);
    if (policy.fault.trust != PathTrust::Trusted) return policy.fault;
    if (error != 0) return PathCheck{.trust = PathTrust::Unexaminable, .at = end.at, .error = error};
    return PathCheck{.trust = PathTrust::Trusted, .resolved = end.at};
}

namespace {

int OthersMay(int fd, uid_t user, std::uint16_t right, bool& answer)
{
    struct stat st {};
    if (fstat(fd, &st) != 0) return errno;
    std::vector<AclEntry> acl;
    if (int error = ReadAccessAcl(fd, st, acl); error != 0) return error;
    answer = AclGrantsOthers(st, acl, user, right);
    return 0;
}

}  // namespace

int OthersMayWrite(int fd, uid_t user, bool& othersMayWrite) { return OthersMay(fd, user, kAclWrite, othersMayWrite); }

int OthersMaySearch(int fd, uid_t user, bool& othersMaySearch)
{
    return OthersMay(fd, user, kAclSearch, othersMaySearch);
}

}  // namespace TravaneTool
