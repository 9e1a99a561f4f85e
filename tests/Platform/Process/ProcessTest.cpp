// Starting programs: exact arguments, the working directory, and a program
// that cannot start.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "Process.h"
#include "TestSupport.h"

using namespace TestSupport;

namespace {

TEST(Process, StartsWithExactArgumentsInTheWorkingDirectory)
{
    TempDir dir;
    Platform::Process::StartInfo info;
    info.program = "/bin/sh";
    // The arguments reach the program as they are: no shell reads them.
    info.arguments = {"-c", "printf '%s|' \"$0\" \"$PWD\" > out.txt", "a b;$(x)"};
    info.workingDirectory = dir.Path();
    Platform::Process::Process process;
    ASSERT_EQ(Platform::Process::Start(info, process), 0);
    int status = process.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(ReadFile(dir / "out.txt"), "a b;$(x)|" + dir.Path() + "|");
}

// The program holds the one descriptor it is given, as 3, and none of the
// caller's others, close-on-exec or not.
TEST(Process, HoldsOnlyTheDescriptorItIsGiven)
{
    TempDir dir;
    // Ours are not close-on-exec, one of them at the number the program
    // gets the given one as, if it is free.
    const int low = open("/dev/null", O_RDONLY);
    const int given = open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int other = dup(low);
    ASSERT_GE(low, 0);
    ASSERT_GT(given, 3);
    ASSERT_GT(other, 3);
    Platform::Process::StartInfo info;
    info.program = "/bin/sh";
    info.arguments = {"-c",
                      "readlink /proc/$$/fd/3 > \"$0/3.txt\"; for fd in $1 $2; do [ -e /proc/$$/fd/$fd ] && echo "
                      "$fd; done > \"$0/others.txt\"",
                      dir.Path(),
                      std::to_string(other),
                      std::to_string(given)};
    info.heldDescriptor = given;
    Platform::Process::Process process;
    ASSERT_EQ(Platform::Process::Start(info, process), 0);
    process.Wait();
    EXPECT_EQ(ReadFile(dir / "3.txt"), dir.Path() + "\n");
    EXPECT_EQ(ReadFile(dir / "others.txt"), "");
    EXPECT_NE(fcntl(given, F_GETFD), -1);  // ours stays open
    close(given);
    close(other);
    close(low);
}

TEST(Process, MissingProgramFailsToStart)
{
    Platform::Process::Process process;
    EXPECT_EQ(Platform::Process::Start({"/nonexistent/quillon", {}, ""}, process), ENOENT);
    EXPECT_FALSE(process.Running());
    EXPECT_EQ(Platform::Process::Start({"/bin/true", {}, "/nonexistent"}, process), ENOENT);
}

}  // namespace
