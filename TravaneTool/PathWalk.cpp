#include "PathWalk.h"

#include <cerrno>
#include <vector>

namespace TravaneTool::internal {

std::deque<std::string> PathNames(const std::string& path)
{
    std::deque<std::string> names;
    if (!path.empty() && path[0] == '/') names.push_back("/");
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t slash = path.find('/', from);
        if (slash == std::string::npos) slash = path.size();
        std::string name = path.substr(from, slash - from);
        if (!name.empty() && name != ".") names.push_back(std::move(name));
        from = slash + 1;
    }
    return names;
}

int ReadLinkAt(int fd, const struct stat& st, std::string& target)
{
    // Where the size is not known (0), room for the longest name.
    std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t length = readlinkat(fd, "", buffer.data(), buffer.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= buffer.size()) return ENAMETOOLONG;
    target.assign(buffer.data(), static_cast<std::size_t>(length));
    return 0;
}

}  // namespace TravaneTool::internal
