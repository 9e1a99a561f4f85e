// Named mutexes across processes: held until the holder ends, not inherited by
// started programs, "exists" told apart from "another user".
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "ChildProcess.h"
#include "NamedMutex.h"
#include "TestSupport.h"

using namespace Platform::Mutex;
using TravaneToolTest::Child;
using TravaneToolTest::TempDir;

namespace {

const char* kName = "Global\\MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX";

TEST(NamedMutex, ASecondCreateFindsItUntilReleased)
{
    TempDir dir;
    FileMutexProvider mutexes(dir / "mutexes");
    CreateResult first = mutexes.Create(kName);
    ASSERT_EQ(first.status, CreateStatus::Created);
    ASSERT_NE(first.handle, nullptr);
    CreateResult second = mutexes.Create(kName);
    EXPECT_EQ(second.status, CreateStatus::AlreadyExists);
    EXPECT_EQ(second.handle, nullptr);
    // Another name is another mutex; "Global\" and local names do not meet.
    EXPECT_EQ(mutexes.Create("Global\\MERIPLAY_APPLICATION_GLOBAL_MUTEX").status, CreateStatus::Created);
    EXPECT_EQ(mutexes.Create("MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX").status, CreateStatus::Created);
    first.handle.reset();
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::Created);
}

TEST(NamedMutex, HeldByAnotherProcessUntilItDies)
{
    TempDir dir;
    Child holder({"hold", dir / "mutexes", kName});
    ASSERT_EQ(holder.ReadLine(), "Created");
    FileMutexProvider mutexes(dir / "mutexes");
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::AlreadyExists);
    holder.Kill();  // no clean-up of its own
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::Created);
}

TEST(NamedMutex, AnotherProcessFindsOursAndAStartedProgramDoesNotInheritIt)
{
    TempDir dir;
    FileMutexProvider mutexes(dir / "mutexes");
    CreateResult held = mutexes.Create(kName);
    ASSERT_EQ(held.status, CreateStatus::Created);
    {
        Child probe({"probe", dir / "mutexes", kName});
        EXPECT_EQ(probe.ReadLine(), "AlreadyExists");
    }
    Child started({"wait"});  // started while we hold the mutex
    ASSERT_EQ(started.ReadLine(), "ready");
    held.handle.reset();
    Child probe({"probe", dir / "mutexes", kName});
    EXPECT_EQ(probe.ReadLine(), "Created");
}

// Whether a process of user uid can run the helper and use directory.
bool CanRunAs(uid_t uid, const std::string& directory)
{
    pid_t pid = fork();
    if (pid == 0) {
        bool ok = setgid(uid) == 0 && setuid(uid) == 0 && access(MUTEX_HOLDER, X_OK) == 0 &&
                  access(directory.c_str(), W_OK | X_OK) == 0;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(NamedMutex, HeldByAnotherUserIsAccessDenied)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run a holder as another user";
    const uid_t nobody = 65534;
    TempDir dir;
    chmod(dir.Path().c_str(), 0755);
    FileMutexProvider mutexes(dir / "mutexes");
    mutexes.Create(kName);  // makes the shared directory and the file, then lets go
    if (!CanRunAs(nobody, dir / "mutexes")) GTEST_SKIP() << "user 65534 cannot run the helper here";
    Child other({"hold", dir / "mutexes", kName}, nobody);
    ASSERT_EQ(other.ReadLine(), "Created");
    CreateResult result = mutexes.Create(kName);
    EXPECT_EQ(result.status, CreateStatus::AccessDenied);
    EXPECT_EQ(result.handle, nullptr);
    other.Kill();
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::Created);
}

TEST(NamedMutex, AFileWeMayNotOpenIsAccessDenied)
{
    if (geteuid() == 0) GTEST_SKIP() << "root opens every file";
    TempDir dir;
    FileMutexProvider mutexes(dir.Path());
    TravaneToolTest::WriteFile(dir / "global-MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX", "");
    chmod((dir / "global-MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX").c_str(), 0);
    EXPECT_EQ(mutexes.Create(kName).status, CreateStatus::AccessDenied);
}

// A lock that cannot be made in a folder that we may not write is no other
// user's lock: it fails with the reason. Run as user 65534 when we are root,
// whom no permission stops.
TEST(NamedMutex, AFolderWeMayNotWriteIsAFailureWithItsReason)
{
    TempDir dir;
    chmod(dir.Path().c_str(), 0755);
    std::filesystem::create_directory(dir / "locked");
    chmod((dir / "locked").c_str(), 0755);
    auto attempt = [&] {
        CreateResult missingFile = FileMutexProvider(dir / "locked").Create(kName);
        CreateResult missingFolder = FileMutexProvider(dir / "locked/mutexes").Create(kName);
        return missingFile.status == CreateStatus::Failed && missingFile.error == EACCES &&
               missingFolder.status == CreateStatus::Failed && missingFolder.error == EACCES;
    };
    if (geteuid() != 0) {
        chmod((dir / "locked").c_str(), 0555);
        EXPECT_TRUE(attempt());
        return;
    }
    pid_t pid = fork();
    if (pid == 0) {
        bool ok = setgid(65534) == 0 && setuid(65534) == 0 && attempt();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the lock in a folder that cannot be written did not fail with EACCES";
}

TEST(NamedMutex, OtherFailuresAreFailures)
{
    TempDir dir;
    TravaneToolTest::WriteFile(dir / "not-a-directory", "");
    CreateResult result = FileMutexProvider(dir / "not-a-directory").Create(kName);
    EXPECT_EQ(result.status, CreateStatus::Failed);
    EXPECT_EQ(result.error, ENOTDIR);  // the real reason, not what an earlier call left
    // A directory in place of the lock file.
    std::filesystem::create_directory(dir / "global-D");
    result = FileMutexProvider(dir.Path()).Create("Global\\D");
    EXPECT_EQ(result.status, CreateStatus::Failed);
    EXPECT_EQ(result.error, EISDIR);
    // A link in place of the lock file is not followed.
    symlink((dir / "elsewhere").c_str(), (dir / "global-X").c_str());
    EXPECT_EQ(FileMutexProvider(dir.Path()).Create("Global\\X").status, CreateStatus::Failed);
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
}

TEST(NamedMutex, DirectoryComesFromTheEnvironment)
{
    setenv("PLEXT_MUTEX_DIR", "/run/test-mutexes", 1);
    EXPECT_EQ(FileMutexProvider::DefaultDirectory(), "/run/test-mutexes");
    unsetenv("PLEXT_MUTEX_DIR");
    EXPECT_EQ(FileMutexProvider::DefaultDirectory(), "/tmp/plext-mutexes");
}

}  // namespace
