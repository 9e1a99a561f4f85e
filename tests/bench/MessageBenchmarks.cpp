// Generic (descriptor-driven) marshalling against a hand-written baseline that
// does only the unavoidable work: the same bag entries, the same engine calls and
// the same text conversions, for a small message and for one carrying a
// 1,000-element wide-string vector.
#include "MessageTestDriver.h"

#include "Messages/framework/Marshal.h"
#include "Messages/framework/Utf8.h"

#include <benchmark/benchmark.h>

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

    // The baseline: the same work written out by hand.
    long HandGetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const;
    long HandSetMessageInfo(const Tarsel::CMessageInfo& info);
    zkSlotRecord HandConvertToNox(zkMachineRecord* the);
    void HandConvertFromNox(zkMachineRecord* the, zkSlotRecord object);
};

TSL_LAYOUT(CTarselMessageBenchAsync) {
    static constexpr FieldDesc fields[] = {TSL_FIELD(ID, 10), TSL_FIELD(Titles, 11)};
    static constexpr TypeRow rows[] = {TSL_ROW((1), ID, Titles)};
    static constexpr MessageDescriptor descriptor{"BenchAsync", fields, rows};
};

TSL_DEFINE_MESSAGE(CTarselMessageBenchAsync, "{00000000-0000-0000-0000-0000000000BE}")

long CTarselMessageBenchAsync::HandGetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const
{
    info.AddLongValue(0, GetType());
    name = m_strMessageName;
    if (GetType() != 1) return S_OK;
    long hr = info.AddLongValue(10, m_ID);
    if (FAILED(hr)) return hr;
    return info.AddWStringVector(11, m_Titles);
}

long CTarselMessageBenchAsync::HandSetMessageInfo(const Tarsel::CMessageInfo& info)
{
    long type = GetType();
    if (SUCCEEDED(info.ReadLongValue(0, type)))
        static_cast<Tarsel::CTarselMessageTypes&>(*this) = Tarsel::CTarselMessageTypes(type);
    if (type != 1) return S_OK;
    long hr = info.ReadLongValue(10, m_ID);
    if (FAILED(hr)) return hr;
    return info.ReadWStringVector(11, m_Titles);
}

namespace {
void HandPushText(zkMachineRecord* the, const std::wstring& text)
{
    --the->stack;
    qwString(the, the->stack, WStringToUtf8(text).c_str());
}
void HandSet(zkMachineRecord* the, const zkSlotRecord& object, zkIndex id)
{
    zkPush(the, object);
    qwSetID(the, id);
    ++the->stack;
}
zkSlotRecord* HandGet(zkMachineRecord* the, const zkSlotRecord& object, zkIndex id)
{
    qwOverflow(the, -1, nullptr, 0);
    zkPush(the, object);
    qwGetID(the, id);
    the->scratch = zkPop(the);
    return &the->scratch;
}
}  // namespace

zkSlotRecord CTarselMessageBenchAsync::HandConvertToNox(zkMachineRecord* the)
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
    HandSet(the, array, qwID(the, "length"));
    for (std::size_t i = 0; i < m_Titles.size(); ++i) {
        qwOverflow(the, -2, nullptr, 0);
        HandPushText(the, m_Titles[i]);
        HandSet(the, array, static_cast<zkIndex>(i));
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
    qwRemember(the, &result);
    qwForget(the, &result);
    return result;
}

void CTarselMessageBenchAsync::HandConvertFromNox(zkMachineRecord* the, zkSlotRecord object)
{
    long type = qwToInteger(the, HandGet(the, object, qwID(the, "msgType")));
    static_cast<Tarsel::CTarselMessageTypes&>(*this) = Tarsel::CTarselMessageTypes(type);
    if (type != 1) return;
    m_ID = qwToInteger(the, HandGet(the, object, qwID(the, "ID")));
    zkSlotRecord array = *HandGet(the, object, qwID(the, "Titles"));
    qwRemember(the, &array);
    long length = qwToInteger(the, HandGet(the, array, qwID(the, "length")));
    m_Titles.clear();
    if (length > 0 && length <= 0x7FFFFFFF) {
        m_Titles.reserve(static_cast<std::size_t>(std::min(length, 1024L)));
        for (long i = 0; i < length; ++i) m_Titles.push_back(Utf8ToWString(qwToString(the, HandGet(the, array, i))));
    }
    qwForget(the, &array);
}

namespace {

using Bench = CTarselMessageBenchAsync;

Bench MakeMessage(std::size_t titles)
{
    std::vector<std::wstring> list;
    for (std::size_t i = 0; i < titles; ++i) list.push_back(L"Track title n\u00b0 " + std::to_wstring(i));
    return Bench(Bench::Type1, 42, std::move(list));
}

template <bool Generic> void BagRoundTrip(benchmark::State& state)
{
    Bench m = MakeMessage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TestDriver::OwnedBag bag;
        std::string name;
        Bench back;
        if constexpr (Generic) {
            m.GetMessageInfo(bag.info, name);
            back.SetMessageInfo(bag.info);
        } else {
            m.HandGetMessageInfo(bag.info, name);
            back.HandSetMessageInfo(bag.info);
        }
        benchmark::DoNotOptimize(back);
    }
}

template <bool Generic> void ScriptRoundTrip(benchmark::State& state)
{
    Bench m = MakeMessage(static_cast<std::size_t>(state.range(0)));
    Host::Machine machine;
    machine.DefineConstructor("BenchAsync", {"msgType", "ID", "Titles"});
    for (auto _ : state) {
        Bench back;
        machine.Call([&] {
            if constexpr (Generic) {
                back.ConvertFromNox(machine.the(), m.ConvertToNox(machine.the()));
            } else {
                back.HandConvertFromNox(machine.the(), m.HandConvertToNox(machine.the()));
            }
        });
        benchmark::DoNotOptimize(back);
        state.PauseTiming();
        machine.Collect();
        state.ResumeTiming();
    }
}

template <bool Generic> void Copy(benchmark::State& state)
{
    Bench m = MakeMessage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Tarsel::CTarselMessage* out = nullptr;
        if constexpr (Generic)
            m.CopyTo(&out);
        else
            out = new Bench(m.GetType() == 1 ? Bench(Bench::Type1, m.m_ID, m.m_Titles) : Bench());
        benchmark::DoNotOptimize(out);
        delete out;
    }
}

BENCHMARK(BagRoundTrip<true>)->Name("Bag/generic")->Arg(0)->Arg(1000);
BENCHMARK(BagRoundTrip<false>)->Name("Bag/baseline")->Arg(0)->Arg(1000);
BENCHMARK(ScriptRoundTrip<true>)->Name("Script/generic")->Arg(0)->Arg(1000);
BENCHMARK(ScriptRoundTrip<false>)->Name("Script/baseline")->Arg(0)->Arg(1000);
BENCHMARK(Copy<true>)->Name("CopyTo/generic")->Arg(0)->Arg(1000);
BENCHMARK(Copy<false>)->Name("CopyTo/baseline")->Arg(0)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
