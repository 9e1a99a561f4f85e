//===- Paths.h - One file is one name, however its path is spelled ------===//
#pragma once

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

private:
    std::string root_;
    std::unordered_map<std::string, std::string> named_;
};
