#pragma once
// The one walk of a path one name at a time, by descriptor, that the trust
// check of the folders the export runs from and writes to (TrustedPath) and
// the making of folders (FolderHelpers) share, each with its own policy.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace TravaneTool::internal {

// Where the kernel keeps a file's access ACL.
inline constexpr char kAccessAclName[] = "system.posix_acl_access";

// Owns one open descriptor, -1 when none, and closes it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            if (fd_ >= 0) close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    // Hands the descriptor over to the caller, who closes it.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Where a walk is: the folder that holds the name it has come to.
struct WalkStep {
    int folder;                     // a descriptor of the folder
    const struct stat& folderStat;  // what the folder is
    const std::string& here;        // the name's path from the walk's start, without links
};

// What a walk does at each step: where the walks differ. Each answer is 0 to
// go on, or the reason to stop.
class PathWalkPolicy {
public:
    virtual ~PathWalkPolicy() = default;
    // The root, where an absolute path or link begins.
    virtual int AtRoot(int fd, const struct stat& st);
    // What stands at the step's name (fd opened with O_PATH | O_NOFOLLOW),
    // a link included, before the walk goes on through it.
    virtual int Examine(const WalkStep& step, int fd, const struct stat& st) = 0;
    // The name at step cannot be opened, for error; fromLink: a link named
    // it; last: no name follows it. 0 where the name has been made, to be
    // opened again (a name that goes as soon as it is made, too often, stops
    // the walk with ENOENT).
    virtual int Missing(const WalkStep& step, const std::string& name, int error, bool fromLink, bool last);
};

// Where a walk ended or stopped.
struct WalkEnd {
    Descriptor fd;  // what it ended at, opened with O_PATH
    struct stat st {};
    std::string at;      // its path from the walk's start, without links ("/" for the start)
    bool folder = true;  // false: the path's last name is no folder
};

// Walks path one name at a time, by descriptor, from "/" or, for a relative
// path, the working directory: a link is read and its names walked in its
// place, as the system follows one (at most 40 in a path), ".." leads to the
// folder above as the system takes it (the root's is the root), and policy
// decides at each step. 0 with where the walk ended in end, or the reason it
// stopped (ENOTDIR where a name that is no folder has names after it), with
// where in end.at.
int WalkPath(const std::string& path, PathWalkPolicy& policy, WalkEnd& end);

}  // namespace TravaneTool::internal
