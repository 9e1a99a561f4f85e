// Generic (descriptor-driven) marshalling against the floor: the least work, written
// out by hand, that gives the same property bag, the same script objects and the
// same copy. The floor makes the same allocations as the result needs, converts
// each string once in one pass that stops at a NUL, and copies no string by value;
// it calls no converter of the library, so it does not share the library's costs.
//
// Each benchmark runs the generic path and the floor in the same loop, alternating
// which goes first, and reports the time of each per iteration and their ratio
// ("generic/floor"), so that noise from a shared machine falls on both alike.
// Cases: a small message (no titles), 1,000 and 100,000 titles, one 1 MiB title.
//
// The program calls no test hook of the task allocator, so it runs on the
// allocator that programs get (see Platform/Com); the run's context says which.
#include "Messages/framework/MessageDefinition.h"
#include "ScriptEngine.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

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
    auto plain = [](char16_t unit) { return static_cast<char32_t>(unit) - 1 < 0xD7FF; };  // U+0001 to U+D7FF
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

// NUL-terminated UTF-8 to wide text; each maximal ill-formed subpart becomes U+FFFD.
// The loop has the library's shape: room sized once (never more characters than
// bytes), eight common bytes at a time, then one test for a common byte, written
// through a pointer, then the size set.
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
        while (end - p >= 8) {  // eight bytes from 0x01 to 0x7F at a time
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (((word | (word - 0x0101010101010101u)) & 0x8080808080808080u) != 0) break;
            for (int k = 0; k < 8; ++k) o[k] = static_cast<wchar_t>(p[k]);
            p += 8;
            o += 8;
        }
        if (p == end) break;
        char32_t c = *p++;
        if (c - 1 < 0x7F) {  // 0x01 to 0x7F; strlen has stopped before any NUL
            *o++ = static_cast<wchar_t>(c);
            continue;
        }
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
            *o++ = L'\uFFFD';
            continue;
        }
        for (; extra > 0 && p != end && *p >= lo && *p <= hi; --extra) {
            c = (c << 6) | (*p++ & 0x3F);
            lo = 0x80, hi = 0xBF;
        }
        *o++ = extra ? L'\uFFFD' : static_cast<wchar_t>(c);
    }
    out.resize(static_cast<std::size_t>(o - first));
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
void FloorSet(zkMachineRecord* the, const zkSlotRecord& object, zkIndex id)
{
    zkPush(the, object);
    qwSetID(the, id);
    ++the->stack;
}
zkSlotRecord* FloorGet(zkMachineRecord* the, const zkSlotRecord& object, zkIndex id)
{
    qwOverflow(the, -1, nullptr, 0);
    zkPush(the, object);
    qwGetID(the, id);
    the->scratch = zkPop(the);
    return &the->scratch;
}
}  // namespace

zkSlotRecord CTarselMessageBenchAsync::FloorConvertToNox(zkMachineRecord* the)
{
    qwOverflow(the, -1, nullptr, 0);
    --the->stack;
    qwNull(the, the->stack);
    zkSlotRecord result = zkPop(the);
    if (GetType() != 1) return result;
    qwVars(the, 3);
    qwOverflow(the, -1, nullptr, 0);
    --the->stack;
    qwInteger(the, the->stack, GetType());
    zkVar(the, 0) = zkPop(the);
    qwOverflow(the, -1, nullptr, 0);
    --the->stack;
    qwInteger(the, the->stack, m_ID);
    zkVar(the, 1) = zkPop(the);

    qwOverflow(the, -1, nullptr, 0);
    zkPush(the, zkArrayPrototype(the));
    qwNewInstanceOf(the);
    zkSlotRecord array = zkPop(the);
    qwRemember(the, &array);
    qwOverflow(the, -2, nullptr, 0);
    --the->stack;
    qwInteger(the, the->stack, static_cast<long>(m_Titles.size()));
    FloorSet(the, array, qwID(the, "length"));
    Floor::Utf8Buffer utf8;
    for (std::size_t i = 0; i < m_Titles.size(); ++i) {
        qwOverflow(the, -2, nullptr, 0);
        const char* text = utf8.Encode(m_Titles[i]);
        --the->stack;
        qwString(the, the->stack, text);
        FloorSet(the, array, static_cast<zkIndex>(i));
    }
    qwOverflow(the, -1, nullptr, 0);
    zkPush(the, array);
    qwForget(the, &array);
    zkVar(the, 2) = zkPop(the);

    qwOverflow(the, -5, nullptr, 0);
    for (long i = 2; i >= 0; --i) zkPush(the, zkVar(the, i));
    --the->stack;
    qwInteger(the, the->stack, 3);
    zkPush(the, zkGlobal(the));
    qwNewID(the, qwID(the, "BenchAsync"));
    result = zkPop(the);
    return result;
}

void CTarselMessageBenchAsync::FloorConvertFromNox(zkMachineRecord* the, zkSlotRecord object)
{
    long type = qwToInteger(the, FloorGet(the, object, qwID(the, "msgType")));
    static_cast<Tarsel::CTarselMessageTypes&>(*this) = Tarsel::CTarselMessageTypes(type);
    if (type != 1) return;
    m_ID = qwToInteger(the, FloorGet(the, object, qwID(the, "ID")));
    zkSlotRecord array = *FloorGet(the, object, qwID(the, "Titles"));
    qwRemember(the, &array);
    long length = qwToInteger(the, FloorGet(the, array, qwID(the, "length")));
    m_Titles.clear();
    if (length > 0 && length <= zkMaxArrayLength) {
        m_Titles.reserve(static_cast<std::size_t>(std::min(length, 1024L)));
        for (long i = 0; i < length; ++i)
            Floor::DecodeUtf8(qwToString(the, FloorGet(the, array, i)), m_Titles.emplace_back());
    }
    qwForget(the, &array);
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

// range(0) titles "Track title n° <i>", or with range(1) > 0 one title of that
// many characters cut from the same text.
Bench MakeMessage(const benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto length = static_cast<std::size_t>(state.range(1));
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
// first; `between` runs untimed after each of them.
template <class Generic, class FloorPath, class Between>
void Paired(benchmark::State& state, Generic&& generic, FloorPath&& floor, Between&& between)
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
    state.counters["generic_us"] = benchmark::Counter(g, benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] = benchmark::Counter(f, benchmark::Counter::kAvgIterations);
    state.counters["generic/floor"] = f > 0 ? g / f : 0;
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
    const Bench m = MakeMessage(state);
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

void ScriptRoundTrip(benchmark::State& state)
{
    Bench m = MakeMessage(state);
    Host::Machine machine;
    machine.DefineConstructor("BenchAsync", {"msgType", "ID", "Titles"});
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
        if (!(generic == floor) || a.m_Titles != m.m_Titles || b.m_Titles != m.m_Titles)
            return state.SkipWithError("the floor's script object differs from the generic one");
    }
    Paired(
        state,
        [&] {
            Bench back;
            machine.Call([&] { back.ConvertFromNox(machine.the(), m.ConvertToNox(machine.the())); });
            benchmark::DoNotOptimize(back);
        },
        [&] {
            Bench back;
            machine.Call([&] { back.FloorConvertFromNox(machine.the(), m.FloorConvertToNox(machine.the())); });
            benchmark::DoNotOptimize(back);
        },
        [&] { machine.Collect(); });
}

void Copy(benchmark::State& state)
{
    const Bench m = MakeMessage(state);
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

void Cases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"titles", "length"});
    b->Args({0, 0})->Args({1000, 0})->Args({100000, 0})->Args({1, 1 << 20});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BagRoundTrip)->Name("Bag")->Apply(Cases);
BENCHMARK(ScriptRoundTrip)->Name("Script")->Apply(Cases);
BENCHMARK(Copy)->Name("CopyTo")->Apply(Cases);

}  // namespace

int main(int argc, char** argv)
{
    // The test hooks' allocator is present only where an executable linked it in.
    const bool hooks = dlsym(RTLD_DEFAULT, "_ZN8Platform10TaskMemory10LiveBlocksEv") != nullptr;
    benchmark::AddCustomContext("task allocator",
                                hooks ? "test hooks (block counter, failure countdown)"
                                      : "as programs get it (no test hooks)");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
