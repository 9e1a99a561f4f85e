// Starting programs: exact arguments, the working directory, and a program
// that cannot start.
#include <sys/wait.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "Process.h"
#include "TestSupport.h"

using namespace TravaneToolTest;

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

TEST(Process, MissingProgramFailsToStart)
{
    Platform::Process::Process process;
    EXPECT_EQ(Platform::Process::Start({"/nonexistent/quillon", {}, ""}, process), ENOENT);
    EXPECT_FALSE(process.Running());
    EXPECT_EQ(Platform::Process::Start({"/bin/true", {}, "/nonexistent"}, process), ENOENT);
}

}  // namespace
