// What a link command gives the linker to link.
#pragma once

#include <string>
#include <vector>

// The files that a link command gives the linker, in its arguments and in
// the response files (@file) that those name: whatever is not an option or
// the output.
std::vector<std::string> LinkInputs(const std::vector<std::string>& arguments);

// An ELF object or an archive, by its first bytes.
bool Linkable(const std::string& path);
