//===- Link.h - What a link command gives the linker ----------------------===//
#pragma once

#include <string>
#include <vector>

// The files that a link command (the compiler driver and its arguments, the
// driver's name left out) gives the linker, as the driver and then the
// linker read it: the driver's inputs and the words that it passes to the
// linker (-Wl,a,b and -Xlinker a) that are not an option or an option's
// argument, in the arguments and in the response files (@file) that they
// name.
std::vector<std::string> LinkInputs(const std::vector<std::string>& arguments);

// An ELF object or an archive, by its first bytes.
bool Linkable(const std::string& path);

// A shared library, which the link names as a dependency: none of its objects.
bool Shared(const std::string& path);
