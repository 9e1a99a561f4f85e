// Windows found by class and the reports they take, and the runtime directory
// in which their sockets live.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "WindowMessages.h"

using namespace TestSupport;
namespace wm = Platform::WindowMessages;
namespace fs = std::filesystem;

namespace {

const std::string kClass = "ProbeWindowClass";
const std::string kProbe = "Probe::Message";
// Registered before any test runs, since a packet carries the message's name and is dropped if
// that name is not registered here. kProbe must stay above, as it is initialized first.
const wm::UINT kProbeMessage = wm::RegisterWindowMessage(kProbe);

// Keeps each message it is handed and answers twice its lParam, so that an answer can be matched
// to its message. The handler holds a pointer to this object, which must outlive every Pump that
// uses it.
struct Collected {
    std::vector<wm::Message> messages;
    wm::Handler Handler()
    {
        return [this](const wm::Message& m) {
            messages.push_back(m);
            return static_cast<wm::LRESULT>(m.lParam * 2);
        };
    }
};

class Windows : public ::testing::Test {
protected:
    void SetUp() override { chmod(dir.Path().c_str(), 0700); }
    TempDir dir;
};

// A name keeps its number within the process, and the number leads back to the name. The empty
// name gives 0, which lies outside the range.
TEST(RegisteredMessages, SameNameSameNumberFromC000)
{
    wm::UINT a = wm::RegisterWindowMessage("Registered::A");
    EXPECT_GE(a, 0xC000u);
    EXPECT_EQ(wm::RegisterWindowMessage("Registered::A"), a);
    EXPECT_NE(wm::RegisterWindowMessage("Registered::B"), a);
    EXPECT_EQ(wm::RegisteredMessageName(a), "Registered::A");
    EXPECT_EQ(wm::RegisterWindowMessage(""), 0u);
}

TEST_F(Windows, SentMessageIsAnsweredAndPostedOnesComeInOrder)
{
    auto window = wm::Window::Create(kClass, dir.Path());
    ASSERT_TRUE(window);
    auto remote = wm::RemoteWindow::Find(kClass, dir.Path());
    ASSERT_TRUE(remote);
    Collected got;
    // Nobody is pumping yet: posting does not wait for the window, and the messages queue until it
    // reads.
    ASSERT_TRUE(remote->Post(kProbe, 1, 10));
    ASSERT_TRUE(remote->Post(kProbe, 2, -20));
    // One Pump may deliver fewer than both, so repeat; a Pump that returns false ends the loop,
    // and the size check below then fails.
    while (got.messages.size() < 2 && window->Pump(got.Handler(), 2000)) {
    }
    ASSERT_EQ(got.messages.size(), 2u);
    EXPECT_EQ(got.messages[0].message, kProbeMessage);
    EXPECT_EQ(got.messages[1].wParam, 2u);
    EXPECT_EQ(got.messages[1].lParam, -20);

    wm::LRESULT answer = 0;
    // Send waits for the answer, which comes only while the window is pumped, so the pump needs a
    // thread of its own.
    std::thread loop([&] { window->Pump(got.Handler(), 2000); });
    EXPECT_TRUE(remote->Send(kProbe, 3, 21, &answer, 2000));
    loop.join();
    // The handler doubles the 21 that was sent.
    EXPECT_EQ(answer, 42);
}

// A message says whether a peer gave it over the socket, posted or sent, or a
// thread of this process posted it; both come in the order they came.
TEST_F(Windows, MessagesTellAPeersFromTheProcesssOwn)
{
    auto window = wm::Window::Create(kClass, dir.Path());
    ASSERT_TRUE(window);
    auto remote = wm::RemoteWindow::Find(kClass, dir.Path());
    ASSERT_TRUE(remote);
    ASSERT_TRUE(remote->Post(kProbe, 1, 1));
    Collected got;
    // Taken in before the window's own post, so that the order of the first two is certain.
    while (got.messages.size() < 1 && window->Pump(got.Handler(), 2000)) {
    }
    // Within the process a message goes by its number, not by its name as over the socket.
    ASSERT_TRUE(window->Post(kProbeMessage, 2, 2));
    std::thread loop([&] {
        while (got.messages.size() < 3 && window->Pump(got.Handler(), 2000)) {
        }
    });
    // A sender that does not want the answer may pass null for it.
    EXPECT_TRUE(remote->Send(kProbe, 3, 3, nullptr, 2000));
    loop.join();
    ASSERT_EQ(got.messages.size(), 3u);
    EXPECT_TRUE(got.messages[0].fromPeer);
    EXPECT_FALSE(got.messages[1].fromPeer);
    EXPECT_EQ(got.messages[1].wParam, 2u);
    EXPECT_TRUE(got.messages[2].fromPeer);
}

TEST_F(Windows, MalformedAndUnregisteredPacketsAreDropped)
{
    auto window = wm::Window::Create(kClass, dir.Path());
    ASSERT_TRUE(window);
    auto remote = wm::RemoteWindow::Find(kClass, dir.Path());
    ASSERT_TRUE(remote);
    // The sound packet from which the broken ones are made, each with a single fault.
    std::string good = wm::EncodePacket(kProbe, 1, 1, false);
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string badVersion = good;
    badVersion[4] = 9;
    std::string longer = good + "x";  // the name length does not match
    // The length 13 keeps the zero byte inside the name: 5 + 1 + 7 characters.
    std::string embeddedNul = wm::EncodePacket(std::string("Probe\0Message", 13), 1, 1, false);
    // Sending succeeds for each of them; it is the receiving window that drops them.
    for (const std::string& packet : {std::string("short"),
                                      badMagic,
                                      badVersion,
                                      longer,
                                      good.substr(0, good.size() - 1),
                                      embeddedNul,
                                      wm::EncodePacket("Never::Registered", 1, 1, false),
                                      std::string(4096, 'T')})
        EXPECT_TRUE(remote->SendRaw(packet));
    // A sound message behind the bad ones: that it alone arrives shows both that they were dropped
    // and that the connection outlived them.
    ASSERT_TRUE(remote->Post(kProbe, 7, 7));
    Collected got;
    window->Pump(got.Handler(), 2000);
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_EQ(got.messages[0].wParam, 7u);
}

// A zero-length packet reads like the end of a connection; it is dropped and
// the reports behind it still come, from a live sender and from an ended one.
TEST_F(Windows, AnEmptyPacketIsDroppedAndTheConnectionKept)
{
    auto window = wm::Window::Create(kClass, dir.Path());
    ASSERT_TRUE(window);
    Collected got;
    {
        auto remote = wm::RemoteWindow::Find(kClass, dir.Path());
        ASSERT_TRUE(remote);
        ASSERT_TRUE(remote->SendRaw(""));
        ASSERT_TRUE(remote->Post(kProbe, 1, 1));
        // Read while the sender still lives, so the window has already accepted the connection;
        // what follows is read only after its end.
        while (got.messages.size() < 1 && window->Pump(got.Handler(), 2000)) {
        }
        ASSERT_TRUE(remote->SendRaw(""));
        ASSERT_TRUE(remote->SendRaw(""));
        ASSERT_TRUE(remote->Post(kProbe, 1, 2));
        ASSERT_TRUE(remote->SendRaw(""));
        ASSERT_TRUE(remote->Post(kProbe, 1, 3));
        ASSERT_TRUE(remote->SendRaw(""));
    }  // the sender is gone
    // All is queued by now, so the pending messages can be taken without waiting. The empty
    // packets before, between and behind them must not cut the reading short.
    window->DispatchPending(got.Handler());
    ASSERT_EQ(got.messages.size(), 3u);
    EXPECT_EQ(got.messages[0].lParam, 1);
    EXPECT_EQ(got.messages[1].lParam, 2);
    EXPECT_EQ(got.messages[2].lParam, 3);
}

TEST_F(Windows, ReportsOfAnEndedSenderAreAllReadWithoutWaiting)
{
    auto window = wm::Window::Create(kClass, dir.Path());
    ASSERT_TRUE(window);
    {
        auto remote = wm::RemoteWindow::Find(kClass, dir.Path());
        ASSERT_TRUE(remote);
        // None of these is read while the sender lives; its end must not discard what is still
        // queued.
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(remote->Post(kProbe, 1, i));
    }  // the sender is gone
    Collected got;
    window->DispatchPending(got.Handler());
    ASSERT_EQ(got.messages.size(), 10u);
    EXPECT_EQ(got.messages.back().lParam, 9);
}

TEST_F(Windows, OneLiveWindowPerClassAndLeftoversAreReplaced)
{
    auto window = wm::Window::Create(kClass, dir.Path());
    ASSERT_TRUE(window);
    int error = 0;
    // The first window is still alive, so a second of its class is refused, with the reason as an
    // errno value.
    EXPECT_FALSE(wm::Window::Create(kClass, dir.Path(), &error));
    EXPECT_EQ(error, EADDRINUSE);
    struct stat st {};
    ASSERT_EQ(stat(window->SocketPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A socket that nobody listens on is what an ended program left behind.
    std::string path = window->SocketPath();
    int leftover = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    // Destroying the window removes its socket file, which frees the path for the bind below.
    window.reset();
    EXPECT_FALSE(fs::exists(path));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    // bind creates the socket file and close does not remove it. As listen was never called, a
    // connection to it is refused, which tells a leftover from a live window.
    ASSERT_EQ(bind(leftover, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(leftover);
    EXPECT_TRUE(wm::Window::Create(kClass, dir.Path()));
    EXPECT_FALSE(wm::RemoteWindow::Find("NoSuchClass", dir.Path()));
}

TEST_F(Windows, ReportsOfAnotherUserAreRefused)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to send as another user";
    auto window = wm::Window::Create(kClass, dir.Path());
    ASSERT_TRUE(window);
    // Open the way through the file system, so that only the peer check stands.
    chmod(dir.Path().c_str(), 0755);
    // On Linux, connecting needs write permission on the socket file, so the usual 0600 would stop
    // the other user too early.
    chmod(window->SocketPath().c_str(), 0777);
    // A sound packet with a registered name, so that only its sender can be the reason for
    // dropping it.
    std::string packet = wm::EncodePacket(kProbe, 5, 5, false);
    pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, window->SocketPath().c_str());
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(4);
        // The window may already have closed the connection; without MSG_NOSIGNAL that could kill
        // the child with SIGPIPE and fail the test.
        send(fd, packet.data(), packet.size(), MSG_NOSIGNAL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 0 means that the child did connect, so an empty result below is a refusal and not a
    // failure to arrive.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user could not reach the socket";
    Collected got;
    window->DispatchPending(got.Handler());
    EXPECT_TRUE(got.messages.empty());
}

TEST(RuntimeDirectory, OnlyAPrivateDirectoryOfTheUser)
{
    TempDir dir;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // A copy, since setenv below may overwrite what getenv points to.
    std::string keep = saved ? saved : "";
    chmod(dir.Path().c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    EXPECT_EQ(wm::RuntimeDirectory(), dir.Path());
    // Now other users can enter, so the directory is passed over for one in /tmp named after the
    // user's id.
    chmod(dir.Path().c_str(), 0755);
    std::string fallback = wm::RuntimeDirectory();
    EXPECT_EQ(fallback, "/tmp/plext-" + std::to_string(geteuid()));
    struct stat st {};
    // lstat does not follow a link, so a link in the directory's place would show its own mode.
    ASSERT_EQ(lstat(fallback.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
