#pragma once
// Real temporary directories and small file helpers for the tests of the
// platform stand-ins and of the tool.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Registry.h"

namespace TestSupport {

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "plext-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A child's answer to the test, through a pipe: the child writes it whole and
// ends, with status 1 when it could not...
[[noreturn]] inline void ExitWithAnswer(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(1);
        done += static_cast<std::size_t>(n);
    }
    _exit(0);
}

// ... and the test reads it to the pipe's end, and closes its end.
inline std::string ReadAnswer(int fd)
{
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(fd);
    return text;
}

// Every file under root with its content, to show that nothing was written.
inline std::map<std::string, std::string> Snapshot(const std::string& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        files[entry.path().string()] = entry.is_regular_file() ? ReadFile(entry.path().string()) : "<dir>";
    return files;
}

inline std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

inline std::vector<unsigned char> Dword(std::uint32_t value)
{
    return {static_cast<unsigned char>(value),
            static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value >> 16),
            static_cast<unsigned char>(value >> 24)};
}

// Sets a value in either hive through a registry that may write the machine
// hive, creating the key.
inline void Seed(const std::string& root, Platform::Registry::Hive hive, const std::string& path,
                 const std::string& name, std::uint32_t type, const std::vector<unsigned char>& data)
{
    using namespace Platform::Registry;
    Registry admin(HiveDirectories::Under(root), Registry::MachineHive::Writable);
    Key hiveRoot, key;
    if (admin.OpenKey(hive, "", Access::ReadWrite, hiveRoot) != Status::Success ||
        admin.CreateKey(hiveRoot, path, key) != Status::Success ||
        admin.SetValue(key, name, type, data) != Status::Success)
        std::abort();
}

}  // namespace TestSupport
