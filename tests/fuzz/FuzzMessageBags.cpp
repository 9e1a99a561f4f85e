// Property bags into every message class: the input picks a class and builds a
// bag of any keys, value types and values, which a fresh message of the class
// reads with SetMessageInfo.
//
// Whatever the bag held, the message reads it without harm and without changing
// it; the bag the message then writes is read by another fresh message into
// exactly that bag again (the second round trip is stable); a copy made with
// CopyTo writes the same bag; no text the message read comes out empty; and once
// every bag is freed no task memory is left.
//
// Input: the class (2 bytes, little-endian, modulo the number of classes); a
// byte whose low bit picks the thread's character set (UTF-8, or the "C"
// locale's, which takes ISO-8859-1); then
// entries to the end, each a key byte (0xF0 and up: a 4-byte key follows), a
// byte with the value type in its low 3 bits (6: a type per value) and the
// value count above them, and the values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "MessageClassList.h"
#include "MessageFuzzing.h"

using namespace MessageFuzzing;

namespace {

// The most values one entry of an input holds.
constexpr std::size_t kMaxValues = 64;

VARIANT ValueOf(Input& in, unsigned kind, const ClassList::Class& c)
{
    VARIANT v;
    VariantInit(&v);
    switch (kind) {
    case 0:
        v.vt = VT_I4;
        v.lVal = in.Raw<long>();
        break;
    case 1:
        v.vt = VT_UI4;
        v.ulVal = in.Raw<unsigned long>();
        break;
    case 2:
        v.vt = VT_BOOL;
        v.boolVal = in.Raw<VARIANT_BOOL>();
        break;
    case 3:
        v.vt = VT_R4;
        v.fltVal = in.Raw<float>();
        break;
    case 4:
        v.vt = VT_R8;
        v.dblVal = in.Raw<double>();
        break;
    case 5: {
        // A length byte (0xFF: a null BSTR), then that many UTF-16 units, any of them.
        std::uint8_t length = in.Byte();
        v.vt = VT_BSTR;
        if (length == 0xFF) {
            v.bstrVal = nullptr;
            break;
        }
        std::u16string text;
        for (std::uint8_t i = 0; i < length; ++i) text.push_back(in.Raw<char16_t>());
        v.bstrVal = SysAllocStringLen(text.data(), length);
        FUZZ_CHECK(v.bstrVal != nullptr);
        break;
    }
    case 6: {
        // Each value of its own type: one of the above (so an entry may mix
        // them), or a type that no field has, whose value is never read.
        const unsigned own = in.Byte() % 8;
        if (own < 6) return ValueOf(in, own, c);
        v.vt = in.Raw<VARTYPE>();
        if (v.vt == VT_BSTR) v.vt = VT_EMPTY;
        v.lVal = in.Raw<long>();
        break;
    }
    default:
        // One of the type numbers the class's header names, as a long.
        v.vt = VT_I4;
        v.lVal = c.types[in.Byte() % c.typeCount];
        break;
    }
    return v;
}

// Appends an entry as a sender would: a value array and a grown entry array,
// both task memory.
void Append(Tarsel::CMessageInfo& bag, long key, const std::vector<VARIANT>& values)
{
    auto* array = static_cast<VARIANT*>(CoTaskMemAlloc(values.size() * sizeof(VARIANT)));
    auto* entries = static_cast<Tarsel::MessageInfoEntry*>(
        CoTaskMemRealloc(bag.m_pEntries, (bag.m_lCount + 1) * sizeof(Tarsel::MessageInfoEntry)));
    FUZZ_CHECK(array && entries);
    for (std::size_t i = 0; i < values.size(); ++i) array[i] = values[i];
    bag.m_pEntries = entries;
    bag.m_pEntries[bag.m_lCount++] = {key, static_cast<long>(values.size()), array};
}

void Build(Input& in, const ClassList::Class& c, Tarsel::CMessageInfo& bag)
{
    while (!in.Empty()) {
        std::uint8_t keyByte = in.Byte();
        long key = keyByte < 0xF0 ? keyByte : in.Raw<std::int32_t>();
        std::uint8_t shape = in.Byte();
        unsigned kind = shape & 7;
        std::size_t count = shape >> 3;  // 0 to 31; 31: a count byte follows
        if (count == 31) count = in.Byte() % (kMaxValues + 1);
        std::vector<VARIANT> values;
        for (std::size_t i = 0; i < count; ++i) values.push_back(ValueOf(in, kind, c));
        Append(bag, key, values);
    }
}

// No text is emptied by a unit it cannot convert: each text that the message read
// from the first entry with its key (as many values there as it wrote back)
// comes back with a first character, a replacement at worst.
void ExpectNoTextEmptied(const std::vector<BagEntry>& sent, const std::vector<BagEntry>& written)
{
    for (const BagEntry& w : written) {
        if (w.key < 10) continue;
        auto s = std::find_if(sent.begin(), sent.end(), [&](const BagEntry& e) { return e.key == w.key; });
        if (s == sent.end() || s->values.size() != w.values.size()) continue;
        for (std::size_t i = 0; i < w.values.size(); ++i)
            if (HasText(s->values[i]) && w.values[i].vt == VT_BSTR) FUZZ_CHECK(HasText(w.values[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<ClassList::Class>& classes = ClassList::Classes();
    FUZZ_CHECK(!classes.empty());
    Input in(data, size);
    const ClassList::Class& c = classes[in.Raw<std::uint16_t>() % classes.size()];
    const bool described = c.kind == ClassList::Kind::Described;
    FuzzSupport::Subject() = c.name;
    UseCharacterSet(in.Byte() & 1);

    const long liveBefore = Platform::TaskMemory::LiveBlocks();
    {
        OwnedBag sent;
        Build(in, c, sent.info);
        const std::vector<BagEntry> sentEntries = Snapshot(sent.info);

        MessagePtr first(c.ops.fresh());
        const long hr = first->SetMessageInfo(sent.info);
        FUZZ_CHECK(hr == S_OK || hr == E_FAIL);
        FUZZ_CHECK(Snapshot(sent.info) == sentEntries);  // only read

        OwnedBag written;
        std::string name;
        FUZZ_CHECK(first->GetMessageInfo(written.info, name) == S_OK);
        const std::vector<BagEntry> writtenEntries = Snapshot(written.info);
        if (described && hr == S_OK) ExpectNoTextEmptied(sentEntries, writtenEntries);
        FUZZ_CHECK(BagOf(*first, c.name, described) == writtenEntries);  // the same bag every time

        MessagePtr second(c.ops.fresh());
        FUZZ_CHECK(second->SetMessageInfo(written.info) == S_OK);
        FUZZ_CHECK(BagOf(*second, c.name, described) == writtenEntries);

        Tarsel::CTarselMessage* copy = nullptr;
        first->CopyTo(&copy);
        const MessagePtr owned(copy);
        if (described) {
            FUZZ_CHECK(copy != nullptr);
            FUZZ_CHECK(BagOf(*copy, c.name, described) == writtenEntries);
        } else {
            FUZZ_CHECK(copy == nullptr);  // an adapter message makes no copy
        }
    }
    FUZZ_CHECK(Platform::TaskMemory::LiveBlocks() == liveBefore);
    return 0;
}
