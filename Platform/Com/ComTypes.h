// Stand-ins for the COM basics the message library uses: HRESULT and its codes,
// GUID, the COM task allocator, BSTR (UTF-16 with a byte-length prefix) and
// VARIANT with the value types in use. `long` keeps its native width (64 bits
// here); a VT_I4 or VT_UI4 value holds a whole `long` or `unsigned long`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

typedef std::int32_t HRESULT;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);

constexpr bool SUCCEEDED(long hr) { return hr >= 0; }
constexpr bool FAILED(long hr) { return hr < 0; }

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
    friend constexpr bool operator==(const GUID& a, const GUID& b)
    {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i]) return false;
        return true;
    }
};

namespace Platform {
// GUID from its registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time;
// a malformed text does not compile.
consteval GUID MakeGuid(const char (&text)[39])
{
    auto hex = [&](int pos, int digits) {
        std::uint64_t v = 0;
        for (int i = 0; i < digits; ++i) {
            char c = text[pos + i];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                             : throw "not a hexadecimal digit";
            v = v * 16 + static_cast<std::uint64_t>(d);
        }
        return v;
    };
    if (text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-' || text[37] != '}')
        throw "not a GUID";
    GUID g{static_cast<std::uint32_t>(hex(1, 8)),
           static_cast<std::uint16_t>(hex(10, 4)),
           static_cast<std::uint16_t>(hex(15, 4)),
           {}};
    g.Data4[0] = static_cast<std::uint8_t>(hex(20, 2));
    g.Data4[1] = static_cast<std::uint8_t>(hex(22, 2));
    for (int i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<std::uint8_t>(hex(25 + 2 * i, 2));
    return g;
}
}  // namespace Platform

// COM task allocator.
void* CoTaskMemAlloc(std::size_t bytes);
void* CoTaskMemRealloc(void* block, std::size_t bytes);
void CoTaskMemFree(void* block);

// BSTR: UTF-16 text in task memory, a 32-bit byte length before it and a NUL after it.
typedef char16_t OLECHAR;
typedef OLECHAR* BSTR;
BSTR SysAllocString(const OLECHAR* text);                      // null text gives null
BSTR SysAllocStringLen(const OLECHAR* text, unsigned length);  // null text gives that many NULs
void SysFreeString(BSTR text);
unsigned SysStringLen(BSTR text);  // in UTF-16 units; 0 for null

namespace Platform::Bstr {
// The most UTF-16 units a BSTR holds: its byte length fits the 32-bit prefix.
inline constexpr std::size_t kMaxLength = 0x7FFFFFF0u / sizeof(OLECHAR);
// A BSTR written in place, in one pass: Allocate gives room for `room` units, its
// text not yet written (not zero-filled); Grow changes the room and keeps the text
// written so far; SetLength ends the text after `length` units (at most the room)
// and makes it a BSTR as SysAllocStringLen gives. Both give null when memory cannot
// be had or the room is beyond kMaxLength; a failed Grow leaves the BSTR as it was,
// for the caller to free with SysFreeString. Length reads what SysStringLen reads.
// Inline, so that a caller making many short BSTRs pays no call for the framing.
constexpr std::size_t kPrefix = sizeof(std::uint32_t);  // the byte length before the text
inline BSTR Allocate(std::size_t room)
{
    if (room > kMaxLength) return nullptr;
    auto* raw = static_cast<unsigned char*>(CoTaskMemAlloc(kPrefix + (room + 1) * sizeof(OLECHAR)));
    return raw ? reinterpret_cast<BSTR>(raw + kPrefix) : nullptr;
}
inline BSTR Grow(BSTR text, std::size_t room)
{
    if (room > kMaxLength) return nullptr;
    auto* raw = static_cast<unsigned char*>(
        CoTaskMemRealloc(reinterpret_cast<unsigned char*>(text) - kPrefix, kPrefix + (room + 1) * sizeof(OLECHAR)));
    return raw ? reinterpret_cast<BSTR>(raw + kPrefix) : nullptr;
}
inline void SetLength(BSTR text, std::size_t length)
{
    const auto bytes = static_cast<std::uint32_t>(length * sizeof(OLECHAR));
    std::memcpy(reinterpret_cast<unsigned char*>(text) - kPrefix, &bytes, sizeof bytes);
    text[length] = 0;
}
inline std::size_t Length(BSTR text)
{
    if (!text) return 0;
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - kPrefix, sizeof bytes);
    return bytes / sizeof(OLECHAR);
}
}  // namespace Platform::Bstr

typedef unsigned short VARTYPE;
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_UI4 = 19,
};
typedef short VARIANT_BOOL;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct VARIANT {
    VARTYPE vt;
    unsigned short wReserved1;
    unsigned short wReserved2;
    unsigned short wReserved3;
    union {
        long lVal;
        unsigned long ulVal;
        VARIANT_BOOL boolVal;
        float fltVal;
        double dblVal;
        BSTR bstrVal;
    };
};
static_assert(sizeof(VARIANT) == 16);

void VariantInit(VARIANT* value);
HRESULT VariantClear(VARIANT* value);  // frees a BSTR value; leaves VT_EMPTY

// Test hooks of the task allocator, for test executables only: they are defined by
// the PlatformComTestHooks library (TaskMemoryHooks.cpp), not by PlatformCom, and
// an executable that calls them runs the whole process on a counting allocator.
namespace Platform::TaskMemory {
// Blocks handed out by the task allocator and not yet freed (BSTRs included).
long LiveBlocks();
// Makes the nth allocation or reallocation from now fail (1 = the next one);
// 0 turns failing off. Tests use it to walk the out-of-memory paths.
void FailAllocation(long nth);
}  // namespace Platform::TaskMemory
