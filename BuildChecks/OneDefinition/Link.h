//===- Link.h - What a link command gives the linker ----------------------===//
#pragma once

#include <string>
#include <vector>

// The files that a link command gives the linker, in its arguments and in
// the response files (@file) that those name: whatever is not an option or
// the output.
std::vector<std::string> LinkInputs(const std::vector<std::string>& arguments);

// An ELF object or an archive, by its first bytes.
bool Linkable(const std::string& path);

// A shared library, which the link names as a dependency: none of its objects.
bool Shared(const std::string& path);
