/*
 * Keeps the string tables in process memory, as a map of 16-string blocks for each module. A
 * handle is a plain pointer to a module or a block, and stays valid because nothing here erases
 * either one. The functions that read or change a table take one shared lock and treat a null
 * handle as nothing to do.
 */
#include "StringTable.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform::Resources {

struct StringBlock {
    std::array<std::u16string, 16> strings;
};

struct Module {
    std::map<unsigned, StringBlock> blocks;  // by block id; nodes never move
};

namespace {

// Must equal the array size in StringBlock, since id % kStringsPerBlock indexes that array
// unchecked.
constexpr unsigned kStringsPerBlock = 16;

// Modules and their tables; loads may come from any thread.
std::mutex& TableLock()
{
    static std::mutex lock;
    return lock;
}

// The vector holds pointers, so growing it leaves the handles already given out valid.
std::vector<std::unique_ptr<Module>>& Modules()
{
    static std::vector<std::unique_ptr<Module>> modules;
    return modules;
}

}  // namespace

ModuleHandle MainModule()
{
    static Module* const main = CreateModule();
    return main;
}

ModuleHandle CreateModule()
{
    std::lock_guard guard(TableLock());
    Modules().push_back(std::make_unique<Module>());
    return Modules().back().get();
}

void AddString(ModuleHandle module, unsigned id, std::u16string_view text)
{
    if (module == nullptr) return;
    std::lock_guard guard(TableLock());
    // Id 35 goes to block 35 / 16 + 1 = 3, position 3; operator[] creates the block on first use.
    module->blocks[id / kStringsPerBlock + 1].strings[id % kStringsPerBlock] = text;
}

BlockHandle FindStringBlock(ModuleHandle module, unsigned blockId)
{
    if (module == nullptr) return nullptr;
    std::lock_guard guard(TableLock());
    auto found = module->blocks.find(blockId);
    return found == module->blocks.end() ? nullptr : &found->second;
}

std::size_t BlockSize(ModuleHandle module, BlockHandle block)
{
    if (module == nullptr || block == nullptr) return 0;
    std::lock_guard guard(TableLock());
    std::size_t units = 0;
    // Empty strings still cost their length unit: a block holding one 2-unit string is 16 + 2 = 18
    // units, 36 bytes.
    for (const std::u16string& text : block->strings) units += 1 + text.size();
    return units * sizeof(char16_t);
}

int LoadString(ModuleHandle module, unsigned id, char16_t* buffer, int bufferUnits)
{
    if (module == nullptr || buffer == nullptr || bufferUnits <= 0) return 0;
    std::lock_guard guard(TableLock());
    std::size_t copied = 0;
    auto found = module->blocks.find(id / kStringsPerBlock + 1);
    if (found != module->blocks.end()) {
        const std::u16string& text = found->second.strings[id % kStringsPerBlock];
        // One unit is kept for the NUL: an 8-unit string in a 5-unit buffer gives 4 units, with
        // the NUL at index 4.
        copied = std::min(text.size(), static_cast<std::size_t>(bufferUnits - 1));
        std::copy_n(text.begin(), copied, buffer);
    }
    buffer[copied] = u'\0';
    return static_cast<int>(copied);
}

}  // namespace Platform::Resources
