#include "TrustedPath.h"

#include "PathWalk.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace TravaneTool {
namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

using internal::Descriptor;

// The names of path in order; an absolute path's first is "/".
std::deque<std::string> Names(const std::string& path) { return internal::PathNames(path); }

std::string Join(const std::vector<std::string>& folders)
{
    std::string path;
    for (const std::string& folder : folders) path += "/" + folder;
    return path.empty() ? "/" : path;
}

// True when the group has no user but user: no member of it, and nobody
// else's own group. A group that the system does not know is nobody's.
bool GroupOfUserAlone(gid_t group, uid_t user)
{
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    passwd own{}, *self = nullptr;
    std::vector<char> ownBuffer(16384);
    if (getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return false;
    if (getpwuid_r(user, &own, ownBuffer.data(), ownBuffer.size(), &self) != 0 || !self || !self->pw_name) return false;
    for (char** member = found->gr_mem; member && *member; ++member)
        if (std::strcmp(*member, self->pw_name) != 0) return false;
    // The users whose own group it is, from the whole user database.
    bool alone = true;
    setpwent();
    while (const passwd* other = getpwent())
        if (other->pw_gid == group && other->pw_uid != user) {
            alone = false;
            break;
        }
    endpwent();
    return alone;
}

// Others may write it: anyone through its mode's other bits, or a user of
// its group other than user.
bool WritableByOthers(const struct stat& st, uid_t user)
{
    if (st.st_mode & S_IWOTH) return true;
    return (st.st_mode & S_IWGRP) && !GroupOfUserAlone(st.st_gid, user);
}

PathCheck Untrusted(PathTrust trust, std::string at, int error = 0, uid_t owner = 0)
{
    PathCheck check;
    check.trust = trust;
    check.at = std::move(at);
    check.error = error;
    check.owner = owner;
    return check;
}

// What is wrong with a folder on the way, found at here: another user's, or
// open to others' writes without the sticky bit; Trusted when neither.
PathCheck FolderFault(const struct stat& st, uid_t user, const std::string& here)
{
    if (st.st_uid != 0 && st.st_uid != user) return Untrusted(PathTrust::OtherOwner, here, 0, st.st_uid);
    if (WritableByOthers(st, user) && !(st.st_mode & S_ISVTX)) return Untrusted(PathTrust::OpenFolder, here);
    return PathCheck{};
}

}  // namespace

PathCheck CheckTrustedPath(const std::string& path, uid_t user)
{
    if (path.empty() || path[0] != '/') return Untrusted(PathTrust::Unexaminable, path, EINVAL);
    std::deque<std::string> pending = Names(path);
    std::vector<std::string> walked;  // the folders below "/" that dir is, no link among them
    Descriptor dir;
    int links = 0;
    while (!pending.empty()) {
        std::string name = std::move(pending.front());
        pending.pop_front();
        if (name == "/") {
            // The root, at the start and where an absolute link leads.
            walked.clear();
            Descriptor root(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            struct stat st {};
            if (root.get() < 0 || fstat(root.get(), &st) != 0) return Untrusted(PathTrust::Unexaminable, "/", errno);
            if (PathCheck fault = FolderFault(st, user, "/"); fault.trust != PathTrust::Trusted) return fault;
            dir = std::move(root);
            continue;
        }
        if (name == "..") {
            // Back to the folder above, which was checked on the way here.
            if (walked.empty()) continue;
            Descriptor up(openat(dir.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (up.get() < 0) return Untrusted(PathTrust::Unexaminable, Join(walked), errno);
            walked.pop_back();
            dir = std::move(up);
            continue;
        }
        const std::string here = (walked.empty() ? "" : Join(walked)) + "/" + name;
        // Never through a link: each one is read and checked as it is met.
        Descriptor next(openat(dir.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            int error = errno;
            if (error == ENOENT && pending.empty()) {
                PathCheck check = Untrusted(PathTrust::Missing, here);
                check.resolved = here;
                return check;
            }
            return Untrusted(PathTrust::Unexaminable, here, error);
        }
        struct stat st {};
        if (fstat(next.get(), &st) != 0) return Untrusted(PathTrust::Unexaminable, here, errno);
        if (st.st_uid != 0 && st.st_uid != user) return Untrusted(PathTrust::OtherOwner, here, 0, st.st_uid);
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks) return Untrusted(PathTrust::Unexaminable, here, ELOOP);
            std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
            ssize_t length = readlinkat(next.get(), "", target.data(), target.size());
            if (length < 0) return Untrusted(PathTrust::Unexaminable, here, errno);
            if (static_cast<std::size_t>(length) >= target.size())
                return Untrusted(PathTrust::Unexaminable, here, ENAMETOOLONG);  // it grew as it was read
            std::deque<std::string> names = Names(std::string(target.data(), static_cast<std::size_t>(length)));
            pending.insert(pending.begin(), names.begin(), names.end());
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            if (PathCheck fault = FolderFault(st, user, here); fault.trust != PathTrust::Trusted) return fault;
            walked.push_back(name);
            dir = std::move(next);
            continue;
        }
        if (!pending.empty()) return Untrusted(PathTrust::Unexaminable, here, ENOTDIR);
        if (WritableByOthers(st, user)) return Untrusted(PathTrust::WritableFile, here);
        PathCheck check;
        check.resolved = here;
        return check;
    }
    PathCheck check;
    check.resolved = Join(walked);
    return check;
}

}  // namespace TravaneTool
