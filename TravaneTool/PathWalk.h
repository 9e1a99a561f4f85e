#pragma once
// What the walks of a path one name at a time, by descriptor, share: the
// trust check of the folders the export runs from and writes to
// (TrustedPath) and the making of folders (FolderHelpers).
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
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

// As many links as the system follows in one path.
inline constexpr int kMaxLinks = 40;

// The names of path in order, "/" first when it is absolute; empty names and
// "." are left out.
std::deque<std::string> PathNames(const std::string& path);

// What the link fd (opened with O_PATH | O_NOFOLLOW) holds, whose size st
// gives: 0 with it in target, or the system's reason (ENAMETOOLONG for a
// link that grew as it was read).
int ReadLinkAt(int fd, const struct stat& st, std::string& target);

}  // namespace TravaneTool::internal
