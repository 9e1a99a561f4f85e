#include "Paths.h"

#include <filesystem>
#include <string_view>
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

std::string OneSpelling(std::string text)
{
    if (text.find("//") != std::string::npos || text.find("/./") != std::string::npos ||
        text.find("/../") != std::string::npos || text.starts_with("./")) {
        text = std::filesystem::path(text).lexically_normal().string();
    }
    static constexpr std::string_view kUnnamed = "._anon_";
    for (std::size_t at = text.find(kUnnamed); at != std::string::npos; at = text.find(kUnnamed, at + 1)) {
        const std::size_t digits = at + kUnnamed.size();
        text.erase(digits, text.find_first_not_of("0123456789", digits) - digits);
    }
    return text;
}
