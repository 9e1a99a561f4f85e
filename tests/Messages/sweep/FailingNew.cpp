/*
 * Replaces the global operator new and delete so that allocations are counted and a chosen one can
 * fail. The new forms go through Allocate, the throwing ones by way of AllocateOrThrow, and the
 * delete forms end in Free. One shared countdown, g_blocks, decides on failures and holds the live
 * count.
 */
#include "FailingNew.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#include "AllocationCountdown.h"

namespace {
Platform::AllocationCountdown g_blocks;

// A block, or null when the countdown fails it or memory is out.
void* Allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    // Asked before any memory is taken, so a failed request leaves nothing to release and nothing
    // counted.
    if (g_blocks.Fails()) return nullptr;
    // malloc(0) may return null, which would look like exhausted memory.
    if (size == 0) size = 1;
    void* p = nullptr;
    // The default alignment of 0 also lands here. Above the limit the size is rounded up: 100
    // bytes aligned to 64 become 128.
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else {
        // aligned_alloc wants a size that is a multiple of the alignment.
        p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    if (p) g_blocks.Allocated();
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void* p = Allocate(size, alignment)) return p;
    // A throwing operator new must not return null.
    throw std::bad_alloc();
}

void Free(void* p) noexcept
{
    // Deleting null is legal and was never counted, so it must not lower the count.
    if (!p) return;
    g_blocks.Freed();
    // free takes blocks from both malloc and aligned_alloc, so the delete forms can ignore size
    // and alignment.
    std::free(p);
}
}  // namespace

namespace FailingNew {
long LiveBlocks() { return g_blocks.LiveBlocks(); }
void FailAllocation(long nth) { g_blocks.FailAllocation(nth); }
}  // namespace FailingNew

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, std::size_t(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return Allocate(size, std::size_t(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return Allocate(size, std::size_t(a));
}

void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
// The nothrow delete forms run when a constructor throws after a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
