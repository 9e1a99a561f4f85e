// How the property bag stores and reads each value type, shared by CMessageInfo's
// members and the generic marshalling, which calls it directly so that a message's
// fields go into and out of its bag without a call through the library's exported
// entry points for each one. Internal to the library.
#pragma once

#include "MessageInfo.h"

#include "CodePage.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tarsel::Bag {

// How one field type is stored in a VARIANT. Put and Get return S_OK; Put
// E_OUTOFMEMORY when memory for a BSTR cannot be had, and the narrow-text codec
// kTextNotConverted (writing nothing) when its text cannot be converted.
template <class T> struct Codec;

template <> struct Codec<long> {
    static constexpr VARTYPE vt = VT_I4;
    static long Put(VARIANT& v, long x)
    {
        v.lVal = x;
        return S_OK;
    }
    static long Get(const VARIANT& v, long& x)
    {
        x = v.lVal;
        return S_OK;
    }
};
template <> struct Codec<unsigned long> {
    static constexpr VARTYPE vt = VT_UI4;
    static long Put(VARIANT& v, unsigned long x)
    {
        v.ulVal = x;
        return S_OK;
    }
    static long Get(const VARIANT& v, unsigned long& x)
    {
        x = v.ulVal;
        return S_OK;
    }
};
template <> struct Codec<bool> {
    static constexpr VARTYPE vt = VT_BOOL;
    static long Put(VARIANT& v, bool x)
    {
        v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    static long Get(const VARIANT& v, bool& x)
    {
        x = v.boolVal == VARIANT_TRUE;
        return S_OK;
    }
};
template <> struct Codec<float> {
    static constexpr VARTYPE vt = VT_R4;
    static long Put(VARIANT& v, float x)
    {
        v.fltVal = x;
        return S_OK;
    }
    static long Get(const VARIANT& v, float& x)
    {
        x = v.fltVal;
        return S_OK;
    }
};
template <> struct Codec<double> {
    static constexpr VARTYPE vt = VT_R8;
    static long Put(VARIANT& v, double x)
    {
        v.dblVal = x;
        return S_OK;
    }
    static long Get(const VARIANT& v, double& x)
    {
        x = v.dblVal;
        return S_OK;
    }
};

// The text of a BSTR up to its first NUL (null reads as empty).
inline std::u16string_view BstrText(BSTR b)
{
    if (!b) return {};
    std::u16string_view all(b, SysStringLen(b));
    return all.substr(0, all.find(u'\0'));
}

using Platform::CodePage::UpToNul;

// Wide text goes into its BSTR in one pass up to its first NUL: room for one unit a
// character (all that text of the basic plane needs), grown for the worst case of
// the rest only when a supplementary character needs a pair.
template <> struct Codec<std::wstring> {
    static constexpr VARTYPE vt = VT_BSTR;
    static long Put(VARIANT& v, const std::wstring& x)
    {
        namespace CodePage = Platform::CodePage;
        const std::wstring_view text(x);
        std::size_t room = std::min(text.size(), Platform::Bstr::kMaxLength);
        BSTR b = Platform::Bstr::Allocate(room);
        if (!b) return E_OUTOFMEMORY;
        CodePage::Utf16Progress done = CodePage::WideToUtf16(text, b, room);
        if (!done.Done(text)) {
            room = std::min(done.written + CodePage::kUtf16PerWide * (text.size() - done.read),
                            Platform::Bstr::kMaxLength);
            BSTR grown = Platform::Bstr::Grow(b, room);
            if (!grown) {
                SysFreeString(b);
                return E_OUTOFMEMORY;
            }
            b = grown;
            const CodePage::Utf16Progress rest =
                CodePage::WideToUtf16(text.substr(done.read), b + done.written, room - done.written);
            done.read += rest.read;
            done.written += rest.written;
            if (!done.Done(text)) {  // more than a BSTR holds
                SysFreeString(b);
                return E_OUTOFMEMORY;
            }
        }
        Platform::Bstr::SetLength(b, done.written);
        v.bstrVal = b;
        return S_OK;
    }
    // Read in one pass up to the first NUL into storage sized for the worst case.
    static long Get(const VARIANT& v, std::wstring& x)
    {
        const std::size_t units = Platform::Bstr::Length(v.bstrVal);  // 0 for null
        x.resize(units);
        x.resize(Platform::CodePage::Utf16ToWide(std::u16string_view(v.bstrVal, units), x.data()));
        return S_OK;
    }
};
// Narrow text in the thread's code page. A converter that cannot be opened is
// kTextNotConverted, never an empty or null text, also where memory ran out
// while the system loaded it and it says so otherwise than ENOMEM; running out
// of memory while converting, or while opening one where the system says ENOMEM,
// throws std::bad_alloc.
template <> struct Codec<std::string> {
    static constexpr VARTYPE vt = VT_BSTR;
    static long Put(VARIANT& v, const std::string& x)
    {
        std::u16string wide;
        if (Platform::CodePage::AnsiToUtf16(UpToNul(std::string_view(x)), wide) != 0) return kTextNotConverted;
        if (wide.size() > Platform::Bstr::kMaxLength) return E_OUTOFMEMORY;  // more than a BSTR holds
        v.bstrVal = SysAllocStringLen(wide.data(), static_cast<unsigned>(wide.size()));
        return v.bstrVal ? S_OK : E_OUTOFMEMORY;
    }
    static long Get(const VARIANT& v, std::string& x)
    {
        return Platform::CodePage::Utf16ToAnsi(BstrText(v.bstrVal), x) == 0 ? S_OK : kTextNotConverted;
    }
};

// Bytes that are not text (a byte-string field), whatever the thread's code page:
// each byte is the UTF-16 unit of the same number, as ISO-8859-1 maps it, up to
// the first zero byte; read back, a unit above 0xFF becomes '?'.
struct Bytes;
template <> struct Codec<Bytes> {
    static constexpr VARTYPE vt = VT_BSTR;
    static long Put(VARIANT& v, const std::string& x)
    {
        const std::string_view bytes = UpToNul(std::string_view(x));
        BSTR b = Platform::Bstr::Allocate(bytes.size());  // null too when more than a BSTR holds
        if (!b) return E_OUTOFMEMORY;
        Platform::Bstr::SetLength(b, Platform::CodePage::Latin1ToUtf16(bytes, b));
        v.bstrVal = b;
        return S_OK;
    }
    static long Get(const VARIANT& v, std::string& x)
    {
        const std::size_t units = Platform::Bstr::Length(v.bstrVal);  // 0 for null
        x.resize(units);
        x.resize(Platform::CodePage::Utf16ToLatin1(std::u16string_view(v.bstrVal, units), x.data()));
        return S_OK;
    }
};

// A single value seen as a range of one, so that one path adds both.
template <class T> struct One {
    const T& value;
    std::size_t size() const { return 1; }
    const T* begin() const { return &value; }
    const T* end() const { return &value + 1; }
};

template <class T, class Range> long AddEntry(CMessageInfo& bag, long key, const Range& values)
{
    const std::size_t count = values.size();
    auto* array = static_cast<VARIANT*>(CoTaskMemAlloc(count * sizeof(VARIANT)));
    if (!array) return E_OUTOFMEMORY;

    std::size_t filled = 0;
    auto release = [&] {
        for (std::size_t i = 0; i < filled; ++i) VariantClear(&array[i]);
        CoTaskMemFree(array);
    };
    long hr = S_OK;
    try {
        for (const auto& x : values) {
            VARIANT& v = array[filled];
            v = VARIANT{};
            v.vt = Codec<T>::vt;
            if (FAILED(hr = Codec<T>::Put(v, x))) break;
            ++filled;
        }
    } catch (...) {
        // A conversion ran out of memory (std::bad_alloc): the values made so far
        // are freed, the bag keeps its earlier entries, and the exception goes on.
        release();
        throw;
    }
    // A value that could not be made, or no memory for the grown entry array:
    // the bag keeps its earlier entries.
    auto* entries = SUCCEEDED(hr) ? static_cast<MessageInfoEntry*>(
                                        CoTaskMemRealloc(bag.m_pEntries, (bag.m_lCount + 1) * sizeof(MessageInfoEntry)))
                                  : nullptr;
    if (!entries) {
        release();
        return FAILED(hr) ? hr : E_OUTOFMEMORY;
    }
    bag.m_pEntries = entries;
    bag.m_pEntries[bag.m_lCount] = MessageInfoEntry{key, static_cast<long>(count), array};
    ++bag.m_lCount;
    return S_OK;
}

// One number into a new entry: the same allocations as AddEntry (the value array,
// then the grown entry array), without its loop, since a number needs no memory.
template <class T> long AddNumber(CMessageInfo& bag, long key, T value)
{
    static_assert(std::is_arithmetic_v<T>);
    auto* array = static_cast<VARIANT*>(CoTaskMemAlloc(sizeof(VARIANT)));
    if (!array) return E_OUTOFMEMORY;
    *array = VARIANT{};
    array->vt = Codec<T>::vt;
    Codec<T>::Put(*array, value);  // a number is always put
    auto* entries =
        static_cast<MessageInfoEntry*>(CoTaskMemRealloc(bag.m_pEntries, (bag.m_lCount + 1) * sizeof(MessageInfoEntry)));
    if (!entries) {
        CoTaskMemFree(array);
        return E_OUTOFMEMORY;
    }
    bag.m_pEntries = entries;
    bag.m_pEntries[bag.m_lCount] = MessageInfoEntry{key, 1, array};
    ++bag.m_lCount;
    return S_OK;
}

inline const MessageInfoEntry* FindEntry(const CMessageInfo& bag, long key)
{
    if (!bag.m_pEntries) return nullptr;
    for (long i = 0; i < bag.m_lCount; ++i)
        if (bag.m_pEntries[i].key == key) return &bag.m_pEntries[i];
    return nullptr;
}

// The values of an entry are read only when every one of them has the family's
// type: a value of another type is never reinterpreted (a number as a BSTR pointer).
template <class T> bool Readable(const MessageInfoEntry* e)
{
    if (!e || e->count <= 0 || !e->values) return false;
    for (long i = 0; i < e->count; ++i)
        if (e->values[i].vt != Codec<T>::vt) return false;
    return true;
}

// A vector read from an entry (the first with its key, or null): appends its
// values, or none when one cannot be read.
template <class T> long ReadVector(const MessageInfoEntry* e, std::vector<T>& values)
{
    if (!Readable<T>(e)) return S_OK;
    const std::size_t before = values.size();
    values.reserve(before + static_cast<std::size_t>(e->count));
    for (long i = 0; i < e->count; ++i) {
        T value;
        if (const long hr = Codec<T>::Get(e->values[i], value); FAILED(hr)) {
            values.resize(before);
            return hr;
        }
        values.push_back(std::move(value));
    }
    return S_OK;
}

// A single value read from an entry (the first with its key, or null).
// T names the codec; the value is of T's type, or a std::string for Bytes.
template <class T, class V> long ReadValue(const MessageInfoEntry* e, V& value)
{
    if constexpr (std::is_arithmetic_v<T>) {  // the one value, without the loop over the values
        if (!e || e->count != 1 || !e->values || e->values[0].vt != Codec<T>::vt) return E_FAIL;
        return Codec<T>::Get(e->values[0], value);
    } else {
        if (!Readable<T>(e) || e->count != 1) return E_FAIL;
        V read;
        const long hr = Codec<T>::Get(e->values[0], read);
        if (SUCCEEDED(hr)) value = std::move(read);
        return hr;
    }
}

template <class T> long ReadVector(const CMessageInfo& bag, long key, std::vector<T>& values)
{
    return ReadVector<T>(FindEntry(bag, key), values);
}

template <class T> long ReadValue(const CMessageInfo& bag, long key, T& value)
{
    return ReadValue<T>(FindEntry(bag, key), value);
}

}  // namespace Tarsel::Bag
