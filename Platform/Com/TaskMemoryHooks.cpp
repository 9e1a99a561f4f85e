// The task allocator of test executables: the same blocks as the library's own,
// counted, with a countdown that makes a chosen allocation fail.
//
// An executable that calls Platform::TaskMemory links this file in, and its
// definitions of the allocator then stand for the library's in the whole process:
// every caller, BSTRs made inside PlatformCom included, reaches the allocator by
// its exported name. PlatformCom itself, as installed and as every other program
// links it, carries neither the counter nor the countdown.
#include "ComTypes.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<long> g_liveBlocks{0};
std::atomic<long> g_failCountdown{0};

// True when the countdown says this allocation is to fail.
bool AllocationFails()
{
    long n = g_failCountdown.load(std::memory_order_relaxed);
    while (n > 0) {
        if (g_failCountdown.compare_exchange_weak(n, n - 1, std::memory_order_relaxed)) return n == 1;
    }
    return false;
}
}  // namespace

void* CoTaskMemAlloc(std::size_t bytes)
{
    if (AllocationFails()) return nullptr;
    void* p = std::malloc(bytes ? bytes : 1);
    if (p) ++g_liveBlocks;
    return p;
}

void* CoTaskMemRealloc(void* block, std::size_t bytes)
{
    if (!block) return CoTaskMemAlloc(bytes);
    if (AllocationFails()) return nullptr;
    return std::realloc(block, bytes ? bytes : 1);
}

void CoTaskMemFree(void* block)
{
    if (!block) return;
    --g_liveBlocks;
    std::free(block);
}

namespace Platform::TaskMemory {
long LiveBlocks() { return g_liveBlocks.load(); }
void FailAllocation(long nth) { g_failCountdown.store(nth < 0 ? 0 : nth); }
}  // namespace Platform::TaskMemory
