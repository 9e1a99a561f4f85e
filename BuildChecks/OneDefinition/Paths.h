// One file is one name, however a path to it is spelled.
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

// A string of an object's own data as every object holds it: a file's name
// in one spelling however its path was written (the sanitizers' records and
// __FILE__ name a file as the source included it), and a type of no name
// without the number that the compiler gives it in each unit (as the
// sanitizers' records name a lambda's type).
std::string OneSpelling(std::string text);
