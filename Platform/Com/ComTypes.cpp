/*
 * Provides the task allocator on the C heap, and BSTR strings and VARIANT values whose text is
 * freed through it. A string from SysAllocStringLen ends in SysFreeString, called directly or by
 * VariantClear.
 */
#include "ComTypes.h"

#include <cstdlib>
#include <cstring>

// The task allocator: the C heap, nothing more. Test executables put a counting
// one with a failure countdown in its place (TaskMemoryHooks.cpp).
void* CoTaskMemAlloc(std::size_t bytes) { return std::malloc(bytes ? bytes : 1); }
// Size 0 becomes 1 because realloc may free the block and return null for 0, which looks like a
// failure.
void* CoTaskMemRealloc(void* block, std::size_t bytes) { return std::realloc(block, bytes ? bytes : 1); }
void CoTaskMemFree(void* block) { std::free(block); }

namespace {
using Platform::Bstr::kPrefix;

// A BSTR points kPrefix bytes into its block, while freeing needs the block's start.
unsigned char* Block(BSTR text) { return reinterpret_cast<unsigned char*>(text) - kPrefix; }
}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, unsigned length)
{
    BSTR s = Platform::Bstr::Allocate(length);
    if (!s) return nullptr;
    if (text) std::memcpy(s, text, std::size_t{length} * sizeof(OLECHAR));
    else std::memset(s, 0, std::size_t{length} * sizeof(OLECHAR));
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

unsigned SysStringLen(BSTR text) { return static_cast<unsigned>(Platform::Bstr::Length(text)); }

void VariantInit(VARIANT* value) { std::memset(value, 0, sizeof *value); }

HRESULT VariantClear(VARIANT* value)
{
    if (value->vt == VT_BSTR) SysFreeString(value->bstrVal);
    // Zeroing leaves vt as VT_EMPTY, so a second clear frees nothing.
    VariantInit(value);
    return S_OK;
}
