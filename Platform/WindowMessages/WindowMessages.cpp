/*
 * Carries window messages between processes of one user over Unix sequenced-packet sockets, one
 * socket path per window class. A RemoteWindow connects and sends packets that name their message;
 * the Window's loop accepts connections, decodes packets into a queue and hands them to a handler,
 * sending the result back when the sender asked for it. Local posts join the same queue from any
 * thread and wake the loop through an eventfd. The queue has a lock, while the connections belong
 * to the loop thread alone. A message must be registered in the receiving process before its
 * packet arrives, or the packet is dropped.
 */
#include "WindowMessages.h"

#include "FileNames.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace Platform::WindowMessages {
namespace {

constexpr char kPacketMagic[4] = {'T', 'R', 'W', 'M'};
constexpr char kAnswerMagic[4] = {'T', 'R', 'W', 'R'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kWantsAnswer = 1;
// Magic, version, flags and name length at 4 bytes each, then wParam and lParam at 8 each: 16 + 16
// = 32. The name follows without a NUL.
constexpr std::size_t kHeaderSize = 32;
// Magic 4, version 4, result 8.
constexpr std::size_t kAnswerSize = 16;
constexpr std::size_t kMaxNameLength = 255;
// More connections than this at once are refused, so that no sender can use
// up the window's descriptors.
constexpr std::size_t kMaxConnections = 32;

// Both maps change together under the lock, so a name and its number always find each other.
// Numbers follow the order of registration and may differ between processes, which is why packets
// carry the name instead.
struct Registered {
    std::mutex lock;
    std::map<std::string, UINT> byName;
    std::map<UINT, std::string> byNumber;
    // The next free number, from 0xC000 to 0xFFFF; 0 once they are used up.
    UINT next = 0xC000;
};

Registered& Registry()
{
    static Registered registered;
    return registered;
}

// The number registered for name, 0 when it was never registered.
UINT LookUpMessage(const std::string& name)
{
    Registered& r = Registry();
    std::lock_guard<std::mutex> hold(r.lock);
    auto found = r.byName.find(name);
    return found == r.byName.end() ? 0 : found->second;
}

// Appends the value's bytes in the machine's own order. That suffices because both ends of a Unix
// socket run on the same machine.
template <typename T> void Put(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies the bytes out rather than casting the pointer, since a field in a character buffer need
// not be aligned for T.
template <typename T> T Get(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Whether path is a directory of the user's that nobody else may enter; why
// not in fault.
bool PrivateDirectory(const std::string& path, RuntimeDirectoryFault* fault = nullptr)
{
    // lstat does not follow a symbolic link, so a link to a directory is reported as ENOTDIR. Mode
    // 0700 passes, while 0710 gives EACCES because 077 covers every group and other bit. The fault
    // is written only on failure.
    struct stat st {};
    RuntimeDirectoryFault found{.path = path};
    if (lstat(path.c_str(), &st) != 0) found.error = errno;
    else if (!S_ISDIR(st.st_mode)) found.error = ENOTDIR;
    else if (st.st_uid != geteuid()) found.foreign = true, found.owner = st.st_uid;
    else if ((st.st_mode & 077) != 0) found.error = EACCES;
    else return true;
    if (fault) *fault = found;
    return false;
}

bool SocketAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path needs room for its NUL, so one as long as sun_path is refused too. The memset above
    // supplies the NUL, as only the path's own bytes are copied.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

// Asks the kernel who is at the other end, so it serves both sides: the window checks its senders
// and a sender checks the window.
bool SameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == geteuid();
}

// Connects to the socket at path; the descriptor, or -1 with errno set.
int ConnectTo(const std::string& path)
{
    sockaddr_un address;
    if (!SocketAddress(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // close may change errno, and Create decides from it whether a socket is stale.
        int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace

UINT RegisterWindowMessage(const std::string& name)
{
    // 0 doubles as the failure answer, so callers must not take it for a message number.
    if (name.empty()) return 0;
    Registered& r = Registry();
    std::lock_guard<std::mutex> hold(r.lock);
    auto found = r.byName.find(name);
    if (found != r.byName.end()) return found->second;
    if (r.next == 0) return 0;  // all 0x4000 numbers are taken
    UINT number = r.next;
    // After 0xFFFF the counter becomes 0, which makes later new names fail while names already
    // registered keep their numbers.
    r.next = number == 0xFFFF ? 0 : number + 1;
    r.byName[name] = number;
    r.byNumber[number] = name;
    return number;
}

std::string RegisteredMessageName(UINT message)
{
    Registered& r = Registry();
    std::lock_guard<std::mutex> hold(r.lock);
    auto found = r.byNumber.find(message);
    return found == r.byNumber.end() ? std::string() : found->second;
}

std::string RuntimeDirectory(RuntimeDirectoryFault* fault)
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/' && PrivateDirectory(xdg)) return xdg;
    std::string fallback = "/tmp/plext-" + std::to_string(geteuid());
    // The result is not needed: the directory may exist already, perhaps made by another user, and
    // the check that follows decides either way. A fault therefore describes the fallback, not
    // XDG_RUNTIME_DIR.
    mkdir(fallback.c_str(), 0700);
    return PrivateDirectory(fallback, fault) ? fallback : std::string();
}

std::string WindowSocketPath(const std::string& directory, const std::string& windowClass)
{
    // The class name is escaped to form a file name. A path too long for a socket address comes
    // back empty, which Create and Find then treat as a failure.
    std::string path = directory + "/plext-window-" + Platform::FileNames::EscapeForFileName(windowClass);
    sockaddr_un address;
    return SocketAddress(path, address) ? path : std::string();
}

// The field order must match the offsets in Decode: version at 4, flags at 8, name length at 12,
// wParam at 16, lParam at 24. A 10-byte name makes a 42-byte packet.
std::string EncodePacket(const std::string& messageName, WPARAM wParam, LPARAM lParam, bool wantAnswer)
{
    std::string packet(kPacketMagic, sizeof kPacketMagic);
    Put<std::uint32_t>(packet, kVersion);
    Put<std::uint32_t>(packet, wantAnswer ? kWantsAnswer : 0);
    Put<std::uint32_t>(packet, static_cast<std::uint32_t>(messageName.size()));
    Put<std::uint64_t>(packet, wParam);
    Put<std::int64_t>(packet, lParam);
    return packet + messageName;
}

// ---------------------------------------------------------------------------

struct Window::State {
    std::string path;
    int epoll = -1;
    int wake = -1;    // eventfd: a post has come
    int listen = -1;  // the window's socket

    // Shared between the connection map and queued messages that await an answer. It does not
    // close its descriptor; Drop and the State destructor do.
    struct Connection {
        int fd = -1;
    };
    struct Queued {
        Message message;
        std::shared_ptr<Connection> answerTo;  // set when the sender waits
    };

    std::mutex lock;  // guards queue
    std::deque<Queued> queue;
    std::map<int, std::shared_ptr<Connection>> connections;  // loop thread only

    ~State()
    {
        for (auto& [fd, connection] : connections) close(fd);
        // listen is set only after a successful bind, so a Create that failed earlier does not
        // remove a socket file belonging to another window.
        if (listen >= 0) {
            close(listen);
            unlink(path.c_str());
        }
        if (wake >= 0) close(wake);
        if (epoll >= 0) close(epoll);
    }

    void Watch(int fd)
    {
        // Level-triggered: a descriptor with unread data keeps reporting ready, so input left
        // behind wakes the next wait again.
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event);
    }

    // Messages already queued from this connection stay in the queue and are still handled, but
    // without an answer.
    void Drop(int fd)
    {
        epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
        close(fd);
        connections.erase(fd);
    }

    void Accept()
    {
        // The listening socket does not block, so the loop takes all waiting connections and ends
        // when accept4 reports that none is left.
        while (true) {
            int fd = accept4(listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (!SameUser(fd) || connections.size() >= kMaxConnections) {
                close(fd);
                continue;
            }
            // Every packet then carries its sender's credentials, which is how a
            // zero-length packet is told from the end of the connection.
            int one = 1;
            if (setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &one, sizeof one) != 0) {
                close(fd);
                continue;
            }
            auto connection = std::make_shared<Connection>();
            connection->fd = fd;
            connections[fd] = connection;
            Watch(fd);
        }
    }

    // A packet that is well formed and names a registered message.
    static bool Decode(const char* data, std::size_t size, Message& out, bool& wantsAnswer)
    {
        if (size < kHeaderSize || std::memcmp(data, kPacketMagic, sizeof kPacketMagic) != 0) return false;
        if (Get<std::uint32_t>(data + 4) != kVersion) return false;
        std::uint32_t flags = Get<std::uint32_t>(data + 8);
        std::uint32_t nameLength = Get<std::uint32_t>(data + 12);
        // Unknown flags are refused, and the size must match exactly: with a name length of 10,
        // only a 42-byte packet passes.
        if ((flags & ~kWantsAnswer) != 0 || nameLength == 0 || nameLength > kMaxNameLength ||
            size != kHeaderSize + nameLength)
            return false;
        std::string name(data + kHeaderSize, nameLength);
        if (name.find('\0') != std::string::npos) return false;
        // The sender's name becomes this process's own number; a name not registered here gives 0
        // and the packet is refused.
        UINT number = LookUpMessage(name);
        if (number == 0) return false;
        out.message = number;
        out.wParam = Get<std::uint64_t>(data + 16);
        out.lParam = Get<std::int64_t>(data + 24);
        out.fromPeer = true;
        wantsAnswer = (flags & kWantsAnswer) != 0;
        return true;
    }

    // One packet of the connection into buffer: its size (the whole size when
    // it was longer than the buffer), or -1 with errno set. A zero-length packet
    // and the end of the connection both read as 0; only a packet carries
    // credentials, so *ended tells them apart.
    static ssize_t Receive(int fd, char* buffer, std::size_t size, bool* ended)
    {
        iovec part{buffer, size};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        // MSG_TRUNC makes the call return a packet's real length even when the buffer was too
        // small, which lets Read recognise an oversized one.
        ssize_t n = recvmsg(fd, &header, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
        *ended = false;
        if (n != 0) return n;
        *ended = true;
        for (cmsghdr* c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c))
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS) *ended = false;
        return 0;
    }

    // Reads every packet that the connection holds; drops it at its end.
    void Read(const std::shared_ptr<Connection>& connection)
    {
        char buffer[kHeaderSize + kMaxNameLength + 1];
        while (true) {
            bool ended = false;
            ssize_t n = Receive(connection->fd, buffer, sizeof buffer, &ended);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n < 0 || ended) {
                Drop(connection->fd);
                return;
            }
            Message message;
            bool wantsAnswer = false;
            // The size is tested first, because Decode may look only at bytes that are in the
            // buffer. A zero-length packet fails in Decode, being shorter than a header, and the
            // connection stays open.
            if (static_cast<std::size_t>(n) > sizeof buffer ||
                !Decode(buffer, static_cast<std::size_t>(n), message, wantsAnswer))
                continue;  // malformed: dropped
            std::lock_guard<std::mutex> hold(lock);
            queue.push_back({message, wantsAnswer ? connection : nullptr});
        }
    }

    // Moves everything that has come into the queue, without waiting.
    void Collect()
    {
        std::uint64_t count;
        // One read resets the eventfd's count to 0 and the next fails, ending the loop. Draining
        // comes before the queue is emptied, so a post arriving later leaves the eventfd readable
        // and is not slept through.
        while (read(wake, &count, sizeof count) > 0) {
        }
        Accept();
        // Read may drop a connection and erase it from the map, so the loop runs over a copy. The
        // copy also keeps the Connection alive until Read returns.
        std::vector<std::shared_ptr<Connection>> open;
        for (auto& [fd, connection] : connections) open.push_back(connection);
        for (auto& connection : open) Read(connection);
    }

    bool DispatchQueued(const Handler& handler)
    {
        bool any = false;
        while (true) {
            Queued next;
            {
                // The lock is released before the handler runs, so the handler may itself post.
                // Such a message is dispatched in this same call, as the loop goes on until the
                // queue is empty.
                std::lock_guard<std::mutex> hold(lock);
                if (queue.empty()) return any;
                next = queue.front();
                queue.pop_front();
            }
            any = true;
            LRESULT result = handler(next.message);
            // The sender may have gone and its descriptor number been given to a new connection,
            // so the number alone proves nothing; the map must still hold the same Connection
            // object. count comes first because operator[] would insert an entry.
            if (next.answerTo && connections.count(next.answerTo->fd) &&
                connections[next.answerTo->fd] == next.answerTo) {
                std::string answer(kAnswerMagic, sizeof kAnswerMagic);
                Put<std::uint32_t>(answer, kVersion);
                Put<std::int64_t>(answer, result);
                // Does not wait and raises no SIGPIPE, so a sender that has gone or is not reading
                // cannot hold up the loop.
                send(next.answerTo->fd, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            }
        }
    }
};

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const std::string& windowClass, const std::string& directory, int* error)
{
    auto fail = [error](int code) -> std::unique_ptr<Window> {
        if (error) *error = code;
        return nullptr;
    };
    auto state = std::make_unique<State>();
    state->path = WindowSocketPath(directory, windowClass);
    sockaddr_un address;
    if (directory.empty() || !SocketAddress(state->path, address)) return fail(ENAMETOOLONG);

    // A socket that nobody listens on any more is left over from an ended
    // program and may be replaced; a live one belongs to another window.
    struct stat st {};
    if (lstat(state->path.c_str(), &st) == 0) {
        // Anything at the path that is not this user's own socket is left alone.
        if (!S_ISSOCK(st.st_mode) || st.st_uid != geteuid()) return fail(EEXIST);
        int probe = ConnectTo(state->path);
        if (probe >= 0) {
            close(probe);
            return fail(EADDRINUSE);
        }
        // Only a refused connection shows that nobody listens; after any other error the file
        // stays in place.
        if (errno != ECONNREFUSED) return fail(errno);
        unlink(state->path.c_str());
    }

    state->epoll = epoll_create1(EPOLL_CLOEXEC);
    state->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (state->epoll < 0 || state->wake < 0) return fail(errno);
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(errno);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        int code = errno;
        close(fd);
        return fail(code);
    }
    state->listen = fd;  // from here on the destructor removes the socket
    // The mode is set before listen, while connections are still refused, so nobody can connect
    // under wider permissions.
    if (chmod(state->path.c_str(), 0600) != 0 || ::listen(fd, 16) != 0) return fail(errno);
    state->Watch(state->wake);
    state->Watch(state->listen);
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

bool Window::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    {
        std::lock_guard<std::mutex> hold(state_->lock);
        // Queued before the eventfd is written, so a loop that wakes finds the message already
        // there.
        state_->queue.push_back({{message, wParam, lParam, false}, nullptr});
    }
    std::uint64_t one = 1;
    return write(state_->wake, &one, sizeof one) == sizeof one;
}

// True means that the handler ran. False can come before the timeout, for instance when a signal
// interrupts the wait or a peer merely connected. As in epoll_wait, a timeout of 0 does not wait
// and -1 waits without limit.
bool Window::Pump(const Handler& handler, int timeoutMs)
{
    state_->Collect();
    if (state_->DispatchQueued(handler)) return true;
    // The events are not examined: they only end the wait, and Collect then tries every source.
    epoll_event events[8];
    if (epoll_wait(state_->epoll, events, 8, timeoutMs) <= 0) return false;
    state_->Collect();
    return state_->DispatchQueued(handler);
}

void Window::DispatchPending(const Handler& handler)
{
    state_->Collect();
    state_->DispatchQueued(handler);
}

// An epoll descriptor can itself be polled, so another event loop can watch this one and call
// DispatchPending when it is readable.
int Window::Descriptor() const { return state_->epoll; }

const std::string& Window::SocketPath() const { return state_->path; }

// ---------------------------------------------------------------------------

std::unique_ptr<RemoteWindow> RemoteWindow::Find(const std::string& windowClass, const std::string& directory)
{
    if (directory.empty()) return nullptr;
    int fd = ConnectTo(WindowSocketPath(directory, windowClass));
    if (fd < 0) return nullptr;
    // Reports go only to a window of the same user.
    if (!SameUser(fd)) {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<RemoteWindow>(new RemoteWindow(fd));
}

RemoteWindow::~RemoteWindow() { close(fd_); }

bool RemoteWindow::SendRaw(const std::string& bytes)
{
    ssize_t n;
    do {
        // A sequenced packet is sent whole or not at all, so only an interrupted call needs
        // repeating. A closed peer gives an error rather than SIGPIPE.
        n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(bytes.size());
}

bool RemoteWindow::Transmit(const std::string& messageName, WPARAM wParam, LPARAM lParam, bool wantAnswer)
{
    // Decode refuses names outside 1 to 255 bytes, so they fail here, where the caller can learn
    // of it.
    if (messageName.empty() || messageName.size() > kMaxNameLength) return false;
    return SendRaw(EncodePacket(messageName, wParam, lParam, wantAnswer));
}

bool RemoteWindow::Post(const std::string& messageName, WPARAM wParam, LPARAM lParam)
{
    return Transmit(messageName, wParam, lParam, false);
}

bool RemoteWindow::Send(const std::string& messageName, WPARAM wParam, LPARAM lParam, LRESULT* result, int timeoutMs)
{
    if (!Transmit(messageName, wParam, lParam, true)) return false;
    pollfd wait{fd_, POLLIN, 0};
    int ready;
    do {
        ready = poll(&wait, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return false;
    char answer[kAnswerSize];
    // A window that closes the connection also makes it readable; recv then returns 0, not 16, and
    // the call fails.
    if (recv(fd_, answer, sizeof answer, MSG_DONTWAIT) != static_cast<ssize_t>(kAnswerSize) ||
        std::memcmp(answer, kAnswerMagic, sizeof kAnswerMagic) != 0 || Get<std::uint32_t>(answer + 4) != kVersion)
        return false;
    if (result) *result = Get<std::int64_t>(answer + 8);
    return true;
}

}  // namespace Platform::WindowMessages
