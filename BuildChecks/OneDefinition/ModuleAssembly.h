//===- ModuleAssembly.h - The assembly that a module of bitcode holds -----===//
//
// An object compiled for optimising at the link (-flto) is clang's
// intermediate code (bitcode), not ELF: the assembly that its source gives at
// file scope, which the plugin gives to write the source's record in a
// section of its own, is kept in the module as text until the link's code
// generation assembles it. This reads that text from the bitcode's stream
// (the format of LLVM's bitstream: blocks, abbreviations and records of
// variable-width fields) without the compiler's libraries.
//
//===----------------------------------------------------------------------===//
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The module's assembly (empty where it has none); none where the bytes are
// no bitcode, or cannot be read as far as the assembly.
std::optional<std::string> ModuleAssembly(std::string_view bitcode);
