#include "NamedMutex.h"

#include "FileNames.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Platform::Mutex {
namespace {

class SocketHandle : public Handle {
public:
    explicit SocketHandle(int fd) : fd_(fd) {}
    ~SocketHandle() override { close(fd_); }
    int Descriptor() const override { return fd_; }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

private:
    int fd_;
};

// How often a creator tries again when the address is taken but nobody listens
// there (its holder has not listened yet, or has just gone), and how long it
// lets the holder have before each next time: 1, 2, 4, 8 ms, 15 ms in all.
constexpr int kAttempts = 5;

void Pause(int attempt)
{
    timespec pause{0, (1L << attempt) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// A socket of our own that closes itself; -1 when it cannot be made.
struct Socket {
    int fd;
    explicit Socket(int domain = AF_UNIX, int type = SOCK_STREAM, int protocol = 0)
        : fd(socket(domain, type | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol))
    {
    }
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

// Who listens at an abstract address, as the kernel's socket diagnostics tell
// it (what `ss -xle` reads): the holder is neither connected to nor disturbed,
// so asking leaves nothing behind in it, however often and by whomever.
struct Listener {
    bool found = false;
    uid_t uid = 0;
    int error = 0;  // errno when the kernel could not be asked
};

// True when the attributes of one socket's record name `name` (the address's
// bytes, its leading zero byte included) and give its user.
bool NamesAndOwner(const unix_diag_msg* record, int length, const std::string& name, uid_t& uid)
{
    bool named = false, owned = false;
    int rest = length - static_cast<int>(NLMSG_LENGTH(sizeof *record));
    for (auto* attribute = reinterpret_cast<const rtattr*>(record + 1); RTA_OK(attribute, rest);
         attribute = RTA_NEXT(attribute, rest)) {
        const auto size = static_cast<std::size_t>(RTA_PAYLOAD(attribute));
        if (attribute->rta_type == UNIX_DIAG_NAME)
            named = size == name.size() && std::memcmp(RTA_DATA(attribute), name.data(), size) == 0;
        else if (attribute->rta_type == UNIX_DIAG_UID && size == sizeof(std::uint32_t)) {
            std::uint32_t value;
            std::memcpy(&value, RTA_DATA(attribute), sizeof value);
            uid = value;
            owned = true;
        }
    }
    return named && owned;
}

Listener FindListener(const std::string& name)
{
    Listener listener;
    Socket diagnostics(AF_NETLINK, SOCK_DGRAM, NETLINK_SOCK_DIAG);
    if (diagnostics.fd < 0) {
        listener.error = errno;
        return listener;
    }
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    ask.request.sdiag_family = AF_UNIX;
    ask.request.udiag_states = 1u << TCP_LISTEN;
    ask.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_UID;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(diagnostics.fd, &ask, sizeof ask, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0) {
        listener.error = errno;
        return listener;
    }
    // The kernel answers a dump at once, in parts, the last one NLMSG_DONE.
    alignas(nlmsghdr) char buffer[32768];
    for (;;) {
        ssize_t got;
        do {
            got = recv(diagnostics.fd, buffer, sizeof buffer, 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0 && errno == EAGAIN) {
            pollfd ready{diagnostics.fd, POLLIN, 0};
            if (poll(&ready, 1, 1000) == 1) continue;
            listener.error = ETIMEDOUT;
            return listener;
        }
        if (got <= 0) {
            listener.error = got < 0 ? errno : EPROTO;
            return listener;
        }
        int rest = static_cast<int>(got);
        for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer); NLMSG_OK(message, rest);
             message = NLMSG_NEXT(message, rest)) {
            if (message->nlmsg_type == NLMSG_DONE) return listener;
            if (message->nlmsg_type == NLMSG_ERROR) {
                const auto* failure = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
                listener.error = failure->error != 0 ? -failure->error : EPROTO;
                return listener;
            }
            if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY) continue;
            const auto* record = static_cast<const unix_diag_msg*>(NLMSG_DATA(message));
            uid_t uid = 0;
            if (!listener.found && record->udiag_type == SOCK_STREAM &&
                NamesAndOwner(record, static_cast<int>(message->nlmsg_len), name, uid)) {
                listener.found = true;
                listener.uid = uid;
            }
        }
    }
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
    if (!scope_.empty()) address.append(".").append(FileNames::EscapeForFileName(scope_));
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
            // The holder listens, which marks the address as a mutex's, but it
            // has shut its receiving side first: the kernel refuses every
            // connection, so no connection ever waits in its queue, and it
            // never needs to answer anyone.
            if (shutdown(holder.fd, SHUT_RD) != 0 || listen(holder.fd, 0) != 0) return Failure(errno, where);
            CreateResult result;
            result.status = CreateStatus::Created;
            result.handle = std::make_unique<SocketHandle>(holder.Release());
            result.where = where;
            return result;
        }
        if (errno != EADDRINUSE) return Failure(errno, where);

        // Taken: the kernel tells who listens there, without a word to the
        // holder, which need not answer anyone (the export's host holds the
        // tool's mutex without knowing it).
        const Listener listener = FindListener(std::string(1, '\0').append(where, 1));
        if (listener.error != 0) return Failure(listener.error, where);
        if (listener.found) {
            CreateResult result;
            result.status = listener.uid == geteuid() ? CreateStatus::AlreadyExists : CreateStatus::AccessDenied;
            result.where = where;
            return result;
        }
        // Nobody listens there: the holder has not listened yet, or it ended
        // after our bind. Once the time is up, whatever holds the address
        // without listening is no mutex.
        if (attempt + 1 == kAttempts) return Failure(EADDRINUSE, where);
        Pause(attempt);
    }
}

}  // namespace Platform::Mutex
