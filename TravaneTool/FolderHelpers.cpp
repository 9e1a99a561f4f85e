#include "FolderHelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "FolderText.h"
#include "PathWalk.h"
#include "TrustedPath.h"
#include "UserDatabase.h"

namespace TravaneTool {

using Platform::Users::FindUser;
using Platform::Users::UserEntry;
namespace {

using internal::Descriptor;
using internal::kAccessAclName;

// Nobody but root, this user and the folder's owner, who may rename or
// remove anything in it anyway, could have placed the link or pointed it
// elsewhere.
bool MayFollow(const struct stat& link, const struct stat& folder)
{
    return link.st_uid == 0 || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// The making walk's step: a link that MayFollow refuses stops it, and each
// missing name of the path's own (none that a link names) is made.
class MakingPolicy : public internal::PathWalkPolicy {
public:
    int Examine(const internal::WalkStep& step, int, const struct stat& st) override
    {
        return S_ISLNK(st.st_mode) && !MayFollow(st, step.folderStat) ? EACCES : 0;
    }
    int Missing(const internal::WalkStep& step, const std::string& name, int error, bool fromLink, bool) override
    {
        if (error != ENOENT || fromLink) return error;
        // Whatever is there then, ours or another creator's, is examined as
        // anything met on the way.
        return mkdirat(step.folder, name.c_str(), 0777) != 0 && errno != EEXIST ? errno : 0;
    }
};

// The making walk's step that makes nothing: it notes where a name of the
// path's own is missing, and stops there.
class ExaminingPolicy : public MakingPolicy {
public:
    int Missing(const internal::WalkStep&, const std::string&, int error, bool fromLink, bool) override
    {
        missing = error == ENOENT && !fromLink;
        return error;
    }
    bool missing = false;
};

// A folder reached by the walk: open and examined.
using Folder = internal::WalkEnd;

// Opens the folder at path as folder, one name at a time from "/" (or the
// working directory), never following a link that MayFollow refuses, and,
// where make is set, makes each missing folder of path's own names (none
// that a link names). 0 or the reason.
int OpenFolderTree(const std::string& path, Folder& folder, bool make = true)
{
    if (path.empty()) return ENOENT;
    MakingPolicy making;
    ExaminingPolicy examining;
    internal::PathWalkPolicy& policy = make ? static_cast<internal::PathWalkPolicy&>(making) : examining;
    if (int reason = internal::WalkPath(path, policy, folder); reason != 0) return reason;
    return folder.folder ? 0 : ENOTDIR;
}

// The n-th numbered form of a name: name(n), with a blank between them
// where spaced.
std::string NumberedName(const std::string& name, int n, bool spaced = false)
{
    return name + (spaced ? " (" : "(") + std::to_string(n) + ")";
}

// The first of name and its numbered forms from the number first while below
// bound for which taken is false; "" where every one of them is taken.
std::string FirstFreeName(const std::string& name, int first, int bound, bool spaced,
                          const std::function<bool(const std::string&)>& taken)
{
    if (!taken(name)) return name;
    for (int n = first; n < bound; ++n)
        if (std::string candidate = NumberedName(name, n, spaced); !taken(candidate)) return candidate;
    return "";
}

// The path of an existing file without links in real: 0, or the system's
// reason why there is none.
int RealPath(const std::string& path, std::string& real)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return errno;
    real = resolved.get();
    return 0;
}

}  // namespace

bool PathExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::optional<UserEntry> entry = FindUser(getuid());
    return entry ? entry->home : "";
}

std::string ShownPath(const std::function<std::string(const std::string&)>& displayFileName, const std::string& path)
{
    return displayFileName ? displayFileName(path) : path;
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

HRESULT CreateFolderTree(const std::string& path, int* error)
{
    Folder folder;
    int reason = OpenFolderTree(path, folder);
    if (reason == 0) return S_OK;
    if (error) *error = reason;
    return E_FAIL;
}

int ExamineFolderTree(const std::string& path, bool& missing)
{
    missing = false;
    if (path.empty()) return ENOENT;
    ExaminingPolicy policy;
    Folder folder;
    const int reason = internal::WalkPath(path, policy, folder);
    if (policy.missing) missing = true;
    else if (reason != 0) return reason;
    else if (!folder.folder) return ENOTDIR;
    return 0;
}

std::string MakeUniqueFolderName(const std::string& path, int bound)
{
    if (!PathExists(path)) return path;
    std::string base = path;
    if (base.size() > 1 && base.back() == '/') base.pop_back();
    // "" where every name is taken: never the existing folder.
    return FirstFreeName(base, 1, bound, false, PathExists);
}

std::string FreeFolderName(const std::string& folder, const std::string& name)
{
    // By lstat, so that a link to nothing takes its name too: mkdir there
    // fails.
    return FirstFreeName(name, 2, std::numeric_limits<int>::max(), true, [&folder](const std::string& candidate) {
        return PathExists(ChildPath(folder, candidate));
    });
}

std::string FolderThroughParents(const std::string& path, int* error)
{
    if (error) *error = 0;
    if (path.empty() || path[0] != '/') return path;
    std::vector<std::string> names;
    std::size_t throughParents = 0;  // the names up to the last ".."
    for (std::string& name : SplitPath(path)) {
        if (name.empty() || name == ".") continue;
        names.push_back(std::move(name));
        if (names.back() == "..") throughParents = names.size();
    }
    std::string folder = "/";
    std::size_t unmade = 0;  // the names at the end of folder that do not exist yet
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "..") {
            folder = Parent(folder);
            if (unmade > 0) --unmade;
            continue;
        }
        folder = ChildPath(folder, names[i]);
        // Where a ".." follows, the folder above is the one that the link
        // leads into: links are followed as far as the names exist.
        if (unmade > 0 || i >= throughParents) {
            if (unmade > 0) ++unmade;
            continue;
        }
        std::string resolved;
        int reason = RealPath(folder, resolved);
        if (reason == ENOENT && !PathExists(folder)) {
            unmade = 1;  // made where the walk takes it
            continue;
        }
        if (reason == 0 && !IsDirectory(resolved)) reason = ENOTDIR;
        if (reason != 0) {
            // The system goes no further: the rest stays as it is, for the
            // walk that takes it to refuse as the system does.
            if (error) *error = reason;
            for (++i; i < names.size(); ++i) folder = ChildPath(folder, names[i]);
            return folder;
        }
        folder = resolved;
    }
    return folder;
}

namespace {

// Whether the folder fd is, which this run has just made, may be handed to
// the host: this user's, open to no other user's writes, to nobody else's
// search where it was made closed, and empty. 0, or the reason why not
// (EACCES: not private; ENOTEMPTY: not empty).
int CheckMadeFolder(int fd, bool closed)
{
    struct stat st {};
    if (fstat(fd, &st) != 0) return errno;
    if (st.st_uid != geteuid()) return EACCES;
    bool othersMay = true;
    if (int reason = OthersMayWrite(fd, geteuid(), othersMay); reason != 0) return reason;
    if (othersMay) return EACCES;
    if (closed) {
        if (int reason = OthersMaySearch(fd, geteuid(), othersMay); reason != 0) return reason;
        if (othersMay) return EACCES;
    }
    DIR* entries = fdopendir(dup(fd));
    if (!entries) return errno;
    int reason = 0;
    errno = 0;
    while (const dirent* entry = readdir(entries))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) reason = ENOTEMPTY;
    if (reason == 0 && errno != 0) reason = errno;
    closedir(entries);
    return reason;
}

// What a plain mkdir in the folder above the folder fd gives, the umask, the
// setgid bit and group and the default ACL that fd took from there all
// counted, as the kernel itself makes it: in plain, the access ACL in acl
// (empty: none beyond the mode), and in othersMayWrite whether a user other
// than this one could write in such a folder, as the trust check judges it.
// A probe made in fd inherits all of them as fd would have. So that nobody
// else may reach it or put anything into it, whatever fd's own rights, it is
// made in a folder that is made in fd with the user's rights alone, and both
// go again at once. 0, or the reason (an umask that takes the user's own
// rights gives EACCES).
int LearnPlainMkdir(int fd, struct stat& plain, std::vector<char>& acl, bool& othersMayWrite)
{
    constexpr char kBox[] = ".plext-mode", kProbe[] = "probe";
    if (mkdirat(fd, kBox, 0700) != 0) return errno;
    Descriptor box(openat(fd, kBox, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    int reason = box.get() < 0 ? errno : 0;
    bool othersMay = true;
    if (reason == 0 && (reason = OthersMaySearch(box.get(), geteuid(), othersMay)) == 0 && othersMay) reason = EACCES;
    if (reason == 0 && mkdirat(box.get(), kProbe, 0777) != 0) reason = errno;
    if (reason == 0) {
        {
            Descriptor probe(openat(box.get(), kProbe, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            ssize_t size = -1;
            if (probe.get() < 0 || fstat(probe.get(), &plain) != 0) {
                reason = errno;
            } else if ((reason = OthersMayWrite(probe.get(), geteuid(), othersMayWrite)) == 0 &&
                       (size = fgetxattr(probe.get(), kAccessAclName, nullptr, 0)) > 0) {
                acl.resize(static_cast<std::size_t>(size));
                size = fgetxattr(probe.get(), kAccessAclName, acl.data(), acl.size());
            }
            acl.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        }
        if (unlinkat(box.get(), kProbe, AT_REMOVEDIR) != 0 && reason == 0) reason = errno;
    }
    if (unlinkat(fd, kBox, AT_REMOVEDIR) != 0 && reason == 0) reason = errno;
    return reason;
}

// Whether the kernel keeps the setgid bit of a folder made in the folder st
// describes when its mode changes: it clears it for a user outside the
// folder's group (root aside).
bool ModeChangesKeepSetgid(const struct stat& st)
{
    return !(st.st_mode & S_ISGID) || st.st_gid == getegid() || group_member(st.st_gid) || geteuid() == 0;
}

}  // namespace

PrivateFolder::PrivateFolder(Descriptor parent, std::string name, Descriptor folder)
    : parent_(std::move(parent)), fd_(std::move(folder)), name_(std::move(name))
{
}

int PrivateFolder::Make(internal::WalkEnd& above, const std::string& name, PrivateFolder& kept, bool& made)
{
    made = false;
    // Made with the user's rights alone (0700), which the umask only narrows
    // and which cuts what a default ACL grants the group, named users and
    // groups and others to nothing: from the moment it exists, nobody but
    // this user (and root) may reach anything in it, or put a name into it,
    // rename or remove one. Where the kernel would clear the setgid bit as
    // the rights held back are given, it is made with others' read and
    // search (0755) and no write: what a plain mkdir gives them but write.
    const bool closed = ModeChangesKeepSetgid(above.st);
    // Whatever is there already, a link to nothing included, makes mkdirat
    // fail.
    if (mkdirat(above.fd.get(), name.c_str(), closed ? 0700 : 0755) != 0) return errno;
    // Only where others may rename what is in the folder can something else
    // stand at the name by now; that name is then taken too.
    Descriptor folder(openat(above.fd.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (folder.get() < 0 || fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return EEXIST;
    // This user's own folder: one that cannot be used is removed.
    made = true;
    PrivateFolder local(std::move(above.fd), name, std::move(folder));
    if (int reason = local.Keep(closed); reason != 0) {
        local.Remove();
        return reason;
    }
    kept = std::move(local);
    return 0;
}

int PrivateFolder::Keep(bool closed)
{
    // The folder is read through a descriptor of its own: one that an umask
    // taking the user's read right keeps from opening.
    Descriptor readable(openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.get() < 0) return errno;
    fd_ = std::move(readable);
    if (int reason = CheckMadeFolder(fd_.get(), closed); reason != 0) return reason;
    struct stat made {};
    if (fstat(fd_.get(), &made) != 0) return errno;
    struct stat plain {};
    std::vector<char> acl;
    if (int reason = LearnPlainMkdir(fd_.get(), plain, acl, openOnceReleased_); reason != 0) return reason;
    widen_ = (plain.st_mode & 0777) != (made.st_mode & 0777);
    mode_ = plain.st_mode & 07777;
    acl_ = std::move(acl);
    return 0;
}

void PrivateFolder::Release()
{
    if (fd_.get() < 0) return;
    // Only what the umask or a default ACL would have let others do was held
    // back. Giving it changes the mode, which the kernel lets keep the
    // setgid bit only where the user is in the folder's group; where nothing
    // was held back, the mode is left alone and the bit stays in any case.
    if (widen_) {
        if (!acl_.empty()) fsetxattr(fd_.get(), kAccessAclName, acl_.data(), acl_.size(), 0);
        else fchmod(fd_.get(), mode_);
    }
    *this = PrivateFolder();
}

bool PrivateFolder::RemoveIfUnused()
{
    // The name in the folder above still names this folder (nobody else
    // may rename what is in a "Save in" folder that the tool accepts), and
    // the system removes only an empty folder.
    struct stat kept {
    }, named{};
    if (fstat(fd_.get(), &kept) == 0 && fstatat(parent_.get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        kept.st_dev == named.st_dev && kept.st_ino == named.st_ino &&
        unlinkat(parent_.get(), name_.c_str(), AT_REMOVEDIR) == 0) {
        *this = PrivateFolder();
        return true;
    }
    return false;
}

void PrivateFolder::Remove()
{
    if (fd_.get() >= 0 && !RemoveIfUnused()) Release();
}

void PrivateFolder::Withdraw()
{
    if (fd_.get() >= 0 && !RemoveIfUnused()) *this = PrivateFolder();
}

HRESULT PrepareExportFolder(std::string& path, int bound, int* error, PrivateFolder* kept)
{
    auto fail = [error](int reason) {
        if (error) *error = reason;
        return E_FAIL;
    };
    // The folder above as given and the last name, trailing '/' aside.
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    const std::string above = slash == std::string::npos ? "" : trimmed.substr(0, slash + 1);
    const std::string name = trimmed.substr(above.size());
    if (name.empty() || name == "/") return fail(EEXIST);  // the root is there already
    Folder folder;
    if (int reason = OpenFolderTree(above.empty() ? "." : above, folder); reason != 0) return fail(reason);
    // Each name is taken by making it; where something is there already, the
    // next name is tried.
    for (int i = 0; i == 0 || i < bound; ++i) {  // the name itself whatever the bound
        const std::string candidate = i == 0 ? name : NumberedName(name, i);
        PrivateFolder local;
        bool made = false;
        const int reason = PrivateFolder::Make(folder, candidate, local, made);
        if (reason == EEXIST && !made) continue;
        // A reason that the run's own folder met, a new folder would meet
        // again: it ends the run.
        if (reason != 0) return fail(reason);
        if (kept) *kept = std::move(local);
        if (i != 0) path = above + candidate;
        return S_OK;
    }
    return fail(EEXIST);
}

NewFolder MakeNewFolderIn(const std::string& folder, const std::string& name, int& error,
                          const std::atomic<bool>* withdrawn)
{
    error = 0;
    const auto isWithdrawn = [withdrawn] { return withdrawn && withdrawn->load(); };
    if (isWithdrawn()) return NewFolder::Withdrawn;
    if (!IsFolderName(name)) error = EINVAL;
    Folder above;
    if (error == 0) error = OpenFolderTree(folder, above, false);
    if (error != 0) return NewFolder::NotMade;
    PrivateFolder kept;
    bool made = false;
    if ((error = PrivateFolder::Make(above, name, kept, made)) != 0)
        return made ? NewFolder::Unusable : NewFolder::NotMade;
    // Judged while nobody else may write in it: a folder that the trust
    // check would refuse once it had what a plain mkdir gives never gets
    // it, so that no other user ever has a moment to write in it; nor does
    // one that the user has withdrawn meanwhile.
    const NewFolder unwanted = kept.OpenOnceReleased() ? NewFolder::OpenToOthers
                               : isWithdrawn()         ? NewFolder::Withdrawn
                                                       : NewFolder::Made;
    if (unwanted != NewFolder::Made) {
        kept.Withdraw();
        return unwanted;
    }
    kept.Release();
    return NewFolder::Made;
}

}  // namespace TravaneTool
