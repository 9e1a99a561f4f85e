// Every scalar member of every class has a value after each construction the
// library offers: a member declared without its default (`long m_ViewID;`) keeps
// whatever the memory held, which a copy, a bag of the framework's keys only or a
// getter then hands on.
//
// Each class is built twice in memory filled with a pattern, two patterns in
// turn, as its constructors build it (ClassList::Construction: never zero-filled
// first); a byte that holds the pattern both times is one the constructor never
// wrote. A result is built so by default and from its request, as a receiver
// answers a request. The class list names each scalar member a layout describes,
// with its place in the object, copy-only and keyless members included. The
// jukebox-adapter classes have no layout: every byte of theirs outside the
// framework's bases must be written (their members are numbers and vectors,
// which leave no padding between them).
#include "MessageClassList.h"
#include "Messages/framework/MessageDefinition.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

// ---- Classes copied with one member's default removed -------------------------------
//
// A copy of a transcoder request whose copy-only member, which no bag and no
// script object carries, was written without its default, and of a result whose
// member was.
class CTarselMessageDefaultsProbe : public Tarsel::CTarselMessageSync<class CTarselMessageDefaultsProbeResult>,
                                    public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDefaultsProbeMessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageDefaultsProbe)
    CTarselMessageDefaultsProbe(CTarselMessageDefaultsProbeMessageType type, long BatchID, std::wstring TrackPath)
        : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_TrackPath(std::move(TrackPath))
    {
    }

private:
    long m_BatchID = 0;
    long m_TrackID;
    std::wstring m_TrackPath;
    bool m_Enabled = false;
    double m_Ratio = 0;
};

class CTarselMessageDefaultsProbeResult : public Tarsel::CTarselMessageResult,
                                          public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageDefaultsProbeResult, CTarselMessageDefaultsProbe)

private:
    std::vector<long> m_TrackIDs;
    long m_Count;
    bool m_Done = false;
};

TSL_LAYOUT(CTarselMessageDefaultsProbe)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_COPY_ONLY(TrackID, TSL_NO_KEY),
        TSL_FIELD(TrackPath, 12),
        TSL_FIELD(Enabled, TSL_NO_KEY),
        TSL_FIELD(Ratio, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((5), BatchID, TrackPath, Enabled, Ratio),
    };
    static constexpr MessageDescriptor descriptor{"DefaultsProbe", fields, rows};
};
TSL_LAYOUT(CTarselMessageDefaultsProbeResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TrackIDs, 10),
        TSL_FIELD(Count, 11),
        TSL_FIELD(Done, 12),
    };
    static constexpr TypeRow rows[] = {TSL_ROW((5), TrackIDs, Count, Done)};
    static constexpr MessageDescriptor descriptor{"DefaultsProbeResultByType", fields, rows};
};
TSL_DEFINE_REQUEST(CTarselMessageDefaultsProbe, "{00000000-0000-0000-0000-0000000000D1}")
TSL_DEFINE_MESSAGE(CTarselMessageDefaultsProbeResult, "{00000000-0000-0000-0000-0000000000D2}")

// A class written by hand, as the jukebox adapters are, with one member left
// without its default.
class CTarselMessageAdapterProbe : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    CTarselMessageAdapterProbe() : Tarsel::CTarselMessageTypes(-1) {}
    long GetMessageId(GUID&, std::string&) const override { return S_OK; }
    long SetMessageVersion(long) override { return S_OK; }
    long GetMessageVersion(long& version) const override
    {
        version = m_lVersion;
        return S_OK;
    }
    long SetMessageInfo(const Tarsel::CMessageInfo&) override { return S_OK; }
    long GetMessageInfo(Tarsel::CMessageInfo&, std::string&) const override { return S_OK; }
    TSL_HIDES_BASE_OVERLOADS(void CopyTo(Tarsel::CTarselMessage**) const override{})

private:
    // The test reads the last two as bytes only, never by name.
    long m_lVersion = 1;                            // bytes 32 to 39, after the two bases (8 and 24 bytes)
    [[maybe_unused]] long m_ViewId;                 // bytes 40 to 47
    [[maybe_unused]] std::vector<long> m_Contents;  // bytes 48 to 71
};

namespace {

using Build = Tarsel::CTarselMessage* (*)(void* at);

// A message built in memory filled with a pattern: its bytes as the constructor
// left them, and where the framework's second base lies in it (the type, the
// result and the result string, whose unused characters no constructor writes).
struct Built {
    std::vector<unsigned char> bytes;
    std::size_t baseFrom = 0;
    std::size_t baseTo = 0;
};
Built BuildOver(unsigned char fill, const ClassList::Construction& how, Build build)
{
    void* at = ::operator new(how.size, std::align_val_t(how.align));
    std::memset(at, fill, how.size);
    Tarsel::CTarselMessage* m = build(at);
    Built built;
    const auto* start = static_cast<const unsigned char*>(at);
    if (dynamic_cast<void*>(m) == at) built.bytes.assign(start, start + how.size);
    if (const auto* r = dynamic_cast<const Tarsel::CTarselMessageResultTypes*>(m)) {
        built.baseFrom = reinterpret_cast<const unsigned char*>(r) - start;
        built.baseTo = built.baseFrom + sizeof(Tarsel::CTarselMessageResultTypes);
    } else if (const auto* t = dynamic_cast<const Tarsel::CTarselMessageTypes*>(m)) {
        built.baseFrom = reinterpret_cast<const unsigned char*>(t) - start;
        built.baseTo = built.baseFrom + sizeof(Tarsel::CTarselMessageTypes);
    }
    m->~CTarselMessage();
    ::operator delete(at, std::align_val_t(how.align));
    return built;
}

// What one construction of the class leaves unset (`how` names it in each
// problem): each scalar member of `scalars` that keeps a byte of the memory it
// was built in, or, for a class without a layout, each run of such bytes outside
// the framework's bases.
std::vector<std::string> MembersLeftUnset(const char* name, ClassList::Kind kind,
                                          std::span<const ClassList::Scalar> scalars,
                                          const ClassList::Construction& construction, Build build, const char* how)
{
    const Built a = BuildOver(0xA5, construction, build);
    const Built b = BuildOver(0x5A, construction, build);
    if (a.bytes.empty() || b.bytes.empty()) return {std::string(name) + ": the message does not start its memory"};
    std::vector<bool> unwritten(a.bytes.size());
    for (std::size_t i = 0; i < unwritten.size(); ++i) unwritten[i] = a.bytes[i] == 0xA5 && b.bytes[i] == 0x5A;

    std::vector<std::string> problems;
    if (kind == ClassList::Kind::Described) {
        for (const ClassList::Scalar& s : scalars) {
            if (s.offset + s.size > unwritten.size()) {
                problems.push_back(std::string(name) + "::m_" + s.name + " lies outside the object");
                continue;
            }
            for (std::size_t i = s.offset; i < s.offset + s.size; ++i)
                if (unwritten[i]) {
                    problems.push_back(std::string(name) + "::m_" + s.name + " keeps what the memory held before " +
                                       how + ": give it a default (= 0, = false)");
                    break;
                }
        }
        return problems;
    }
    const auto inBase = [&](std::size_t i) { return i >= a.baseFrom && i < a.baseTo; };
    for (std::size_t i = 0; i < unwritten.size(); ++i) {
        if (!unwritten[i] || inBase(i)) continue;
        std::size_t last = i;
        while (last + 1 < unwritten.size() && unwritten[last + 1] && !inBase(last + 1)) ++last;
        problems.push_back(std::string(name) + ": bytes " + std::to_string(i) + " to " + std::to_string(last) +
                           " of the object keep what the memory held before " + how + ": a member without its default");
        i = last;
    }
    return problems;
}

// Every construction of the class that the list names: by default, and for a
// result also from its request.
std::vector<std::string> MembersLeftUnset(const ClassList::Class& c)
{
    std::vector<std::string> problems;
    const ClassList::Construction& how = c.construction;
    if (how.byDefault)
        problems = MembersLeftUnset(c.name, c.kind, c.scalars, how, how.byDefault, "default construction");
    if (how.forRequest)
        for (std::string& p :
             MembersLeftUnset(c.name, c.kind, c.scalars, how, how.forRequest, "construction from its request"))
            problems.push_back(std::move(p));
    if (!how.byDefault && !how.forRequest) problems.push_back(std::string(c.name) + ": no construction to check");
    return problems;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(MemberDefaults, ConstructionGivesEveryScalarMemberAValue)
{
    for (const ClassList::Class& c : ClassList::Classes()) {
        const std::unique_ptr<Tarsel::CTarselMessage> m(c.ops.fresh());
        const bool result = dynamic_cast<Tarsel::CTarselMessageResultTypes*>(m.get()) != nullptr;
        EXPECT_EQ(c.construction.forRequest != nullptr, result)
            << c.name
            << (result ? ": a result that the list does not build from its request"
                       : ": not a result, yet the list builds it from a request");
        const std::vector<std::string> problems = MembersLeftUnset(c);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
}

// A probe described by its layout as the class list lists it, with the scalar
// members that the class records give (Request: its request, for a result).
template <class X, class Request = void> ClassList::Class Listed(const char* name)
{
    static const std::vector<ClassList::Scalar> scalars = [] {
        std::vector<ClassList::Scalar> found;
        Tarsel::ForEachScalarMember(Tarsel::Layout<X>::descriptor,
                                    [&](const char* field, std::size_t offset, std::size_t size) {
                                        found.push_back({field, offset, size});
                                    });
        return found;
    }();
    return {.name = name,
            .kind = ClassList::Kind::Described,
            .ops = ClassList::OpsOf<X>(),
            .file = "Probe.cpp",
            .construction = ClassList::ConstructionOf<X, Request>(),
            .scalars = scalars};
}

TEST(MemberDefaults, AMemberWithoutItsDefaultIsNamed)
{
    using Q = CTarselMessageDefaultsProbe;
    using R = CTarselMessageDefaultsProbeResult;
    EXPECT_EQ(MembersLeftUnset(Listed<Q>("CTarselMessageDefaultsProbe")),
              std::vector<std::string>{"CTarselMessageDefaultsProbe::m_TrackID keeps what the memory held before "
                                       "default construction: give it a default (= 0, = false)"});
    EXPECT_EQ(MembersLeftUnset(Listed<R, Q>("CTarselMessageDefaultsProbeResult")),
              (std::vector<std::string>{
                  "CTarselMessageDefaultsProbeResult::m_Count keeps what the memory held before default "
                  "construction: give it a default (= 0, = false)",
                  "CTarselMessageDefaultsProbeResult::m_Count keeps what the memory held before construction from "
                  "its request: give it a default (= 0, = false)"}));
}

TEST(MemberDefaults, AMemberOfAClassWithoutLayoutIsFoundByItsPlace)
{
    const ClassList::Class adapter{.name = "CTarselMessageAdapterProbe",
                                   .kind = ClassList::Kind::Adapter,
                                   .construction = ClassList::ConstructionOf<CTarselMessageAdapterProbe, void>()};
    EXPECT_EQ(MembersLeftUnset(adapter),
              std::vector<std::string>{"CTarselMessageAdapterProbe: bytes 40 to 47 of the object keep what the "
                                       "memory held before default construction: a member without its default"});
}

}  // namespace
