/*
 * Resolves the /proc/self/exe link, doubling the buffer until the path fits.
 */
#include "Module.h"

#include <unistd.h>

#include <vector>

namespace Platform::Module {

std::string GetModuleFileName()
{
    std::vector<char> buffer(256);
    while (true) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink truncates silently and adds no NUL: 256 bytes in 256 may be cut, so 512 is
        // tried.
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace Platform::Module
