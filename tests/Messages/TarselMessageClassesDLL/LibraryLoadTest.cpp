// The library loaded as the host program loads it: bound at once to the engine
// functions that this executable exports, reached by name, and gone again after
// its last dlclose, its message names destroyed.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LibraryLoad, LoadsBindsAndUnloads)
{
    void* library = dlopen(TSL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    // An exported static of a message class, built when the library was loaded.
    const auto* name = static_cast<const std::string*>(
        dlsym(library, "_ZN32CTarselMessageCommonShutdownSync16m_strMessageNameB5cxx11E"));
    ASSERT_NE(name, nullptr) << dlerror();
    EXPECT_EQ(*name, "CTarselMessageCommonShutdownSync");

    ASSERT_EQ(dlclose(library), 0) << dlerror();
    EXPECT_EQ(dlopen(TSL_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stays loaded after dlclose";
}

}  // namespace
