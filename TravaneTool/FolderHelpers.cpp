#include "FolderHelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "PathWalk.h"
#include "TrustedPath.h"
#include "UserDatabase.h"

namespace TravaneTool {

using Platform::Users::FindUser;
using Platform::Users::UserEntry;
namespace {

// How often a missing folder is made again when it goes as soon as it is made.
constexpr int kMaxRemakes = 40;
// How many export folders are made, each left where it could not be used,
// before the file system is taken to make every folder so.
constexpr int kMaxUnusableFolders = 2;

using internal::Descriptor;
using internal::kAccessAclName;
using internal::kMaxLinks;

struct Name {
    std::string text;
    bool fromLink;  // read from a link: what it names must exist already
};

std::deque<Name> Names(const std::string& path, bool fromLink)
{
    std::deque<Name> names;
    for (std::string& name : internal::PathNames(path)) names.push_back({std::move(name), fromLink});
    return names;
}

// A folder reached by the walk: open and examined.
struct Folder {
    Descriptor fd;
    struct stat st {};
};

// Nobody but root, this user and the folder's owner, who may rename or
// remove anything in it anyway, could have placed the link or pointed it
// elsewhere.
bool MayFollow(const struct stat& link, const struct stat& folder)
{
    return link.st_uid == 0 || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// Opens the folder at path as folder, one name at a time from "/" (or the
// working directory), never following a link that MayFollow refuses, and
// makes each missing folder of path's own names (none that a link names).
// 0 or the reason.
int OpenFolderTree(const std::string& path, Folder& folder)
{
    if (path.empty()) return ENOENT;
    std::deque<Name> pending = Names(path, false);
    folder.fd = Descriptor(open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd.get() < 0 || fstat(folder.fd.get(), &folder.st) != 0) return errno;
    int links = 0;
    int made = 0;  // times the current name was made: again where it went at once
    while (!pending.empty()) {
        Name name = std::move(pending.front());
        pending.pop_front();
        if (name.text == "/" || name.text == "..") {
            // The root, at the start and where an absolute link leads; or
            // the folder above, as the system takes it (the root's is the root).
            Descriptor up(name.text == "/" ? open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                                           : openat(folder.fd.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (up.get() < 0 || fstat(up.get(), &folder.st) != 0) return errno;
            folder.fd = std::move(up);
            continue;
        }
        Descriptor next(openat(folder.fd.get(), name.text.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            int reason = errno;
            if (reason != ENOENT || name.fromLink) return reason;
            if (++made > kMaxRemakes) return ENOENT;
            if (mkdirat(folder.fd.get(), name.text.c_str(), 0777) != 0 && errno != EEXIST) return errno;
            // Whatever is there now, ours or another creator's, is examined
            // as anything met on the way.
            pending.push_front(std::move(name));
            continue;
        }
        struct stat st {};
        if (fstat(next.get(), &st) != 0) return errno;
        if (S_ISLNK(st.st_mode)) {
            if (!MayFollow(st, folder.st)) return EACCES;
            if (++links > kMaxLinks) return ELOOP;
            std::string target;
            if (int reason = internal::ReadLinkAt(next.get(), st, target); reason != 0) return reason;
            std::deque<Name> names = Names(target, true);
            pending.insert(pending.begin(), names.begin(), names.end());
            continue;
        }
        if (!S_ISDIR(st.st_mode)) return ENOTDIR;
        folder.fd = std::move(next);
        folder.st = st;
        made = 0;
    }
    return 0;
}

// The n-th numbered form of a name: name(n), with no blank between them.
std::string NumberedName(const std::string& name, int n) { return name + "(" + std::to_string(n) + ")"; }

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

std::string MakeUniqueFolderName(const std::string& path, int bound)
{
    if (!PathExists(path)) return path;
    std::string base = path;
    if (base.size() > 1 && base.back() == '/') base.pop_back();
    for (int i = 1; i < bound; ++i) {
        std::string candidate = NumberedName(base, i);
        if (!PathExists(candidate)) return candidate;
    }
    return "";  // every name is taken: never hand back the existing folder
}

namespace {

// Whether the folder fd is, which this run has just made, may be handed to
// the host: this user's, open to no other user's writes, and empty. 0, or
// the reason why not (EACCES: not private; ENOTEMPTY: not empty).
int CheckMadeFolder(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0) return errno;
    if (st.st_uid != geteuid()) return EACCES;
    bool othersMayWrite = true;
    if (int reason = OthersMayWrite(fd, geteuid(), othersMayWrite); reason != 0) return reason;
    if (othersMayWrite) return EACCES;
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

}  // namespace

int PrivateFolder::Keep(int parent, const std::string& name, int fd)
{
    Release();
    if (int reason = CheckMadeFolder(fd); reason != 0) return reason;
    // What a plain mkdir there gives, the umask, the folder's setgid bit and
    // group and the default ACL that it took from the folder above all
    // counted, is learnt from the kernel itself: a folder made in this one,
    // where nobody else may put a name, inherits all of them as this one
    // would have. It goes again at once.
    constexpr char kProbe[] = ".plext-mode";
    struct stat made {};
    if (fstat(fd, &made) != 0) return errno;
    struct stat plain = made;  // unknown: the folder keeps the narrower mode it was made with
    std::vector<char> acl;
    if (mkdirat(fd, kProbe, 0777) == 0) {
        Descriptor probe(openat(fd, kProbe, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        ssize_t size = -1;
        if (probe.get() >= 0 && fstat(probe.get(), &st) == 0) {
            plain = st;
            size = fgetxattr(probe.get(), kAccessAclName, nullptr, 0);
            if (size > 0) {
                acl.resize(static_cast<std::size_t>(size));
                size = fgetxattr(probe.get(), kAccessAclName, acl.data(), acl.size());
            }
        }
        acl.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        if (unlinkat(fd, kProbe, AT_REMOVEDIR) != 0) return errno;
    }
    fd_ = fd;
    parent_ = parent;
    name_ = name;
    widen_ = (plain.st_mode & 0777) != (made.st_mode & 0777);
    mode_ = plain.st_mode & 07777;
    acl_ = std::move(acl);
    return 0;
}

void PrivateFolder::Release()
{
    if (fd_ < 0) return;
    // Only what the umask or a default ACL would have let others write was
    // held back. Giving it changes the mode, which the kernel lets keep the
    // setgid bit only where the user is in the folder's group; where nothing
    // was held back, the mode is left alone and the bit stays in any case.
    if (widen_) {
        if (!acl_.empty()) fsetxattr(fd_, kAccessAclName, acl_.data(), acl_.size(), 0);
        else fchmod(fd_, mode_);
    }
    Forget();
}

void PrivateFolder::Remove()
{
    if (fd_ < 0) return;
    // The name in the folder above still names this folder (nobody else
    // may rename what is in a "Save in" folder that the tool accepts), and
    // only an empty folder is removed.
    struct stat kept {
    }, named{};
    if (fstat(fd_, &kept) == 0 && fstatat(parent_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        kept.st_dev == named.st_dev && kept.st_ino == named.st_ino)
        unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
    Forget();
}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        parent_ = std::exchange(other.parent_, -1);
        name_ = std::move(other.name_);
        widen_ = other.widen_;
        mode_ = other.mode_;
        acl_ = std::move(other.acl_);
        other.Forget();
    }
    return *this;
}

void PrivateFolder::Forget()
{
    if (fd_ >= 0) close(fd_);
    if (parent_ >= 0) close(parent_);
    fd_ = parent_ = -1;
    name_.clear();
    acl_.clear();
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
    int unusable = 0;  // folders of this run's that could not be handed over
    // Each name is taken by making it: whatever is there already, a link to
    // nothing included, makes mkdirat fail, and the next name is tried.
    for (int i = 0; i == 0 || i < bound; ++i) {  // the name itself whatever the bound
        const std::string candidate = i == 0 ? name : NumberedName(name, i);
        // Made with 0755, which the umask only narrows and which cuts what a
        // default ACL grants the group, named users and groups and others to
        // r-x: from the moment it exists, nobody but this user (and root) may
        // put a name into it, or rename or remove one.
        if (mkdirat(folder.fd.get(), candidate.c_str(), 0755) != 0) {
            if (errno == EEXIST) continue;
            return fail(errno);
        }
        // Only where others may rename what is in the folder can something
        // else stand at the name by now; that name is then taken too.
        Descriptor made(openat(folder.fd.get(), candidate.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (made.get() < 0 || fstat(made.get(), &st) != 0 || st.st_uid != geteuid()) continue;
        Descriptor parent(dup(folder.fd.get()));
        if (parent.get() < 0) return fail(errno);
        PrivateFolder local;
        PrivateFolder& keeper = kept ? *kept : local;
        if (int reason = keeper.Keep(parent.get(), candidate, made.get()); reason != 0) {
            // Not this user's alone, or not empty, though nobody else could
            // have made it so: it is left as it is, and the next name is made
            // in its place, though not without end where every folder made
            // there turns out so.
            if ((reason != EACCES && reason != ENOTEMPTY) || ++unusable >= kMaxUnusableFolders) return fail(reason);
            continue;
        }
        parent.Release();
        made.Release();
        if (i != 0) path = above + candidate;
        return S_OK;
    }
    return fail(EEXIST);
}

}  // namespace TravaneTool
