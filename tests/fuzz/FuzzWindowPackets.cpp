// Packets that reach a window from another process: any bytes as one packet.
//
// The window must hand on exactly the packets that are well formed by the
// packet layout and name a registered message, with the sender's wParam and
// lParam, and answer those whose sender waits; every other packet is dropped
// and the connection stays open, so a well-formed packet sent behind it still
// arrives, in order. A packet it hands on is what EncodePacket makes of its
// parts.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "WindowMessages.h"

using namespace Platform::WindowMessages;

namespace {

// Names the window knows: the tool's report, a one-byte name and the longest
// name a packet may carry.
const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names{"MeridanPlayer::TravaneTool::Notify", "A", std::string(255, 'N')};
    return names;
}

template <typename T> T Read(const std::string& bytes, std::size_t at)
{
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

struct Expected {
    Message message;
    bool wantsAnswer;
};

// The packet as the layout reads it: "TRWM", version 1, flags 0 or 1, a name of
// 1 to 255 bytes without NUL filling the rest of the packet, a registered name.
std::optional<Expected> Reading(const std::string& packet)
{
    if (packet.size() < 32 || packet.compare(0, 4, "TRWM") != 0) return std::nullopt;
    std::uint32_t version = Read<std::uint32_t>(packet, 4), flags = Read<std::uint32_t>(packet, 8);
    std::uint32_t length = Read<std::uint32_t>(packet, 12);
    if (version != 1 || flags > 1 || length < 1 || length > 255 || packet.size() != 32 + length) return std::nullopt;
    std::string name = packet.substr(32);
    if (name.find('\0') != std::string::npos) return std::nullopt;
    UINT number = 0;
    for (const std::string& known : Names())
        if (known == name) number = RegisterWindowMessage(known);
    if (number == 0) return std::nullopt;
    return Expected{{number, Read<std::uint64_t>(packet, 16), Read<std::int64_t>(packet, 24)}, flags == 1};
}

// What the window's handler answers.
LRESULT Answer(const Message& m) { return static_cast<LRESULT>(m.wParam) ^ m.lParam ^ 0x5A5A; }

struct Setup {
    FuzzSupport::ScratchFolder folder;
    std::unique_ptr<Window> window;
    int sender = -1;

    Setup()
    {
        for (const std::string& name : Names()) FUZZ_CHECK(RegisterWindowMessage(name) != 0);
        window = Window::Create("FuzzedWindow", folder.Path());
        FUZZ_CHECK(window != nullptr);
        // A sender of our own, so that answers can be read back.
        sender = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        FUZZ_CHECK(sender >= 0 && window->SocketPath().size() < sizeof address.sun_path);
        std::memcpy(address.sun_path, window->SocketPath().c_str(), window->SocketPath().size());
        FUZZ_CHECK(connect(sender, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    }
    ~Setup() { close(sender); }
};

void SendPacket(int fd, const std::string& bytes)
{
    ssize_t n;
    do {
        n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    FUZZ_CHECK(n == static_cast<ssize_t>(bytes.size()));
}

// The answer waiting for the sender, if any.
std::optional<std::string> Pending(int fd)
{
    char buffer[64];
    ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::nullopt;
    FUZZ_CHECK(n >= 0);
    return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    const std::string packet(reinterpret_cast<const char*>(data), size);
    // Packets beyond the socket's limits never reach the window at all.
    if (packet.size() > 4096) return 0;

    const std::optional<Expected> expected = Reading(packet);
    const std::string behind = EncodePacket(Names()[1], 7, -7, false);
    SendPacket(setup.sender, packet);
    SendPacket(setup.sender, behind);

    std::vector<Message> handed;
    setup.window->DispatchPending([&](const Message& m) {
        handed.push_back(m);
        return Answer(m);
    });

    FUZZ_CHECK(handed.size() == (expected ? 2u : 1u));
    const Message& last = handed.back();
    FUZZ_CHECK(last.message == RegisterWindowMessage(Names()[1]) && last.wParam == 7 && last.lParam == -7);
    if (expected) {
        const Message& m = handed.front();
        FUZZ_CHECK(m.message == expected->message.message && m.wParam == expected->message.wParam &&
                   m.lParam == expected->message.lParam);
        FUZZ_CHECK(EncodePacket(RegisteredMessageName(m.message), m.wParam, m.lParam, expected->wantsAnswer) == packet);
    }

    std::optional<std::string> answer = Pending(setup.sender);
    if (expected && expected->wantsAnswer) {
        FUZZ_CHECK(answer && answer->size() == 16 && answer->compare(0, 4, "TRWR") == 0);
        FUZZ_CHECK(Read<std::uint32_t>(*answer, 4) == 1 && Read<std::int64_t>(*answer, 8) == Answer(handed.front()));
        answer = Pending(setup.sender);
    }
    FUZZ_CHECK(!answer);
    return 0;
}
