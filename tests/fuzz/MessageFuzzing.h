// What the two message targets share: reading an input front to back, bags
// taken apart for comparison and freed as their receiver frees them, and the
// calling thread's character set.
#pragma once

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <memory>
#include <string>
#include <vector>

#include "ComTypes.h"
#include "FuzzSupport.h"
#include "Messages/framework/MessageInfo.h"
#include "Messages/framework/TarselMessage.h"

namespace MessageFuzzing {

// The input, read from its front; reads past its end give zeros, so every input
// means something.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    std::uint8_t Byte()
    {
        if (!size_) return 0;
        --size_;
        return *data_++;
    }
    template <class T> T Raw()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// One value of a bag as it can be compared: its type and the bytes of the
// member that type uses; a BSTR as its units, all of them. A null BSTR stands
// for a narrow text for whose character set there is no converter, and its
// reader takes it for an empty text: the two compare equal.
struct BagValue {
    VARTYPE vt = VT_EMPTY;
    std::vector<unsigned char> bytes;
    bool operator==(const BagValue&) const = default;
};
struct BagEntry {
    long key = 0;
    std::vector<BagValue> values;
    bool operator==(const BagEntry&) const = default;
};

// A BSTR whose text, up to its first NUL, has a first character.
inline bool HasText(const BagValue& v)
{
    return v.vt == VT_BSTR && v.bytes.size() >= 2 && (v.bytes[0] | v.bytes[1]) != 0;
}

inline BagValue Snapshot(const VARIANT& v)
{
    BagValue out{v.vt, {}};
    auto take = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        out.bytes.assign(b, b + n);
    };
    switch (v.vt) {
    case VT_I4:
    case VT_UI4:
        take(&v.lVal, sizeof v.lVal);
        break;
    case VT_BOOL:
        take(&v.boolVal, sizeof v.boolVal);
        break;
    case VT_R4:
        take(&v.fltVal, sizeof v.fltVal);
        break;
    case VT_R8:
        take(&v.dblVal, sizeof v.dblVal);
        break;
    case VT_BSTR:
        take(v.bstrVal, SysStringLen(v.bstrVal) * sizeof(OLECHAR));
        break;
    default:
        break;
    }
    return out;
}

inline std::vector<BagEntry> Snapshot(const Tarsel::CMessageInfo& bag)
{
    FUZZ_CHECK(bag.m_lCount >= 0 && (bag.m_lCount == 0 || bag.m_pEntries));
    std::vector<BagEntry> out;
    for (long i = 0; i < bag.m_lCount; ++i) {
        const Tarsel::MessageInfoEntry& e = bag.m_pEntries[i];
        FUZZ_CHECK(e.count >= 0 && e.values);
        BagEntry entry{e.key, {}};
        for (long j = 0; j < e.count; ++j) entry.values.push_back(Snapshot(e.values[j]));
        out.push_back(std::move(entry));
    }
    return out;
}

// Frees a bag as its receiver must: each value cleared, each value array and
// the entry array given back to the task allocator.
inline void Free(Tarsel::CMessageInfo& bag)
{
    for (long i = 0; i < bag.m_lCount; ++i) {
        for (long j = 0; j < bag.m_pEntries[i].count; ++j) VariantClear(&bag.m_pEntries[i].values[j]);
        CoTaskMemFree(bag.m_pEntries[i].values);
    }
    CoTaskMemFree(bag.m_pEntries);
    bag.m_pEntries = nullptr;
    bag.m_lCount = 0;
}

struct OwnedBag {
    Tarsel::CMessageInfo info;
    OwnedBag() = default;
    OwnedBag(const OwnedBag&) = delete;
    OwnedBag& operator=(const OwnedBag&) = delete;
    ~OwnedBag() { Free(info); }
};

using MessagePtr = std::unique_ptr<Tarsel::CTarselMessage>;

// The message's bag, and checks that GetMessageInfo fills it without failing
// and hands back the message's name, the class name (a jukebox-adapter message,
// not described, leaves the name as it was given).
inline std::vector<BagEntry> BagOf(const Tarsel::CTarselMessage& m, const char* className, bool described)
{
    OwnedBag bag;
    const std::string given = "(as given)";
    std::string name = given, ownName;
    GUID guid{};
    FUZZ_CHECK(m.GetMessageInfo(bag.info, name) == S_OK);
    FUZZ_CHECK(m.GetMessageId(guid, ownName) == S_OK);
    FUZZ_CHECK(described ? name == ownName && name == className : name == given);
    return Snapshot(bag.info);
}

// The calling thread's character set, the bag's code page for narrow text:
// UTF-8, or the "C" locale's (plain ASCII, for which the bag takes ISO-8859-1).
// Chosen per input.
inline void UseCharacterSet(bool utf8)
{
    static const locale_t ascii = newlocale(LC_ALL_MASK, "C", nullptr);
    static const locale_t unicode = [] {
        locale_t l = newlocale(LC_ALL_MASK, "C.UTF-8", nullptr);
        return l ? l : newlocale(LC_ALL_MASK, "C", nullptr);
    }();
    FUZZ_CHECK(ascii && unicode);
    uselocale(utf8 ? unicode : ascii);
}

}  // namespace MessageFuzzing
