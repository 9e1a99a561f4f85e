#pragma once
// Real temporary directories and small file helpers for the tests of the
// platform stand-ins and of the tool.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Registry.h"

namespace TravaneToolTest {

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

}  // namespace TravaneToolTest
