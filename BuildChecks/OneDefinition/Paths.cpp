//===- Paths.cpp - One file is one name, however its path is spelled --------===//

#include "Paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

// Gives the different spellings of a path one name and compares files by their bytes, caching both
// answers, so later changes on disk go unseen. The root ends in '/' so that /a/src does not claim
// /a/srcs/x.h.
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

bool Paths::SameText(const std::string& a, const std::string& b)
{
    // The second call may rehash texts_, but an unordered_map's elements stay where they are, so
    // the first pointer remains valid.
    const std::string* first = Text(a);
    const std::string* second = Text(b);
    return first != nullptr && second != nullptr && *first == *second;
}

const std::string* Paths::Text(const std::string& named)
{
    // A file that cannot be opened keeps its empty optional: it is not tried again, and matches
    // nothing, not even itself.
    auto [known, added] = texts_.try_emplace(named);
    if (added) {
        std::ifstream file(named.starts_with('/') ? named : root_ + named, std::ios::binary);
        if (file) {
            known->second.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    return known->second ? &*known->second : nullptr;
}
