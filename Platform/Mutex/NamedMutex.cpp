#include "NamedMutex.h"

#include "FileNames.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Platform::Mutex {
namespace {

class FileHandle : public Handle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() override { close(fd_); }

private:
    int fd_;
};

// "Global\NAME" -> "global-NAME"; other names -> "user<uid>-NAME"; bytes other
// than letters, digits, '.', '_' and '-' as %XX.
std::string FileNameFor(const std::string& name)
{
    static const std::string global = "Global\\";
    static const std::string local = "Local\\";
    std::string rest = name;
    std::string out;
    if (rest.compare(0, global.size(), global) == 0) {
        rest.erase(0, global.size());
        out = "global-";
    } else {
        if (rest.compare(0, local.size(), local) == 0) rest.erase(0, local.size());
        out = "user" + std::to_string(geteuid()) + "-";
    }
    out += Platform::FileNames::EscapeForFileName(rest);
    return out;
}

// The directory must be a real directory that no other ordinary user can
// empty under us: owned by us or by root, or sticky. 0, or the reason it
// cannot serve as an errno value.
int PrepareDirectory(const std::string& dir)
{
    if (mkdir(dir.c_str(), 01777) == 0) chmod(dir.c_str(), 01777);
    else if (errno != EEXIST) return errno;  // the reason it cannot be made, not that it is missing
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    if (st.st_uid == geteuid() || st.st_uid == 0 || (st.st_mode & S_ISVTX)) return 0;
    return EPERM;
}

// The user of the process that holds the flock on the file open as fd, from
// /proc/locks; -1 when it cannot be told.
long HolderUid(int fd)
{
    struct stat file {};
    if (fstat(fd, &file) != 0) return -1;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, pid, where;
        fields >> number >> kind;
        if (kind == "->") continue;  // a waiter, not a holder
        fields >> mode >> access >> pid >> where;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (kind != "FLOCK" || std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (inode != file.st_ino || major != ::major(file.st_dev) || minor != ::minor(file.st_dev)) continue;
        struct stat proc {};
        if (stat(("/proc/" + pid).c_str(), &proc) == 0) return static_cast<long>(proc.st_uid);
        return -1;
    }
    return -1;
}

}  // namespace

FileMutexProvider::FileMutexProvider(std::string directory) : directory_(std::move(directory)) {}

std::string FileMutexProvider::DefaultDirectory()
{
    if (const char* dir = std::getenv("PLEXT_MUTEX_DIR"); dir && *dir) return dir;
    return "/tmp/plext-mutexes";
}

CreateResult FileMutexProvider::Create(const std::string& name)
{
    CreateResult result;
    if (int error = PrepareDirectory(directory_); error != 0) {
        result.error = error;
        return result;
    }
    std::string path = directory_ + "/" + FileNameFor(name);
    int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        result.error = errno;
        // Refused access to a lock file that exists is another user's lock;
        // refused where none exists, the directory cannot be written.
        struct stat existing {};
        bool denied = errno == EACCES || errno == EPERM;
        if (denied && lstat(path.c_str(), &existing) == 0) result.status = CreateStatus::AccessDenied;
        return result;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = S_ISREG(st.st_mode) ? errno : EINVAL;  // not a file that can be locked
        close(fd);
        return result;
    }
    // Whatever our umask, every user must be able to open the file to test it.
    if (st.st_uid == geteuid()) fchmod(fd, 0644);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        result.status = CreateStatus::Created;
        result.handle = std::make_unique<FileHandle>(fd);
        return result;
    }
    if (errno != EWOULDBLOCK) {
        result.error = errno;
        close(fd);
        return result;
    }
    long holder = HolderUid(fd);
    if (holder < 0) holder = static_cast<long>(st.st_uid);
    result.status = holder == static_cast<long>(geteuid()) ? CreateStatus::AlreadyExists : CreateStatus::AccessDenied;
    close(fd);
    return result;
}

}  // namespace Platform::Mutex
