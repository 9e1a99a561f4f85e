// Gives one test a fresh temporary home: HOME points at it, XDG_DESKTOP_DIR and
// XDG_CONFIG_HOME are unset. Everything is put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class DesktopEnvironment {
public:
    DesktopEnvironment()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tsl-home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_home = pattern;
        Set("HOME", m_home.string());
        Unset("XDG_DESKTOP_DIR");
        Unset("XDG_CONFIG_HOME");
    }
    ~DesktopEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }
    DesktopEnvironment(const DesktopEnvironment&) = delete;
    DesktopEnvironment& operator=(const DesktopEnvironment&) = delete;

    const std::filesystem::path& Home() const { return m_home; }

    // Creates a directory below the home and returns its full path.
    std::filesystem::path MakeDir(const std::string& relative) const
    {
        std::filesystem::path dir = m_home / relative;
        std::filesystem::create_directories(dir);
        return dir;
    }

    // Writes a file below the home (its folders created) and returns its path.
    std::filesystem::path WriteFile(const std::string& relative, const std::string& content) const
    {
        std::filesystem::path file = m_home / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        return file;
    }

    void Set(const std::string& name, const std::string& value)
    {
        Save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name)
    {
        Save(name);
        ::unsetenv(name.c_str());
    }

private:
    void Save(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::filesystem::path m_home;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
