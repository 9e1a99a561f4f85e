#pragma once
// Windows, their message queues and registered window messages.
//
// A window of a class is a listening Unix socket (SOCK_SEQPACKET) named after
// the class in the user's runtime directory. Another process finds it by the
// class name and sends or posts registered messages to it, one packet each.
// The window takes packets only from processes of its own user (SO_PEERCRED)
// and drops every packet that is malformed (an empty one too) or names a
// message that this process has not registered.
//
// Packet (little-endian, as the machine lays it out):
//   "TRWM", version 1 (u32), flags (u32, 1 = the sender waits for the answer),
//   name length (u32, 1..255), wParam (u64), lParam (i64), the name's bytes.
// Answer to a sent message: "TRWR", version 1 (u32), the result (i64).
//
// Messages posted from threads of the own process go through the same queue,
// so the window's loop sees them in the order in which they came. Each message
// says whether it came from a peer or from the process itself, so that a
// message meant only as a hand-over between the process's own threads can be
// refused from anyone else.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform::WindowMessages {

using UINT = std::uint32_t;
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;

// The system's own messages that reach the tool's windows.
inline constexpr UINT WM_QUERYENDSESSION = 0x0011;
inline constexpr UINT WM_ENDSESSION = 0x0016;
inline constexpr UINT WM_POWERBROADCAST = 0x0218;

// The message number for name, the same for the same name for the life of
// the process, from 0xC000 up; 0 for an empty name. Thread-safe.
UINT RegisterWindowMessage(const std::string& name);
// The name that was registered as message, "" when none.
std::string RegisteredMessageName(UINT message);

// Why RuntimeDirectory found none: the directory it could not use, and its
// owner when that is another user, else the system's reason (ENOTDIR for
// anything but a directory, EACCES for one that others may enter).
struct RuntimeDirectoryFault {
    std::string path;
    bool foreign = false;
    uid_t owner = 0;
    int error = 0;
};

// The user's runtime directory: $XDG_RUNTIME_DIR when it is a directory of the
// user that no one else may enter, else /tmp/plext-<uid>, made with mode 0700
// and checked the same way; "" when neither is usable, with why the latter
// is not in fault.
std::string RuntimeDirectory(RuntimeDirectoryFault* fault = nullptr);

// The socket of the window of windowClass in directory; "" when the path
// would be too long for a socket address.
std::string WindowSocketPath(const std::string& directory, const std::string& windowClass);

struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // True when another process sent or posted it over the window's socket;
    // false when a thread of this process posted it with Window::Post.
    bool fromPeer = false;
};

using Handler = std::function<LRESULT(const Message&)>;

class Window {
public:
    // The window of windowClass in directory; nullptr (with errno in *error)
    // when it cannot be made, EADDRINUSE when a live window of that class is
    // already there. A socket left behind by an ended program is replaced.
    static std::unique_ptr<Window> Create(const std::string& windowClass, const std::string& directory,
                                          int* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Queues a message for the window; from any thread.
    bool Post(UINT message, WPARAM wParam, LPARAM lParam);

    // Waits at most timeoutMs (-1: no limit) for messages and hands every
    // message that is there to handler, in order; true when it handed any.
    bool Pump(const Handler& handler, int timeoutMs);

    // Hands handler every message that is already there without waiting: the
    // posted ones, and everything that other processes have sent, each
    // connection read to its end. Used once a sender has ended, so that none
    // of its reports is lost.
    void DispatchPending(const Handler& handler);

    // Readable while messages may be waiting; for a graphical main loop.
    int Descriptor() const;
    const std::string& SocketPath() const;

    struct State;

private:
    explicit Window(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// A window of another process, as a sender sees it.
class RemoteWindow {
public:
    // The window of windowClass in directory, when one is there and belongs to
    // this user; else nullptr.
    static std::unique_ptr<RemoteWindow> Find(const std::string& windowClass, const std::string& directory);
    ~RemoteWindow();
    RemoteWindow(const RemoteWindow&) = delete;
    RemoteWindow& operator=(const RemoteWindow&) = delete;

    // Queues the message and returns at once.
    bool Post(const std::string& messageName, WPARAM wParam, LPARAM lParam);
    // Waits at most timeoutMs for the window to handle the message; false when
    // it was not handled in that time.
    bool Send(const std::string& messageName, WPARAM wParam, LPARAM lParam, LRESULT* result, int timeoutMs);
    // Sends raw bytes as one packet (for tests of what the window drops).
    bool SendRaw(const std::string& bytes);

private:
    explicit RemoteWindow(int fd) : fd_(fd) {}
    bool Transmit(const std::string& messageName, WPARAM wParam, LPARAM lParam, bool wantAnswer);
    int fd_ = -1;
};

// The packet of a message, as Post and Send transmit it.
std::string EncodePacket(const std::string& messageName, WPARAM wParam, LPARAM lParam, bool wantAnswer);

}  // namespace Platform::WindowMessages
