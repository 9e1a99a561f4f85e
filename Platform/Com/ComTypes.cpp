#include "ComTypes.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<long> g_liveBlocks{0};
std::atomic<long> g_failCountdown{0};

// True when the test hook says this allocation is to fail.
bool AllocationFails()
{
    long n = g_failCountdown.load(std::memory_order_relaxed);
    while (n > 0) {
        if (g_failCountdown.compare_exchange_weak(n, n - 1, std::memory_order_relaxed))
            return n == 1;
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

BSTR SysAllocStringLen(const OLECHAR* text, unsigned length)
{
    if (length > 0x7FFFFFF0u / sizeof(OLECHAR)) return nullptr;  // the byte length must fit its prefix
    auto* raw = static_cast<unsigned char*>(CoTaskMemAlloc(sizeof(std::uint32_t) + (std::size_t{length} + 1) * sizeof(OLECHAR)));
    if (!raw) return nullptr;
    std::uint32_t bytes = length * static_cast<std::uint32_t>(sizeof(OLECHAR));
    std::memcpy(raw, &bytes, sizeof bytes);
    BSTR s = reinterpret_cast<BSTR>(raw + sizeof(std::uint32_t));
    if (text)
        std::memcpy(s, text, std::size_t{length} * sizeof(OLECHAR));
    else
        std::memset(s, 0, std::size_t{length} * sizeof(OLECHAR));
    s[length] = 0;
    return s;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text) return nullptr;
    unsigned n = 0;
    while (text[n]) ++n;
    return SysAllocStringLen(text, n);
}

void SysFreeString(BSTR text)
{
    if (text) CoTaskMemFree(reinterpret_cast<unsigned char*>(text) - sizeof(std::uint32_t));
}

unsigned SysStringLen(BSTR text)
{
    if (!text) return 0;
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - sizeof bytes, sizeof bytes);
    return bytes / sizeof(OLECHAR);
}

void VariantInit(VARIANT* value)
{
    std::memset(value, 0, sizeof *value);
}

HRESULT VariantClear(VARIANT* value)
{
    if (value->vt == VT_BSTR) SysFreeString(value->bstrVal);
    VariantInit(value);
    return S_OK;
}

namespace Platform::TaskMemory {
long LiveBlocks() { return g_liveBlocks.load(); }
void FailAllocation(long nth) { g_failCountdown.store(nth < 0 ? 0 : nth); }
}  // namespace Platform::TaskMemory
