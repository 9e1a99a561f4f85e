// Named mutexes across processes and users: held until the holder ends, however
// it ends; not inherited by started programs; "exists" told apart from "another
// user"; and nothing that another user places or does jams them, frees them or
// makes a creator wait.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "ChildProcess.h"
#include "NamedMutex.h"
#include "TestSupport.h"

using namespace Platform::Mutex;
using TestSupport::TempDir;
using TravaneToolTest::Child;

namespace {

const char* kName = "Global\\MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX";
const uid_t kUserA = 61001, kUserB = 61002;

// A scope of the test's own, so that tests that run at once never meet.
std::string OwnScope()
{
    static int n = 0;
    return "test-" + std::to_string(getpid()) + "-" + std::to_string(++n);
}

// What call returns, which it must return at once: without waiting for
// anyone, in the milliseconds its own steps take. It runs on a thread of its
// own, and a call still running after a minute, far longer than any busy
// machine needs, waits for someone who never answers: the test ends there,
// rather than hanging.
template <class Call> auto AtOnce(Call call)
{
    std::packaged_task<decltype(call())()> task(std::move(call));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    if (result.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting after a minute";
        std::abort();
    }
    return result.get();
}

// A socket bound to an address written as `ss` shows it ("@..."), listening
// with a queue of `backlog` or, with a negative backlog, not listening.
int Take(const std::string& where, int backlog)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, where.data() + 1, where.size() - 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + where.size()), 0)
        << std::strerror(errno);
    if (backlog >= 0) {
        EXPECT_EQ(listen(fd, backlog), 0);
    }
    return fd;
}

// Whether the code returns true in a child process of user uid (with no group
// but its own), or in this process when uid is ours.
template <class Code> bool RunsAs(uid_t uid, Code code)
{
    if (uid == geteuid()) return code();
    pid_t pid = fork();
    if (pid == 0) {
        bool ok = setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0 && code();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child process of user uid that runs the code and, when it returns true,
// keeps what it made until the object goes.
class HeldAs {
public:
    template <class Code> HeldAs(uid_t uid, Code code)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(in[1]);
            close(out[0]);
            const bool made = setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0 && code();
            if (write(out[1], made ? "y" : "n", 1) != 1) _exit(1);
            char c;
            while (read(in[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        close(in[0]);
        close(out[1]);
        release_ = in[1];
        char made = 0;
        ok = read(out[0], &made, 1) == 1 && made == 'y';
        close(out[0]);
    }
    ~HeldAs()
    {
        close(release_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    HeldAs(const HeldAs&) = delete;
    HeldAs& operator=(const HeldAs&) = delete;
    bool ok = false;

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

// Tests with other users need root to become them, and the helper must be
// runnable by them.
#define NEEDS_OTHER_USERS()                                                                                            \
    do {                                                                                                               \
        if (geteuid() != 0) {                                                                                          \
            GTEST_SKIP() << "needs root to run processes as other users";                                              \
        }                                                                                                              \
        if (!RunsAs(kUserA, [] { return access(MUTEX_HOLDER, X_OK) == 0; })) {                                         \
            GTEST_SKIP() << "user " << kUserA << " cannot run " << MUTEX_HOLDER;                                       \
        }                                                                                                              \
    } while (0)

TEST(NamedMutex, TheAddressNamesThePlaceGlobalOrTheUsersOwn)
{
    const std::string user = "user." + std::to_string(geteuid());
    const struct {
        const char* scope;
        const char* name;
        std::string address;
    } cases[] = {
        {"", kName, "@plext-mutex/global/MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX"},
        {"", "Local\\MERIPLAY_X", "@plext-mutex/" + user + "/MERIPLAY_X"},
        {"", "MERIPLAY_X", "@plext-mutex/" + user + "/MERIPLAY_X"},
        {"sandbox/1", "Global\\a b\\c", "@plext-mutex.sandbox%2F1/global/a%20b%5Cc"},
        {"t", "global\\X", "@plext-mutex.t/" + user + "/global%5CX"},  // the prefix is "Global\" exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SocketMutexProvider mutexes(c.scope);
        EXPECT_EQ(mutexes.Address(c.name), c.address);
        EXPECT_EQ(mutexes.Create(c.name).where, c.address);
    }
    setenv("PLEXT_MUTEX_SCOPE", "sandbox", 1);
    EXPECT_EQ(SocketMutexProvider::DefaultScope(), "sandbox");
    EXPECT_EQ(SocketMutexProvider().Address(kName), "@plext-mutex.sandbox/global/MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX");
    unsetenv("PLEXT_MUTEX_SCOPE");
    EXPECT_EQ(SocketMutexProvider::DefaultScope(), "");
}

TEST(NamedMutex, ASecondCreateFindsItUntilReleased)
{
    SocketMutexProvider mutexes(OwnScope());
    CreateResult first = mutexes.Create(kName);
    ASSERT_EQ(first.status, CreateStatus::Created);
    ASSERT_NE(first.handle, nullptr);
    CreateResult second = mutexes.Create(kName);
    EXPECT_EQ(second.status, CreateStatus::AlreadyExists);
    EXPECT_EQ(second.handle, nullptr);
    // Another name is another mutex; "Global\" and local names do not meet, nor
    // do scopes.
    EXPECT_EQ(mutexes.Create("Global\\MERIPLAY_APPLICATION_GLOBAL_MUTEX").status, CreateStatus::Created);
    EXPECT_EQ(mutexes.Create("MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX").status, CreateStatus::Created);
    EXPECT_EQ(SocketMutexProvider(OwnScope()).Create(kName).status, CreateStatus::Created);
    first.handle.reset();
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::Created);
}

TEST(NamedMutex, HeldByAnotherProcessUntilItIsKilled)
{
    const std::string scope = OwnScope();
    Child holder({"hold", scope, kName});
    ASSERT_EQ(holder.ReadLine(), "Created");
    SocketMutexProvider mutexes(scope);
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::AlreadyExists);
    holder.Kill();  // SIGKILL: no clean-up of its own
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::Created);
}

TEST(NamedMutex, AnotherProcessFindsOursAndAStartedProgramDoesNotInheritIt)
{
    const std::string scope = OwnScope();
    SocketMutexProvider mutexes(scope);
    CreateResult held = mutexes.Create(kName);
    ASSERT_EQ(held.status, CreateStatus::Created);
    {
        Child probe({"probe", scope, kName});
        EXPECT_EQ(probe.ReadLine(), "AlreadyExists");
    }
    Child started({"wait"});  // started while we hold the mutex
    ASSERT_EQ(started.ReadLine(), "ready");
    held.handle.reset();
    Child probe({"probe", scope, kName});
    EXPECT_EQ(probe.ReadLine(), "Created");
}

// Three users: A holds the tool's mutex. B and root are denied, A's second
// process finds it exists, and neither B nor root can take its address or
// free it; once A is killed the mutex is free for B, whoever made it before.
TEST(NamedMutex, AnotherUsersHoldIsDeniedAndOnlyItsEndFreesIt)
{
    NEEDS_OTHER_USERS();
    const std::string scope = OwnScope();
    SocketMutexProvider mutexes(scope);
    Child holder({"hold", scope, kName}, kUserA);
    ASSERT_EQ(holder.ReadLine(), "Created");
    {
        Child again({"probe", scope, kName}, kUserA);
        EXPECT_EQ(again.ReadLine(), "AlreadyExists");
        Child other({"probe", scope, kName}, kUserB);
        EXPECT_EQ(other.ReadLine(), "AccessDenied");
        Child squatter({"squat", scope, kName}, kUserB);
        EXPECT_EQ(squatter.ReadLine(), "not bound");
    }
    CreateResult root = mutexes.Create(kName);
    EXPECT_EQ(root.status, CreateStatus::AccessDenied);
    EXPECT_EQ(root.handle, nullptr);
    {
        Child other({"probe", scope, kName}, kUserB);
        EXPECT_EQ(other.ReadLine(), "AccessDenied");  // still A's after all that
    }
    holder.Kill();
    Child other({"hold", scope, kName}, kUserB);
    EXPECT_EQ(other.ReadLine(), "Created");
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::AccessDenied);
}

// A private name is each user's own; another user who takes a user's address
// on purpose holds it, as with a global name.
TEST(NamedMutex, PrivateNamesArePerUser)
{
    NEEDS_OTHER_USERS();
    const std::string scope = OwnScope();
    const char* name = "Local\\MERIPLAY_PRIVATE";
    Child a({"hold", scope, name}, kUserA);
    ASSERT_EQ(a.ReadLine(), "Created");
    Child b({"hold", scope, name}, kUserB);
    EXPECT_EQ(b.ReadLine(), "Created");
    Child again({"probe", scope, "MERIPLAY_PRIVATE"}, kUserA);
    EXPECT_EQ(again.ReadLine(), "AlreadyExists");

    SocketMutexProvider mutexes(scope);
    const std::string ours = "@plext-mutex." + scope + "/user." + std::to_string(geteuid()) + "/MERIPLAY_PRIVATE";
    ASSERT_EQ(mutexes.Address(name), ours);
    {
        // While a process of user B listens at our address, our private name
        // is held by another user.
        HeldAs squatter(kUserB, [&] { return Take(ours, 1) >= 0; });
        ASSERT_TRUE(squatter.ok);
        EXPECT_EQ(mutexes.Create(name).status, CreateStatus::AccessDenied);
    }
    EXPECT_EQ(mutexes.Create(name).status, CreateStatus::Created);
}

// A holder refuses every connection, so what others do stays nowhere: after
// thousands of asks and kept connections by user B, A's own second process is
// still told AlreadyExists and a third user AccessDenied, at once.
TEST(NamedMutex, AHolderAnswersEveryAskerHoweverManyAskedBefore)
{
    NEEDS_OTHER_USERS();
    const std::string scope = OwnScope();
    Child holder({"hold", scope, kName}, kUserA);
    ASSERT_EQ(holder.ReadLine(), "Created");
    Child flood({"ask", scope, kName, "5000"}, kUserB);
    EXPECT_EQ(flood.ReadLine(), "AccessDenied 5000 connected 0");
    EXPECT_EQ(AtOnce([&] {
                  Child again({"probe", scope, kName}, kUserA);
                  return again.ReadLine();
              }),
              "AlreadyExists");
    // Root, a third user.
    EXPECT_EQ(AtOnce([&] { return SocketMutexProvider(scope).Create(kName).status; }), CreateStatus::AccessDenied);
}

// Whatever another user places where a file of the mutex could be (at its
// address read as a path, in the folder we run in), no step of making the
// mutex opens it or waits for it.
TEST(NamedMutex, NothingAnotherUserPlacesJamsItOrMakesItWait)
{
    NEEDS_OTHER_USERS();
    TempDir dir;
    chmod(dir.Path().c_str(), 01777);
    const std::string scope = OwnScope();
    SocketMutexProvider mutexes(scope);
    const std::string folder = dir / ("plext-mutex." + scope + "/global");
    const std::string atTheName = folder + "/MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX";
    ASSERT_TRUE(RunsAs(kUserB, [&] {
        std::filesystem::create_directories(folder);
        return mkfifo(atTheName.c_str(), 0600) == 0 && symlink(atTheName.c_str(), (folder + "/link").c_str()) == 0 &&
               mkdir((folder + "/MERIPLAY_APPLICATION_GLOBAL_MUTEX").c_str(), 0700) == 0;
    }));
    TestSupport::WriteFile(dir / "global-MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX", "");  // an unreadable leftover
    chown((dir / "global-MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX").c_str(), kUserB, kUserB);
    chmod((dir / "global-MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX").c_str(), 0600);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    EXPECT_TRUE(AtOnce([&] {
        return RunsAs(kUserA, [&] {
            SocketMutexProvider asA(scope);
            return asA.Create(kName).status == CreateStatus::Created &&
                   asA.Create("Global\\MERIPLAY_APPLICATION_GLOBAL_MUTEX").status == CreateStatus::Created;
        });
    }));
    std::filesystem::current_path(before);
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::Created);
}

// What holds the address but is no mutex, or cannot be looked up, ends the
// attempt at once with its reason.
TEST(NamedMutex, AnAddressThatIsNoMutexIsAFailureWithItsReason)
{
    const std::string scope = OwnScope();
    SocketMutexProvider mutexes(scope);
    const std::string where = mutexes.Address(kName);
    {
        // Bound, never listening: a user who would jam the mutex.
        const int squatter = Take(where, -1);
        CreateResult result = AtOnce([&] { return mutexes.Create(kName); });
        EXPECT_EQ(result.status, CreateStatus::Failed);
        EXPECT_EQ(result.error, EADDRINUSE);
        EXPECT_EQ(result.where, where);
        close(squatter);
    }
    {
        // A listener whose queue is full, never accepting: it is still found.
        const int holder = Take(where, 0);
        const int first = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, where.data() + 1, where.size() - 1);
        connect(first, reinterpret_cast<sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + where.size());
        EXPECT_EQ(AtOnce([&] { return mutexes.Create(kName).status; }), CreateStatus::AlreadyExists);
        close(first);
        close(holder);
    }
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::Created);
    // A name longer than an address holds.
    CreateResult tooLong = mutexes.Create("Global\\" + std::string(120, 'x'));
    EXPECT_EQ(tooLong.status, CreateStatus::Failed);
    EXPECT_EQ(tooLong.error, ENAMETOOLONG);
}

// A socket bound to the address as a creator binds it, its receiving side shut
// first, but not listening yet: a creator caught between its bind and its
// listen.
int TakeAsACreator(const std::string& where)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, where.data() + 1, where.size() - 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(shutdown(fd, SHUT_RD), 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + where.size()), 0)
        << std::strerror(errno);
    return fd;
}

// A creator that finds another creator between its bind and its listen waits
// for it, however long it is kept from listening, and then answers by what it
// finds: the holder, or the free address when the other one ended instead.
TEST(NamedMutex, ACreatorThatHasNotListenedYetIsWaitedFor)
{
    const struct {
        const char* then;
        bool listens;
        CreateStatus expected;
    } cases[] = {
        {"it listens", true, CreateStatus::AlreadyExists},
        {"it ends", false, CreateStatus::Created},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.then);
        SocketMutexProvider mutexes(OwnScope());
        const int other = TakeAsACreator(mutexes.Address(kName));
        auto pending = std::async(std::launch::async, [&] { return mutexes.Create(kName); });
        // The other creator is kept from listening for far longer than a
        // creator that gave up on it would take to say so; the waiting one
        // cannot answer before the other listens or ends.
        EXPECT_EQ(pending.wait_for(std::chrono::seconds(1)), std::future_status::timeout);
        if (c.listens) {
            EXPECT_EQ(listen(other, 0), 0);
        } else {
            close(other);
        }
        const CreateResult result = pending.get();
        EXPECT_EQ(result.status, c.expected) << "error " << result.error;
        if (c.listens) close(other);
    }
}

// A socket that only looks like a creator's and never listens does not keep a
// creator waiting for ever: it is no mutex, told as such.
TEST(NamedMutex, ASocketThatNeverListensEndsTheWaitWithinABound)
{
    SocketMutexProvider mutexes(OwnScope());
    const int squatter = TakeAsACreator(mutexes.Address(kName));
    const CreateResult result = mutexes.Create(kName);
    EXPECT_EQ(result.status, CreateStatus::Failed);
    EXPECT_EQ(result.error, EADDRINUSE);
    close(squatter);
}

// Rounds of creators in processes of their own, let go at once: in each round
// one holds the mutex and every other one is told that it exists; none fails,
// however the scheduler interleaves their binds and listens.
TEST(NamedMutex, CreatorsStartedTogetherGetOneHolderAndNoFailure)
{
    const int rounds = 30, creators = 8;
    std::map<char, int> outcomes;
    for (int round = 0; round < rounds; ++round) {
        const std::string scope = OwnScope();
        int go[2], told[2], release[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(told), 0);
        ASSERT_EQ(pipe(release), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < creators; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                close(go[1]);
                close(release[1]);
                char c;
                if (read(go[0], &c, 1) != 0) _exit(1);  // closed: go
                const CreateResult result = SocketMutexProvider(scope).Create(kName);
                const char outcome = result.status == CreateStatus::Created         ? 'C'
                                     : result.status == CreateStatus::AlreadyExists ? 'E'
                                                                                    : 'F';
                if (write(told[1], &outcome, 1) != 1) _exit(1);
                while (read(release[0], &c, 1) > 0) {  // held until the round ends
                }
                _exit(0);
            }
            ASSERT_GT(pid, 0);
            children.push_back(pid);
        }
        close(go[0]);
        close(told[1]);
        close(release[0]);
        close(go[1]);
        std::map<char, int> round_outcomes;
        char outcome;
        for (int i = 0; i < creators && read(told[0], &outcome, 1) == 1; ++i) ++round_outcomes[outcome];
        close(release[1]);
        close(told[0]);
        for (pid_t pid : children) waitpid(pid, nullptr, 0);
        EXPECT_EQ(round_outcomes['C'], 1) << "round " << round;
        EXPECT_EQ(round_outcomes['E'], creators - 1) << "round " << round;
        for (const auto& [what, times] : round_outcomes) outcomes[what] += times;
    }
    EXPECT_EQ(outcomes['F'], 0);
}

TEST(NamedMutex, NoDescriptorLeftIsAFailureWithItsReason)
{
    const std::string scope = OwnScope();
    pid_t pid = fork();
    if (pid == 0) {
        // Made and used once before: a sanitizer's checks of the object's type
        // may need a descriptor the first time.
        SocketMutexProvider mutexes(scope);
        mutexes.Address(kName);
        rlimit none{0, 0};
        CreateResult result;
        if (setrlimit(RLIMIT_NOFILE, &none) == 0) result = mutexes.Create(kName);
        _exit(result.status == CreateStatus::Failed && result.error == EMFILE ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no descriptor left did not fail with EMFILE";
}

}  // namespace
