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

namespace {
constexpr std::size_t kPrefix = sizeof(std::uint32_t);

unsigned char* Block(BSTR text) { return reinterpret_cast<unsigned char*>(text) - kPrefix; }
std::size_t BlockBytes(std::size_t room) { return kPrefix + (room + 1) * sizeof(OLECHAR); }
}  // namespace

namespace Platform::Bstr {

BSTR Allocate(std::size_t room)
{
    if (room > kMaxLength) return nullptr;
    auto* raw = static_cast<unsigned char*>(CoTaskMemAlloc(BlockBytes(room)));
    return raw ? reinterpret_cast<BSTR>(raw + kPrefix) : nullptr;
}

BSTR Grow(BSTR text, std::size_t room)
{
    if (room > kMaxLength) return nullptr;
    auto* raw = static_cast<unsigned char*>(CoTaskMemRealloc(Block(text), BlockBytes(room)));
    return raw ? reinterpret_cast<BSTR>(raw + kPrefix) : nullptr;
}

void SetLength(BSTR text, std::size_t length)
{
    const auto bytes = static_cast<std::uint32_t>(length * sizeof(OLECHAR));
    std::memcpy(Block(text), &bytes, sizeof bytes);
    text[length] = 0;
}

}  // namespace Platform::Bstr

BSTR SysAllocStringLen(const OLECHAR* text, unsigned length)
{
    BSTR s = Platform::Bstr::Allocate(length);
    if (!s) return nullptr;
    if (text)
        std::memcpy(s, text, std::size_t{length} * sizeof(OLECHAR));
    else
        std::memset(s, 0, std::size_t{length} * sizeof(OLECHAR));
    Platform::Bstr::SetLength(s, length);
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
    if (text) CoTaskMemFree(Block(text));
}

unsigned SysStringLen(BSTR text)
{
    if (!text) return 0;
    std::uint32_t bytes;
    std::memcpy(&bytes, Block(text), sizeof bytes);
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
