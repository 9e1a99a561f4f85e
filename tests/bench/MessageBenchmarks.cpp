// Generic (descriptor-driven) marshalling against the floor: the least work, written
// out by hand, that gives the same property bag, the same script objects and the
// same copy. The floor makes the same allocations as the result needs, converts
// each string once in one pass that stops at a NUL, and copies no string by value;
// it calls no converter of the library, so it does not share the library's costs.
// On the script side it makes only the engine calls that the objects need, each
// saying why; the benchmark checks that both sides give the same objects and the
// same message back, and that the library calls no engine function more often than
// the floor. Before the benchmarks it prints the engine calls of one round trip
// of each case, by function, for the library and the floor.
//
// Each benchmark runs the generic path and the floor in the same loop, alternating
// which goes first, and reports the time of each per iteration and their ratio
// ("generic/floor"), so that noise from a shared machine falls on both alike.
// Cases: a small message (no titles); 1, 10, ... 100,000 titles; one title of
// 1 KiB and one of 1 MiB. Apart from these, the library's UTF-8 decoder runs
// against a plain validating loop of the benchmark's own ("library/reference")
// on ASCII, Latin, Cyrillic, CJK, emoji and alternating ASCII and Latin texts of
// 16 B, 1 KiB and 1 MiB.
//
// The program calls no test hook of the task allocator, so it runs on the
// allocator that programs get (see Platform/Com); the run's context says which.
#include "CodePage.h"
#include "Messages/framework/MessageDefinition.h"
#include "ScriptEngine.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// A message with one number and a list of titles, as many messages have.
class CTarselMessageBenchAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageBenchAsyncMessageType : long { Type1 = 1 };
    TSL_MESSAGE(CTarselMessageBenchAsync)
    CTarselMessageBenchAsync(CTarselMessageBenchAsyncMessageType type, long id, std::vector<std::wstring> titles)
        : Tarsel::CTarselMessageTypes(type), m_ID(id), m_Titles(std::move(titles))
    {
    }
    long m_ID = 0;
    std::vector<std::wstring> m_Titles;

    // The floor: the same results written out by hand.
    long FloorGetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const;
    long FloorSetMessageInfo(const Tarsel::CMessageInfo& info);
    zkSlotRecord FloorConvertToNox(zkMachineRecord* the);
    void FloorConvertFromNox(zkMachineRecord* the, zkSlotRecord object);
};

TSL_LAYOUT(CTarselMessageBenchAsync)
{
    static constexpr FieldDesc fields[] = {TSL_FIELD(ID, 10), TSL_FIELD(Titles, 11)};
    static constexpr TypeRow rows[] = {TSL_ROW((1), ID, Titles)};
    static constexpr MessageDescriptor descriptor{"BenchAsync", fields, rows};
};

TSL_DEFINE_MESSAGE(CTarselMessageBenchAsync, "{00000000-0000-0000-0000-0000000000BE}")

namespace Floor {

// ---- Text, one pass each, stopping at a NUL ----------------------------------

// Makes a BSTR of wide text: room for one unit per character (the text's exact size
// when it lies in the basic plane), grown once for the worst case of the rest when
// a supplementary character comes; written in one pass, then its length set.
BSTR MakeBstr(const std::wstring& text)
{
    constexpr std::size_t prefix = sizeof(std::uint32_t);
    const wchar_t* in = text.data();
    const std::size_t n = text.size();
    if (n > 0x7FFFFFF0u / 2 / sizeof(OLECHAR)) return nullptr;
    std::size_t room = n;
    auto* raw = static_cast<unsigned char*>(CoTaskMemAlloc(prefix + (room + 1) * sizeof(OLECHAR)));
    if (!raw) return nullptr;
    auto* out = reinterpret_cast<char16_t*>(raw + prefix);
    std::size_t i = 0;
    for (; i < n; ++i) {  // U+0001 to U+D7FF, one unit a character
        auto c = static_cast<char32_t>(in[i]);
        if (c - 1 >= 0xD7FF) break;
        out[i] = static_cast<char16_t>(c);
    }
    std::size_t w = i;
    for (; i < n; ++i) {
        auto c = static_cast<char32_t>(in[i]);
        if (c - 1 < 0xFFFF) {  // U+0001 to U+FFFF, a surrogate value replaced
            out[w++] = c - 0xD800 < 0x800 ? u'\uFFFD' : static_cast<char16_t>(c);
        } else if (c == 0) {
            break;
        } else if (c > 0x10FFFF) {
            out[w++] = u'\uFFFD';
        } else {
            if (room == n) {
                room = w + 2 * (n - i);
                auto* grown = static_cast<unsigned char*>(CoTaskMemRealloc(raw, prefix + (room + 1) * sizeof(OLECHAR)));
                if (!grown) {
                    CoTaskMemFree(raw);
                    return nullptr;
                }
                raw = grown;
                out = reinterpret_cast<char16_t*>(raw + prefix);
            }
            c -= 0x10000;
            out[w++] = static_cast<char16_t>(0xD800 + (c >> 10));
            out[w++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    out[w] = 0;
    auto bytes = static_cast<std::uint32_t>(w * sizeof(OLECHAR));
    std::memcpy(raw, &bytes, sizeof bytes);
    return out;
}

// A BSTR's text up to its first NUL, as wide text; pairs joined, a lone surrogate replaced.
void ReadBstr(BSTR b, std::wstring& out)
{
    const std::size_t n = SysStringLen(b);
    out.resize(n);
    wchar_t* o = out.data();
    std::size_t w = 0;
    // U+0001 to U+D7FF; a number, so that four of them are joined without branches.
    auto plain = [](char16_t unit) -> unsigned { return static_cast<char32_t>(unit) - 1 < 0xD7FF; };
    for (std::size_t i = 0; i < n; ++i) {
        // Four plain units at a time, as the library reads them.
        while (n - i >= 4 && (plain(b[i]) & plain(b[i + 1]) & plain(b[i + 2]) & plain(b[i + 3]))) {
            for (int k = 0; k < 4; ++k) o[w + k] = static_cast<wchar_t>(b[i + k]);
            i += 4;
            w += 4;
        }
        if (i == n) break;
        char32_t c = b[i];
        if (c - 1 >= 0xD7FF) {  // not U+0001 to U+D7FF
            if (c == 0) break;
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && b[i + 1] >= 0xDC00 && b[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (b[i + 1] - 0xDC00);
                ++i;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                c = 0xFFFD;
            }
        }
        o[w++] = static_cast<wchar_t>(c);
    }
    out.resize(w);
}

// Wide text to NUL-terminated UTF-8 in a buffer kept across calls; a surrogate or
// a value above U+10FFFF becomes U+FFFD.
class Utf8Buffer {
public:
    const char* Encode(const std::wstring& text)
    {
        const std::size_t need = 4 * text.size() + 1;
        if (need > m_room) {
            m_data.reset(new char[need]);
            m_room = need;
        }
        char* o = m_data.get();
        for (wchar_t w : text) {
            auto c = static_cast<char32_t>(w);
            if (c - 1 < 0x7F) {  // U+0001 to U+007F
                *o++ = static_cast<char>(c);
            } else if (c == 0) {
                break;
            } else if (c < 0x800) {
                *o++ = static_cast<char>(0xC0 | (c >> 6));
                *o++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000 || c > 0x10FFFF) {
                if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
                *o++ = static_cast<char>(0xE0 | (c >> 12));
                *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (c & 0x3F));
            } else {
                *o++ = static_cast<char>(0xF0 | (c >> 18));
                *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        *o = 0;
        return m_data.get();
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_room = 0;
};

// One character of UTF-8 from a byte at or above 0x80 at `p`: the character, or
// U+FFFD for the maximal ill-formed subpart there (the lead byte and the
// continuation bytes that could still complete it, or else the one byte); `p`
// moves past what was read.
wchar_t DecodeSequence(const unsigned char*& p, const unsigned char* end)
{
    char32_t c = *p++;
    // Continuation bytes and the range of the first, by the lead byte.
    int extra = 0;
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1, c &= 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2, c &= 0x0F;
        lo = c == 0 ? 0xA0 : 0x80;
        hi = c == 0xD ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3, c &= 0x07;
        lo = c == 0 ? 0x90 : 0x80;
        hi = c == 4 ? 0x8F : 0xBF;
    } else {
        return L'\uFFFD';
    }
    for (; extra > 0 && p != end && *p >= lo && *p <= hi; --extra) {
        c = (c << 6) | (*p++ & 0x3F);
        lo = 0x80, hi = 0xBF;
    }
    return extra ? L'\uFFFD' : static_cast<wchar_t>(c);
}

// NUL-terminated UTF-8 to wide text; each maximal ill-formed subpart becomes U+FFFD.
// Room sized once (never more characters than bytes); eight bytes at a time, all
// written and those before the first that is not from 0x01 to 0x7F taken; then
// one test for a common byte; written through a pointer, then the size set.
void DecodeUtf8(const char* text, std::wstring& out)
{
    if (!text) return out.clear();
    const std::size_t n = std::strlen(text);
    out.resize(n);
    auto* p = reinterpret_cast<const unsigned char*>(text);
    auto* const end = p + n;
    wchar_t* const first = out.data();
    wchar_t* o = first;
    while (p != end) {
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            for (int k = 0; k < 8; ++k) o[k] = static_cast<wchar_t>(p[k]);
            // The top bit of each byte that is not from 0x01 to 0x7F (0 alone turns
            // into 0xFF when one is taken from each), exact up to the first of them.
            const std::uint64_t other = (word | (word - 0x0101010101010101u)) & 0x8080808080808080u;
            static_assert(std::endian::native == std::endian::little, "the first byte is the word's lowest");
            const int plain = other != 0 ? std::countr_zero(other) / 8 : 8;
            p += plain;
            o += plain;
            if (plain < 8) break;
        }
        if (p == end) break;
        if (*p < 0x80) *o++ = static_cast<wchar_t>(*p++);  // strlen has stopped before any NUL
        else *o++ = DecodeSequence(p, end);
    }
    out.resize(static_cast<std::size_t>(o - first));
}

// The reference decoder for the library's: a plain validating loop, a byte at a
// time with no fast path, up to the end or the first NUL, written through a
// pointer; returns the characters written.
[[gnu::noinline]] std::size_t ReferenceUtf8ToWide(std::string_view text, wchar_t* out)
{
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    auto* const end = p + text.size();
    wchar_t* o = out;
    while (p != end && *p != 0) {
        if (*p < 0x80) *o++ = static_cast<wchar_t>(*p++);
        else *o++ = DecodeSequence(p, end);
    }
    return static_cast<std::size_t>(o - out);
}

// ---- Bag ------------------------------------------------------------------------

// Appends an entry of `count` values that `fill` writes; fill returns false when
// memory for a value could not be had, with the values before it made.
template <class Fill> long Append(Tarsel::CMessageInfo& bag, long key, std::size_t count, Fill&& fill)
{
    auto* values = static_cast<VARIANT*>(CoTaskMemAlloc(count * sizeof(VARIANT)));
    if (!values) return E_OUTOFMEMORY;
    std::size_t made = fill(values);
    auto* entries = made == count ? static_cast<Tarsel::MessageInfoEntry*>(CoTaskMemRealloc(
                                        bag.m_pEntries, (bag.m_lCount + 1) * sizeof(Tarsel::MessageInfoEntry)))
                                  : nullptr;
    if (!entries) {
        for (std::size_t i = 0; i < made; ++i) VariantClear(&values[i]);
        CoTaskMemFree(values);
        return E_OUTOFMEMORY;
    }
    bag.m_pEntries = entries;
    bag.m_pEntries[bag.m_lCount++] = Tarsel::MessageInfoEntry{key, static_cast<long>(count), values};
    return S_OK;
}

long AppendLong(Tarsel::CMessageInfo& bag, long key, long value)
{
    return Append(bag, key, 1, [&](VARIANT* v) {
        v->vt = VT_I4;
        v->lVal = value;
        return std::size_t{1};
    });
}

const Tarsel::MessageInfoEntry* Find(const Tarsel::CMessageInfo& bag, long key)
{
    for (long i = 0; i < bag.m_lCount; ++i)
        if (bag.m_pEntries[i].key == key) return &bag.m_pEntries[i];
    return nullptr;
}

long ReadLong(const Tarsel::CMessageInfo& bag, long key, long& value)
{
    const Tarsel::MessageInfoEntry* e = Find(bag, key);
    if (!e || e->count != 1 || !e->values || e->values[0].vt != VT_I4) return E_FAIL;
    value = e->values[0].lVal;
    return S_OK;
}

}  // namespace Floor

long CTarselMessageBenchAsync::FloorGetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const
{
    Floor::AppendLong(info, 0, GetType());
    name = m_strMessageName;
    if (GetType() != 1) return S_OK;
    long hr = Floor::AppendLong(info, 10, m_ID);
    if (FAILED(hr)) return hr;
    return Floor::Append(info, 11, m_Titles.size(), [&](VARIANT* values) {
        std::size_t made = 0;
        for (const std::wstring& title : m_Titles) {
            VARIANT& v = values[made];
            v.vt = VT_BSTR;
            v.wReserved1 = v.wReserved2 = v.wReserved3 = 0;
            v.bstrVal = Floor::MakeBstr(title);
            if (!v.bstrVal) break;
            ++made;
        }
        return made;
    });
}

long CTarselMessageBenchAsync::FloorSetMessageInfo(const Tarsel::CMessageInfo& info)
{
    long type = GetType();
    if (SUCCEEDED(Floor::ReadLong(info, 0, type)))
        static_cast<Tarsel::CTarselMessageTypes&>(*this) = Tarsel::CTarselMessageTypes(type);
    if (type != 1) return S_OK;
    long hr = Floor::ReadLong(info, 10, m_ID);
    if (FAILED(hr)) return hr;
    const Tarsel::MessageInfoEntry* e = Floor::Find(info, 11);
    if (!e || e->count <= 0 || !e->values) return S_OK;
    for (long i = 0; i < e->count; ++i)
        if (e->values[i].vt != VT_BSTR) return S_OK;
    m_Titles.resize(m_Titles.size() + static_cast<std::size_t>(e->count));
    std::wstring* out = m_Titles.data() + m_Titles.size() - e->count;
    for (long i = 0; i < e->count; ++i) Floor::ReadBstr(e->values[i].bstrVal, out[i]);
    return S_OK;
}

namespace {

// Sets property `id` of the object just below the value on top to that value and
// drops the value: the object is pushed again (qwSetID takes the value and the
// object from the stack) and the value that qwSetID leaves is dropped.
void FloorSetBelow(zkMachineRecord* the, zkIndex id)
{
    const zkSlotRecord object = the->stack[1];
    *--the->stack = object;
    qwSetID(the, id);
    ++the->stack;
}

// Property `id` of an object, in the machine's scratch slot, where the engine's
// conversions take it.
zkSlotRecord* FloorGet(zkMachineRecord* the, const zkSlotRecord& object, zkIndex id)
{
    *--the->stack = object;
    qwGetID(the, id);  // the property replaces the object on top
    the->scratch = *the->stack++;
    return &the->scratch;
}

}  // namespace

// The script object, by the least engine calls: a value made once for each
// argument and element, each name looked up once, room asked once, and nothing
// remembered, since everything made is rooted on the stack or in the frame's
// variables until the constructor holds it.
zkSlotRecord CTarselMessageBenchAsync::FloorConvertToNox(zkMachineRecord* the)
{
    if (GetType() != 1) {
        zkSlotRecord null;
        qwNull(the, &null);  // the value of a type the class does not know: the engine's null
        return null;
    }
    // The arguments are made first to last but pushed last to first: the type and
    // ID wait, rooted, in two variables of the frame; the array, made last, is made
    // on top, where it is pushed first.
    qwVars(the, 2);
    // The deepest point: three arguments, their count and the global object (the
    // array, an element and the array again come to three).
    qwOverflow(the, -5, nullptr, 0);
    zkSlotRecord& type = the->frame[-2];
    zkSlotRecord& id = the->frame[-3];
    qwInteger(the, &type, GetType());  // argument: the type
    qwInteger(the, &id, m_ID);         // argument: ID
    *--the->stack = zkArrayPrototype(the);
    qwNewInstanceOf(the);  // argument: a new array, on top while it is filled
    --the->stack;
    qwInteger(the, the->stack, static_cast<long>(m_Titles.size()));
    FloorSetBelow(the, qwID(the, "length"));  // its "length" first, then each element
    Floor::Utf8Buffer utf8;
    zkIndex i = 0;
    for (const std::wstring& title : m_Titles) {
        const char* text = utf8.Encode(title);
        qwString(the, --the->stack, text ? text : "");  // the element, as UTF-8
        FloorSetBelow(the, i++);
    }
    *--the->stack = id;
    *--the->stack = type;
    qwInteger(the, --the->stack, 3);  // the argument count
    *--the->stack = zkGlobal(the);
    qwNewID(the, qwID(the, "BenchAsync"));  // the constructor, by its identifier
    return *the->stack++;
}

// The message back, by the least engine calls: each name looked up once, each
// property read and converted once, room asked once.
void CTarselMessageBenchAsync::FloorConvertFromNox(zkMachineRecord* the, zkSlotRecord object)
{
    qwOverflow(the, -2, nullptr, 0);  // the deepest point: the array and the array again
    const long type = qwToInteger(the, FloorGet(the, object, qwID(the, "msgType")));
    static_cast<Tarsel::CTarselMessageTypes&>(*this) = Tarsel::CTarselMessageTypes(type);
    if (type != 1) return;
    m_ID = qwToInteger(the, FloorGet(the, object, qwID(the, "ID")));
    *--the->stack = object;
    qwGetID(the, qwID(the, "Titles"));  // the array, kept on top (rooted) while it is read
    const long length = qwToInteger(the, FloorGet(the, *the->stack, qwID(the, "length")));
    m_Titles.clear();
    if (length > 0 && length <= zkMaxArrayLength) {
        m_Titles.reserve(static_cast<std::size_t>(std::min(length, 1024L)));
        for (long k = 0; k < length; ++k) {
            const char* text = qwToString(the, FloorGet(the, *the->stack, k));  // each element's text
            Floor::DecodeUtf8(text, m_Titles.emplace_back());
        }
    }
    ++the->stack;
}

namespace {

using Bench = CTarselMessageBenchAsync;

// A bag filled for the benchmark, freed as its receiver frees it.
struct OwnedBag {
    Tarsel::CMessageInfo info;
    OwnedBag() = default;
    OwnedBag(const OwnedBag&) = delete;
    ~OwnedBag()
    {
        for (long i = 0; i < info.m_lCount; ++i) {
            for (long k = 0; k < info.m_pEntries[i].count; ++k) VariantClear(&info.m_pEntries[i].values[k]);
            CoTaskMemFree(info.m_pEntries[i].values);
        }
        CoTaskMemFree(info.m_pEntries);
    }
};
using Clock = std::chrono::steady_clock;

// `titles` titles "Track title n° <i>", or with `length` > 0 that many titles of
// that many characters cut from the same text.
Bench MakeMessage(long titles, long characters)
{
    const auto count = static_cast<std::size_t>(titles);
    const auto length = static_cast<std::size_t>(characters);
    std::vector<std::wstring> list;
    if (length > 0) {
        std::wstring title;
        title.reserve(length + 32);
        for (std::size_t i = 0; title.size() < length; ++i)
            title += L"Track title n\u00b0 " + std::to_wstring(i) + L", ";
        title.resize(length);
        list.assign(count, title);
    } else {
        for (std::size_t i = 0; i < count; ++i) list.push_back(L"Track title n\u00b0 " + std::to_wstring(i));
    }
    return Bench(Bench::Type1, 42, std::move(list));
}

// Runs the generic path and the floor once per iteration, alternating which goes
// first; `between` runs untimed after each of them. `names` name the two sides in
// the counters.
struct SideNames {
    const char* generic = "generic";
    const char* floor = "floor";
};
template <class Generic, class FloorPath, class Between>
void Paired(benchmark::State& state, Generic&& generic, FloorPath&& floor, Between&& between, SideNames names = {})
{
    Clock::duration genericTime{}, floorTime{};
    auto timed = [&](auto& path, Clock::duration& total) {
        auto start = Clock::now();
        path();
        total += Clock::now() - start;
        between();
    };
    bool genericFirst = true;
    for (auto _ : state) {
        if (genericFirst) {
            timed(generic, genericTime);
            timed(floor, floorTime);
        } else {
            timed(floor, floorTime);
            timed(generic, genericTime);
        }
        genericFirst = !genericFirst;
    }
    const double g = std::chrono::duration<double, std::micro>(genericTime).count();
    const double f = std::chrono::duration<double, std::micro>(floorTime).count();
    state.counters[std::string(names.generic) + "_us"] = benchmark::Counter(g, benchmark::Counter::kAvgIterations);
    state.counters[std::string(names.floor) + "_us"] = benchmark::Counter(f, benchmark::Counter::kAvgIterations);
    state.counters[std::string(names.generic) + "/" + names.floor] = f > 0 ? g / f : 0;
}

// True when two bags hold the same entries: keys, types and values, texts by content.
bool SameBag(const Tarsel::CMessageInfo& a, const Tarsel::CMessageInfo& b)
{
    if (a.m_lCount != b.m_lCount) return false;
    for (long i = 0; i < a.m_lCount; ++i) {
        const Tarsel::MessageInfoEntry& x = a.m_pEntries[i];
        const Tarsel::MessageInfoEntry& y = b.m_pEntries[i];
        if (x.key != y.key || x.count != y.count) return false;
        for (long k = 0; k < x.count; ++k) {
            const VARIANT& u = x.values[k];
            const VARIANT& v = y.values[k];
            if (u.vt != v.vt) return false;
            if (u.vt == VT_BSTR) {
                unsigned n = SysStringLen(u.bstrVal);
                if (n != SysStringLen(v.bstrVal) || std::memcmp(u.bstrVal, v.bstrVal, (n + 1) * sizeof(OLECHAR)) != 0)
                    return false;
            } else if (u.lVal != v.lVal) {
                return false;
            }
        }
    }
    return true;
}

void BagRoundTrip(benchmark::State& state)
{
    const Bench m = MakeMessage(state.range(0), state.range(1));
    {
        OwnedBag generic, floor;
        std::string name;
        Bench a, b;
        m.GetMessageInfo(generic.info, name);
        m.FloorGetMessageInfo(floor.info, name);
        a.SetMessageInfo(generic.info);
        b.FloorSetMessageInfo(floor.info);
        if (!SameBag(generic.info, floor.info) || a.m_Titles != m.m_Titles || b.m_Titles != m.m_Titles)
            return state.SkipWithError("the floor's bag differs from the generic one");
    }
    Paired(
        state,
        [&] {
            OwnedBag bag;
            std::string name;
            Bench back;
            m.GetMessageInfo(bag.info, name);
            back.SetMessageInfo(bag.info);
            benchmark::DoNotOptimize(back);
        },
        [&] {
            OwnedBag bag;
            std::string name;
            Bench back;
            m.FloorGetMessageInfo(bag.info, name);
            back.FloorSetMessageInfo(bag.info);
            benchmark::DoNotOptimize(back);
        },
        [] {});
}

// One script round trip, through the library or through the floor.
struct ScriptPath {
    zkSlotRecord (Bench::*toNox)(zkMachineRecord*);
    void (Bench::*fromNox)(zkMachineRecord*, zkSlotRecord);
};
constexpr ScriptPath kGenericPath{&Bench::ConvertToNox, &Bench::ConvertFromNox};
constexpr ScriptPath kFloorPath{&Bench::FloorConvertToNox, &Bench::FloorConvertFromNox};

void RoundTrip(Host::Machine& machine, Bench& m, const ScriptPath& path, Bench& back)
{
    machine.Call([&] { (back.*path.fromNox)(machine.the(), (m.*path.toNox)(machine.the())); });
}
// The round trip that is timed, out of line so that an instruction profile can
// take it alone (valgrind --tool=callgrind --toggle-collect='*TimedRoundTrip*').
[[gnu::noinline]] void TimedRoundTrip(Host::Machine& machine, Bench& m, const ScriptPath& path)
{
    Bench back;
    RoundTrip(machine, m, path, back);
    benchmark::DoNotOptimize(back);
}

// The engine calls of one round trip, by function.
Host::EngineCalls RoundTripCalls(Host::Machine& machine, Bench& m, const ScriptPath& path)
{
    Bench back;
    machine.CountCalls(true);
    RoundTrip(machine, m, path, back);
    machine.CountCalls(false);
    machine.Collect();
    return machine.Calls();
}

Host::Machine& BenchMachine(Host::Machine& machine)
{
    machine.DefineConstructor("BenchAsync", {"msgType", "ID", "Titles"});
    return machine;
}

void ScriptRoundTrip(benchmark::State& state)
{
    Bench m = MakeMessage(state.range(0), state.range(1));
    Host::Machine machine;
    BenchMachine(machine);
    {
        Host::Value generic, floor;
        Bench a, b;
        machine.Call([&] {
            zkSlotRecord x = m.ConvertToNox(machine.the());
            generic = machine.Inspect(x);
            a.ConvertFromNox(machine.the(), x);
            zkSlotRecord y = m.FloorConvertToNox(machine.the());
            floor = machine.Inspect(y);
            b.FloorConvertFromNox(machine.the(), y);
        });
        machine.Collect();
        auto same = [&](const Bench& x) { return x.GetType() == 1 && x.m_ID == m.m_ID && x.m_Titles == m.m_Titles; };
        if (!(generic == floor) || !same(a) || !same(b))
            return state.SkipWithError("the floor's script object differs from the generic one");
    }
    const Host::EngineCalls generic = RoundTripCalls(machine, m, kGenericPath);
    const Host::EngineCalls floor = RoundTripCalls(machine, m, kFloorPath);
    for (std::size_t f = 0; f < Host::kEngineFunctions; ++f) {
        if (generic.count[f] > floor.count[f]) {
            const std::string error = std::string("the library calls ") +
                                      Host::NameOf(static_cast<Host::EngineFunction>(f)) + " more often than the floor";
            return state.SkipWithError(error.c_str());
        }
    }
    state.counters["engine_calls"] = static_cast<double>(generic.Total());
    state.counters["floor_engine_calls"] = static_cast<double>(floor.Total());
    Paired(
        state,
        [&] { TimedRoundTrip(machine, m, kGenericPath); },
        [&] { TimedRoundTrip(machine, m, kFloorPath); },
        [&] { machine.Collect(); });
}

void Copy(benchmark::State& state)
{
    const Bench m = MakeMessage(state.range(0), state.range(1));
    Paired(
        state,
        [&] {
            Tarsel::CTarselMessage* out = nullptr;
            m.CopyTo(&out);
            benchmark::DoNotOptimize(out);
            delete out;
        },
        [&] {
            Tarsel::CTarselMessage* out = new Bench(m);
            benchmark::DoNotOptimize(out);
            delete out;
        },
        [] {});
}

// ---- UTF-8 decoding ----------------------------------------------------------

// The texts the decoder is measured on, each a phrase repeated: ASCII; Latin with
// accents (one two-byte sequence in every 16 characters, as European titles
// have); Cyrillic, with ASCII spaces between words; CJK, three bytes a character;
// emoji, four bytes a character, with a space after every four; and one ASCII
// byte and one two-byte sequence in turn, as in "été" and "élève".
struct Utf8Text {
    const char* name;
    const char* phrase;
};
constexpr Utf8Text kUtf8Texts[] = {
    {"ascii", "Track title no. "},
    {"latin", "Track title n\u00b0 "},
    {"cyrillic", "\u041d\u0430\u0437\u0432\u0430\u043d\u0438\u0435 \u0442\u0440\u0435\u043a\u0430 "},
    {"cjk", "\u66f2\u306e\u984c\u540d\u300c\u6771\u4eac\u300d\u3002"},
    {"emoji", "\U0001f3b5\U0001f3b6\U0001f3b8\U0001f3b9 "},
    {"alternating", "a\u00e9"},
};
constexpr long kUtf8Lengths[] = {16, 1 << 10, 1 << 20};

// The phrase repeated to `bytes` bytes, less the end of a character cut there.
std::string RepeatedText(const char* phrase, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes) text += phrase;
    text.resize(bytes);
    std::size_t keep = bytes;
    while (keep > 0 && (static_cast<unsigned char>(text[keep - 1]) & 0xC0) == 0x80) --keep;
    if (keep > 0 && static_cast<unsigned char>(text[keep - 1]) >= 0xC0) {
        const unsigned lead = static_cast<unsigned char>(text[keep - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (bytes - (keep - 1) < length) text.resize(keep - 1);
    }
    return text;
}

// The library's decoder, out of line as the reference is, so that an
// instruction profile can take each alone (valgrind --tool=callgrind
// --toggle-collect='*LibraryUtf8ToWide*' --toggle-collect='*ReferenceUtf8ToWide*').
[[gnu::noinline]] std::size_t LibraryUtf8ToWide(std::string_view text, wchar_t* out)
{
    return Platform::CodePage::Utf8ToWide(text, out);
}

// The library's one-pass decoder against the plain reference on one text, into
// storage sized once; a short text is decoded many times in each timed run, so
// that the clock's own cost does not hide it.
void Utf8Decoding(benchmark::State& state, const char* phrase)
{
    const std::string text = RepeatedText(phrase, static_cast<std::size_t>(state.range(0)));
    std::wstring library(text.size(), L'\0'), reference(text.size(), L'\0');
    const std::size_t characters = LibraryUtf8ToWide(text, library.data());
    if (characters != Floor::ReferenceUtf8ToWide(text, reference.data()) ||
        library.compare(0, characters, reference, 0, characters) != 0)
        return state.SkipWithError("the library's decoder differs from the reference");
    const std::size_t runs = std::max<std::size_t>(1, (std::size_t{64} << 10) / text.size());
    auto decode = [&](auto decoder, std::wstring& out) {
        return [&, decoder] {
            for (std::size_t i = 0; i < runs; ++i) {
                benchmark::DoNotOptimize(decoder(text, out.data()));
                benchmark::ClobberMemory();
            }
        };
    };
    Paired(state,
           decode(LibraryUtf8ToWide, library),
           decode(Floor::ReferenceUtf8ToWide, reference),
           [] {},
           {"library", "reference"});
    state.counters["characters"] = static_cast<double>(characters);
}

// The cases: (titles, length) as MakeMessage takes them.
constexpr std::pair<long, long> kCases[] = {
    {0, 0},
    {1, 0},
    {10, 0},
    {100, 0},
    {1000, 0},
    {10000, 0},
    {100000, 0},
    {1, 1 << 10},
    {1, 1 << 20},
};

void Cases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"titles", "length"});
    for (auto [titles, length] : kCases) b->Args({titles, length});
    b->Unit(benchmark::kMicrosecond);
}

// The engine calls of one script round trip for each case, by function: the
// library's, then the floor's.
void PrintEngineCalls()
{
    std::vector<std::pair<Host::EngineCalls, Host::EngineCalls>> rows;
    Host::EngineCalls any;
    for (auto [titles, length] : kCases) {
        Bench m = MakeMessage(titles, length);
        Host::Machine machine;
        BenchMachine(machine);
        rows.emplace_back(RoundTripCalls(machine, m, kGenericPath), RoundTripCalls(machine, m, kFloorPath));
        for (std::size_t f = 0; f < Host::kEngineFunctions; ++f)
            any.count[f] += rows.back().first.count[f] + rows.back().second.count[f];
    }
    std::fprintf(stderr, "Engine calls per script round trip, library/floor:\n%-16s", "function");
    for (auto [titles, length] : kCases)
        std::fprintf(stderr, " %15s", (std::to_string(titles) + "x" + std::to_string(length)).c_str());
    std::fprintf(stderr, "\n");
    auto row = [&](const char* name, auto count) {
        std::fprintf(stderr, "%-16s", name);
        for (const auto& [generic, floor] : rows)
            std::fprintf(
                stderr, " %15s", (std::to_string(count(generic)) + "/" + std::to_string(count(floor))).c_str());
        std::fprintf(stderr, "\n");
    };
    for (std::size_t f = 0; f < Host::kEngineFunctions; ++f)
        if (any.count[f] > 0)
            row(Host::NameOf(static_cast<Host::EngineFunction>(f)),
                [f](const Host::EngineCalls& c) { return c.count[f]; });
    row("all", [](const Host::EngineCalls& c) { return c.Total(); });
}

BENCHMARK(BagRoundTrip)->Name("Bag")->Apply(Cases);
BENCHMARK(ScriptRoundTrip)->Name("Script")->Apply(Cases);
BENCHMARK(Copy)->Name("CopyTo")->Apply(Cases);

void Utf8Cases()
{
    for (const Utf8Text& t : kUtf8Texts) {
        auto* b = benchmark::RegisterBenchmark((std::string("Utf8ToWide/") + t.name).c_str(), Utf8Decoding, t.phrase);
        b->ArgName("bytes");
        for (long length : kUtf8Lengths) b->Arg(length);
        b->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The test hooks' allocator is present only where an executable linked it in.
    const bool hooks = dlsym(RTLD_DEFAULT, "_ZN8Platform10TaskMemory10LiveBlocksEv") != nullptr;
    benchmark::AddCustomContext("task allocator",
                                hooks ? "test hooks (block counter, failure countdown)"
                                      : "as programs get it (no test hooks)");
    Utf8Cases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PrintEngineCalls();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
