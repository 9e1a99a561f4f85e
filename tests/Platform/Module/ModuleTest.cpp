// The program's own file.
#include <gtest/gtest.h>

#include <string>

#include "Module.h"

namespace {

TEST(Module, TheProgramsOwnFile)
{
    std::string file = Platform::Module::GetModuleFileName();
    // A fatal check, because front() on an empty string in the next check would be undefined
    // behaviour.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.front(), '/');
    EXPECT_NE(file.find("PlatformModuleTest"), std::string::npos);
}

}  // namespace
