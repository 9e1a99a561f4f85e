#include "NamedMutex.h"

#include "FileNames.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Platform::Mutex {
namespace {

class SocketHandle : public Handle {
public:
    explicit SocketHandle(int fd) : fd_(fd) {}
    ~SocketHandle() override { close(fd_); }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

private:
    int fd_;
};

// How often a creator asks again when the address is taken but nobody answers
// (its holder has not listened yet, or has just gone), and how long it lets the
// holder have before each next time: 1, 2, 4, 8 ms, 15 ms in all.
constexpr int kAttempts = 5;

void Pause(int attempt)
{
    timespec pause{0, (1L << attempt) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// A socket of our own that closes itself; -1 when it cannot be made.
struct Socket {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket()
    {
        if (fd >= 0) close(fd);
    }
    int Release()
    {
        const int out = fd;
        fd = -1;
        return out;
    }
};

CreateResult Failure(int error, std::string where)
{
    CreateResult result;
    result.error = error;
    result.where = std::move(where);
    return result;
}

}  // namespace

SocketMutexProvider::SocketMutexProvider(std::string scope) : scope_(std::move(scope)) {}

std::string SocketMutexProvider::DefaultScope()
{
    const char* scope = std::getenv("PLEXT_MUTEX_SCOPE");
    return scope ? scope : "";
}

std::string SocketMutexProvider::Address(const std::string& name) const
{
    static const std::string global = "Global\\";
    static const std::string local = "Local\\";
    std::string address = "@plext-mutex";
    if (!scope_.empty()) address += "." + FileNames::EscapeForFileName(scope_);
    std::string rest = name;
    if (rest.compare(0, global.size(), global) == 0) {
        rest.erase(0, global.size());
        address += "/global/";
    } else {
        if (rest.compare(0, local.size(), local) == 0) rest.erase(0, local.size());
        address += "/user." + std::to_string(geteuid()) + "/";
    }
    return address + FileNames::EscapeForFileName(rest);
}

CreateResult SocketMutexProvider::Create(const std::string& name)
{
    const std::string where = Address(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The leading zero byte makes the address abstract; its length is the
    // address's own, with no terminating zero.
    if (where.size() > sizeof address.sun_path) return Failure(ENAMETOOLONG, where);
    std::memcpy(address.sun_path + 1, where.data() + 1, where.size() - 1);
    const auto* socketAddress = reinterpret_cast<const sockaddr*>(&address);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + where.size());

    for (int attempt = 0;; ++attempt) {
        Socket holder;
        if (holder.fd < 0) return Failure(errno, where);
        if (bind(holder.fd, socketAddress, length) == 0) {
            if (listen(holder.fd, SOMAXCONN) != 0) return Failure(errno, where);
            CreateResult result;
            result.status = CreateStatus::Created;
            result.handle = std::make_unique<SocketHandle>(holder.Release());
            result.where = where;
            return result;
        }
        if (errno != EADDRINUSE) return Failure(errno, where);

        // Taken: ask the holder who it is. A listening socket completes the
        // connection at once, or refuses with EAGAIN when its queue is full.
        Socket asker;
        if (asker.fd < 0) return Failure(errno, where);
        if (connect(asker.fd, socketAddress, length) == 0) {
            ucred holderCredentials{};
            socklen_t size = sizeof holderCredentials;
            if (getsockopt(asker.fd, SOL_SOCKET, SO_PEERCRED, &holderCredentials, &size) != 0)
                return Failure(errno, where);
            CreateResult result;
            result.status =
                holderCredentials.uid == geteuid() ? CreateStatus::AlreadyExists : CreateStatus::AccessDenied;
            result.where = where;
            return result;
        }
        if (errno != ECONNREFUSED) return Failure(errno, where);
        // Nobody listens there: the holder has not listened yet, or it ended
        // after our bind. Once the time is up, whatever holds the address
        // without listening is no mutex.
        if (attempt + 1 == kAttempts) return Failure(EADDRINUSE, where);
        Pause(attempt);
    }
}

}  // namespace Platform::Mutex
