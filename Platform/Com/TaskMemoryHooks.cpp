// The task allocator of test executables: the same blocks as the library's own,
// counted, with a countdown that makes a chosen allocation fail.
//
// An executable that calls Platform::TaskMemory links this file in, and its
// definitions of the allocator then stand for the library's in the whole process:
// every caller, BSTRs made inside PlatformCom included, reaches the allocator by
// its exported name. PlatformCom itself, as installed and as every other program
// links it, carries neither the counter nor the countdown.
#include "ComTypes.h"

#include <cstdlib>

#include "AllocationCountdown.h"

namespace {
Platform::AllocationCountdown g_blocks;
}  // namespace

void* CoTaskMemAlloc(std::size_t bytes)
{
    if (g_blocks.Fails()) return nullptr;
    void* p = std::malloc(bytes ? bytes : 1);
    if (p) g_blocks.Allocated();
    return p;
}

void* CoTaskMemRealloc(void* block, std::size_t bytes)
{
    if (!block) return CoTaskMemAlloc(bytes);
    if (g_blocks.Fails()) return nullptr;
    return std::realloc(block, bytes ? bytes : 1);
}

void CoTaskMemFree(void* block)
{
    if (!block) return;
    g_blocks.Freed();
    std::free(block);
}

namespace Platform::TaskMemory {
long LiveBlocks() { return g_blocks.LiveBlocks(); }
void FailAllocation(long nth) { g_blocks.FailAllocation(nth); }
}  // namespace Platform::TaskMemory
