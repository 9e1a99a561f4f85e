//===- Paths.h - One file is one name, however its path is spelled ------===//
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

// Paths as one file is one place: canonical, relative to the root where
// under it.
class Paths {
public:
    explicit Paths(const std::string& root);

    const std::string& Named(const std::string& path);
    // The root, ending in '/'.
    const std::string& Root() const { return root_; }

    // Whether two files, as named, hold the same bytes (one header copied to
    // two folders): a line of one is that line of the other.
    bool SameText(const std::string& a, const std::string& b);

private:
    const std::string* Text(const std::string& named);

    std::string root_;
    std::unordered_map<std::string, std::string> named_;
    std::unordered_map<std::string, std::optional<std::string>> texts_;
};
