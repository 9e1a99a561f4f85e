#include "MessageInfo.h"

#include <new>

#include "CodePage.h"

#include <cstring>
#include <string_view>

namespace Tarsel {
namespace {

// How one field type is stored in a VARIANT. Put returns false only when memory
// for a BSTR cannot be had.
template <class T> struct Codec;

template <> struct Codec<long> {
    static constexpr VARTYPE vt = VT_I4;
    static bool Put(VARIANT& v, long x) { v.lVal = x; return true; }
    static long Get(const VARIANT& v) { return v.lVal; }
};
template <> struct Codec<unsigned long> {
    static constexpr VARTYPE vt = VT_UI4;
    static bool Put(VARIANT& v, unsigned long x) { v.ulVal = x; return true; }
    static unsigned long Get(const VARIANT& v) { return v.ulVal; }
};
template <> struct Codec<bool> {
    static constexpr VARTYPE vt = VT_BOOL;
    static bool Put(VARIANT& v, bool x) { v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE; return true; }
    static bool Get(const VARIANT& v) { return v.boolVal == VARIANT_TRUE; }
};
template <> struct Codec<float> {
    static constexpr VARTYPE vt = VT_R4;
    static bool Put(VARIANT& v, float x) { v.fltVal = x; return true; }
    static float Get(const VARIANT& v) { return v.fltVal; }
};
template <> struct Codec<double> {
    static constexpr VARTYPE vt = VT_R8;
    static bool Put(VARIANT& v, double x) { v.dblVal = x; return true; }
    static double Get(const VARIANT& v) { return v.dblVal; }
};

// The text of a BSTR up to its first NUL (null reads as empty).
std::u16string_view BstrText(BSTR b)
{
    if (!b) return {};
    std::u16string_view all(b, SysStringLen(b));
    return all.substr(0, all.find(u'\0'));
}

template <class S> S UpToNul(const S& s)
{
    return s.substr(0, s.find(typename S::value_type{}));
}

template <> struct Codec<std::wstring> {
    static constexpr VARTYPE vt = VT_BSTR;
    static bool Put(VARIANT& v, const std::wstring& x)
    {
        std::wstring_view text = UpToNul(std::wstring_view(x));
        std::size_t units = Platform::CodePage::WideToUtf16(text, nullptr);
        if (units > 0xFFFFFFF0u) return false;
        v.bstrVal = SysAllocStringLen(nullptr, static_cast<unsigned>(units));
        if (!v.bstrVal) return false;
        Platform::CodePage::WideToUtf16(text, v.bstrVal);
        return true;
    }
    static std::wstring Get(const VARIANT& v)
    {
        std::wstring out;
        Platform::CodePage::Utf16ToWide(BstrText(v.bstrVal), out);
        return out;
    }
};
template <> struct Codec<std::string> {
    static constexpr VARTYPE vt = VT_BSTR;
    static bool Put(VARIANT& v, const std::string& x)
    {
        std::u16string wide;
        if (!Platform::CodePage::AnsiToUtf16(UpToNul(std::string_view(x)), wide) || wide.size() > 0xFFFFFFF0u) {
            v.bstrVal = nullptr;  // not valid in the thread's character set: a null BSTR
            return true;
        }
        v.bstrVal = SysAllocStringLen(wide.data(), static_cast<unsigned>(wide.size()));
        return v.bstrVal != nullptr;
    }
    static std::string Get(const VARIANT& v)
    {
        std::string out;
        if (!Platform::CodePage::Utf16ToAnsi(BstrText(v.bstrVal), out)) out.clear();
        return out;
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
    try {
        for (const auto& x : values) {
            VARIANT& v = array[filled];
            VariantInit(&v);
            v.vt = Codec<T>::vt;
            if (!Codec<T>::Put(v, x)) break;
            ++filled;
        }
    } catch (const std::bad_alloc&) {
        // A conversion ran out of memory: the values made so far are freed below,
        // like those of a failed task allocation.
    }
    auto* entries = filled == count
        ? static_cast<MessageInfoEntry*>(CoTaskMemRealloc(bag.m_pEntries, (bag.m_lCount + 1) * sizeof(MessageInfoEntry)))
        : nullptr;
    if (!entries) {
        for (std::size_t i = 0; i < filled; ++i) VariantClear(&array[i]);
        CoTaskMemFree(array);
        return E_OUTOFMEMORY;
    }
    bag.m_pEntries = entries;
    bag.m_pEntries[bag.m_lCount] = MessageInfoEntry{key, static_cast<long>(count), array};
    ++bag.m_lCount;
    return S_OK;
}

const MessageInfoEntry* FindEntry(const CMessageInfo& bag, long key)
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

template <class T> long ReadVector(const CMessageInfo& bag, long key, std::vector<T>& values)
{
    const MessageInfoEntry* e = FindEntry(bag, key);
    if (!Readable<T>(e)) return S_OK;
    values.reserve(values.size() + static_cast<std::size_t>(e->count));
    for (long i = 0; i < e->count; ++i) values.push_back(Codec<T>::Get(e->values[i]));
    return S_OK;
}

template <class T> long ReadValue(const CMessageInfo& bag, long key, T& value)
{
    const MessageInfoEntry* e = FindEntry(bag, key);
    if (!Readable<T>(e) || e->count != 1) return E_FAIL;
    value = Codec<T>::Get(e->values[0]);
    return S_OK;
}

}  // namespace

#define TSL_BAG_FAMILY(Name, T)                                                                              \
    long CMessageInfo::Add##Name##Value(long key, const T& value) { return AddEntry<T>(*this, key, One<T>{value}); } \
    long CMessageInfo::Add##Name##Vector(long key, const std::vector<T>& values) { return AddEntry<T>(*this, key, values); } \
    long CMessageInfo::Read##Name##Value(long key, T& value) const { return ReadValue<T>(*this, key, value); } \
    long CMessageInfo::Read##Name##Vector(long key, std::vector<T>& values) const { return ReadVector<T>(*this, key, values); }

TSL_BAG_FAMILY(Long, long)
TSL_BAG_FAMILY(ULong, unsigned long)
TSL_BAG_FAMILY(Bool, bool)
TSL_BAG_FAMILY(Float, float)
TSL_BAG_FAMILY(Double, double)
TSL_BAG_FAMILY(String, std::string)
TSL_BAG_FAMILY(WString, std::wstring)

#undef TSL_BAG_FAMILY

}  // namespace Tarsel
