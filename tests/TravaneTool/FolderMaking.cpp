/*
 * Wraps the C library's mkdirat so that the hook, when set, runs after each success.
 */
#include "FolderMaking.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

std::function<void(int dirFd, const char* name)> TravaneToolTest::g_afterMkdirat;

extern "C" int mkdirat(int dirFd, const char* name, mode_t mode) noexcept
{
    using Real = int (*)(int, const char*, mode_t);
    // RTLD_NEXT skips this definition, which would otherwise call itself without end.
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "mkdirat"));
    const int made = real(dirFd, name, mode);
    if (made == 0 && TravaneToolTest::g_afterMkdirat) {
        // The hook's own calls may change errno.
        const int saved = errno;
        TravaneToolTest::g_afterMkdirat(dirFd, name);
        errno = saved;
    }
    return made;
}
