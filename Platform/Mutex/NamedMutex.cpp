#include "NamedMutex.h"

#include "FileNames.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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

// A creator that finds the address taken looks again at once when nothing is
// there any more (its holder ended in between), at most this many times: more
// would take holders that come and go faster than we can bind.
constexpr int kRebinds = 100;

// How long a creator waits for another creator that has taken the address but
// does not listen yet. That one listens a few instructions after its bind, so
// only a socket that merely looks like a creator's, or a stopped process,
// lasts this long: far longer than any scheduler keeps a runnable process off
// the processor, even on a machine busy to the hilt.
constexpr std::chrono::seconds kLongestWaitForListen{10};

// The pause between two looks at a creator that has not listened yet: 1, 2, 4,
// 8, then 16 ms.
void Pause(int look)
{
    timespec pause{0, (1L << std::min(look, 4)) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// A socket of our own that closes itself; -1 when it cannot be made. Blocking:
// the kernel answers a diagnostics request at once, and a holder never reads.
struct Socket {
    int fd;
    explicit Socket(int domain = AF_UNIX, int type = SOCK_STREAM, int protocol = 0)
        : fd(socket(domain, type | SOCK_CLOEXEC, protocol))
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

// An address of the abstract namespace, from its written form "@...": the '@'
// stands for the leading zero byte, and the address is as long as its bytes,
// with no terminating zero. `bytes` is what the kernel's diagnostics report as
// the socket's name.
struct AbstractAddress {
    sockaddr_un raw{};
    socklen_t length = 0;
    std::string bytes;
    bool fits = false;

    explicit AbstractAddress(const std::string& written) : bytes(written)
    {
        bytes[0] = '\0';
        raw.sun_family = AF_UNIX;
        fits = bytes.size() <= sizeof raw.sun_path;
        if (!fits) return;
        std::memcpy(raw.sun_path, bytes.data(), bytes.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + bytes.size());
    }
    const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&raw); }
};

// Every answer of Create, built one way: a failure carries its errno, a
// created mutex its handle.
CreateResult Result(CreateStatus status, std::string where, int error = 0, std::unique_ptr<Handle> handle = nullptr)
{
    CreateResult result;
    result.status = status;
    result.handle = std::move(handle);
    result.error = error;
    result.where = std::move(where);
    return result;
}

CreateResult Failure(int error, std::string where) { return Result(CreateStatus::Failed, std::move(where), error); }

// Unix sockets report their states in TCP's numbers: a listening socket is
// TCP_LISTEN, one that is neither listening nor connected (bound or not) is
// TCP_CLOSE.
constexpr unsigned kListening = 1u << TCP_LISTEN;
constexpr unsigned kUnconnected = 1u << TCP_CLOSE;
// The bit of a socket's shutdown state for its receiving side (the kernel's
// RCV_SHUTDOWN, which no user-space header names).
constexpr unsigned char kReceivingShut = 1;

// The socket at an abstract address, as the kernel's socket diagnostics tell
// it (what `ss -xle` reads): the socket is neither connected to nor disturbed,
// so asking leaves nothing behind in it, however often and by whomever.
struct Occupant {
    bool found = false;
    bool listening = false;
    bool readShut = false;  // its receiving side is shut: a creator's socket
    uid_t uid = 0;
    int error = 0;  // errno when the kernel could not be asked
};

// Reads one socket's record into `occupant` when its name is `name`.
void ReadRecord(const unix_diag_msg* record, int length, const std::string& name, Occupant& occupant)
{
    bool named = false, owned = false;
    Occupant read;
    int rest = length - static_cast<int>(NLMSG_LENGTH(sizeof *record));
    for (auto* attribute = reinterpret_cast<const rtattr*>(record + 1); RTA_OK(attribute, rest);
         attribute = RTA_NEXT(attribute, rest)) {
        const auto size = static_cast<std::size_t>(RTA_PAYLOAD(attribute));
        if (attribute->rta_type == UNIX_DIAG_NAME) {
            named = size == name.size() && std::memcmp(RTA_DATA(attribute), name.data(), size) == 0;
        } else if (attribute->rta_type == UNIX_DIAG_UID && size == sizeof(std::uint32_t)) {
            std::uint32_t value;
            std::memcpy(&value, RTA_DATA(attribute), sizeof value);
            read.uid = value;
            owned = true;
        } else if (attribute->rta_type == UNIX_DIAG_SHUTDOWN && size == 1) {
            read.readShut = (*static_cast<const unsigned char*>(RTA_DATA(attribute)) & kReceivingShut) != 0;
        }
    }
    if (!named || !owned) return;
    read.found = true;
    read.listening = record->udiag_state == TCP_LISTEN;
    occupant = read;
}

// NLMSG_OK with each comparison in one signedness. The length left stays
// signed: a last message shorter than its alignment takes it below zero, where
// the walk ends, rather than round to a huge unsigned length.
bool MessageFits(const nlmsghdr* message, int rest)
{
    return rest >= static_cast<int>(sizeof(nlmsghdr)) && message->nlmsg_len >= sizeof(nlmsghdr) &&
           message->nlmsg_len <= static_cast<unsigned>(rest);
}

// The stream socket bound to `name` among the sockets in `states`.
Occupant FindOccupant(const std::string& name, unsigned states)
{
    Occupant occupant;
    Socket diagnostics(AF_NETLINK, SOCK_DGRAM, NETLINK_SOCK_DIAG);
    if (diagnostics.fd < 0) {
        occupant.error = errno;
        return occupant;
    }
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    ask.request.sdiag_family = AF_UNIX;
    ask.request.udiag_states = states;
    ask.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_UID;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(diagnostics.fd, &ask, sizeof ask, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0) {
        occupant.error = errno;
        return occupant;
    }
    // The kernel answers a dump in parts, the last one NLMSG_DONE.
    alignas(nlmsghdr) char buffer[32768];
    for (;;) {
        ssize_t got;
        do {
            got = recv(diagnostics.fd, buffer, sizeof buffer, 0);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            occupant.error = got < 0 ? errno : EPROTO;
            return occupant;
        }
        int rest = static_cast<int>(got);
        for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer); MessageFits(message, rest);
             message = NLMSG_NEXT(message, rest)) {
            if (message->nlmsg_type == NLMSG_DONE) return occupant;
            if (message->nlmsg_type == NLMSG_ERROR) {
                const auto* failure = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
                occupant.error = failure->error != 0 ? -failure->error : EPROTO;
                return occupant;
            }
            if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY) continue;
            const auto* record = static_cast<const unix_diag_msg*>(NLMSG_DATA(message));
            if (!occupant.found && record->udiag_type == SOCK_STREAM)
                ReadRecord(record, static_cast<int>(message->nlmsg_len), name, occupant);
        }
    }
}

// Who is at the address: a listener is looked for first, since that is the
// common answer and listeners are few; only when none is there are the
// unconnected sockets, of which there may be many, looked through as well.
Occupant FindOccupant(const std::string& name)
{
    Occupant occupant = FindOccupant(name, kListening);
    if (occupant.found || occupant.error != 0) return occupant;
    return FindOccupant(name, kListening | kUnconnected);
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
    const AbstractAddress address(where);
    if (!address.fits) return Failure(ENAMETOOLONG, where);

    for (int rebind = 0; rebind < kRebinds; ++rebind) {
        Socket holder;
        if (holder.fd < 0) return Failure(errno, where);
        // The receiving side is shut before the bind, which marks the socket
        // as a creator's from the moment it holds the address: whoever finds
        // it there before it listens waits for it. It also makes the kernel
        // refuse every connection once it listens, so no connection ever waits
        // in its queue, and it never needs to answer anyone.
        if (shutdown(holder.fd, SHUT_RD) != 0) return Failure(errno, where);
        if (bind(holder.fd, address.Raw(), address.length) == 0) {
            if (listen(holder.fd, 0) != 0) return Failure(errno, where);
            return Result(CreateStatus::Created, where, 0, std::make_unique<SocketHandle>(holder.Release()));
        }
        if (errno != EADDRINUSE) return Failure(errno, where);

        // Taken: the kernel tells whose socket is there, without a word to its
        // holder, which need not answer anyone (the export's host holds the
        // tool's mutex without knowing it). Another creator between its bind
        // and its listen is waited for.
        const auto giveUp = std::chrono::steady_clock::now() + kLongestWaitForListen;
        Occupant occupant;
        for (int look = 0;; ++look) {
            occupant = FindOccupant(address.bytes);
            if (occupant.error != 0 || !occupant.found || occupant.listening || !occupant.readShut) break;
            if (std::chrono::steady_clock::now() >= giveUp) return Failure(EADDRINUSE, where);
            Pause(look);
        }
        if (occupant.error != 0) return Failure(occupant.error, where);
        if (occupant.listening)
            return Result(occupant.uid == geteuid() ? CreateStatus::AlreadyExists : CreateStatus::AccessDenied, where);
        // A socket that holds the address without being a creator's is no
        // mutex. When nothing is there any more, the holder has ended: try
        // again.
        if (occupant.found) return Failure(EADDRINUSE, where);
    }
    return Failure(EADDRINUSE, where);
}

}  // namespace Platform::Mutex
