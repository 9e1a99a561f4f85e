//===- Paths.cpp - One file is one name, however its path is spelled --------===//

#include "Paths.h"

#include <filesystem>
#include <system_error>

Paths::Paths(const std::string& root) : root_(std::filesystem::weakly_canonical(root).string() + '/') {}

const std::string& Paths::Named(const std::string& path)
{
    auto [known, added] = named_.try_emplace(path);
    if (added) {
        std::error_code failed;
        std::string canonical = std::filesystem::weakly_canonical(path, failed).string();
        if (failed) {
            canonical = std::filesystem::path(path).lexically_normal().string();
        }
        if (canonical.starts_with(root_)) {
            canonical.erase(0, root_.size());
        }
        known->second = std::move(canonical);
    }
    return known->second;
}
