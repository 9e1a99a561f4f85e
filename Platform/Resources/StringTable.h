// String tables of modules. Strings are UTF-16 and are kept in blocks of 16:
// string `id` lives in block id / 16 + 1, at position id % 16. A block exists
// once any of its strings has been registered; a string never registered reads
// as empty. A program (or a test) registers its strings at start-up.
#pragma once

#include <cstddef>
#include <string_view>

namespace Platform::Resources {

struct Module;
using ModuleHandle = Module*;
struct StringBlock;
using BlockHandle = const StringBlock*;

// The main program's module. Always the same handle.
ModuleHandle MainModule();
// A new module with an empty string table; it lives until the process ends.
ModuleHandle CreateModule();

// Registers (or replaces) string `id` of `module`.
void AddString(ModuleHandle module, unsigned id, std::u16string_view text);

// The string block `blockId` of `module`, or null when it has none.
BlockHandle FindStringBlock(ModuleHandle module, unsigned blockId);
// The block's size in bytes: each of its 16 strings is stored as a UTF-16
// length unit followed by its units. 0 for a null block.
std::size_t BlockSize(ModuleHandle module, BlockHandle block);
// Copies string `id` of `module` into `buffer`, at most `bufferUnits` - 1 units
// and a NUL. Returns the number of units copied, 0 when the string is missing
// or empty, or when the buffer has no room.
int LoadString(ModuleHandle module, unsigned id, char16_t* buffer, int bufferUnits);

}  // namespace Platform::Resources
