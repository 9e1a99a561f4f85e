// Every scalar member of every class has a value after construction: a member
// declared without its default (`long m_ViewID;`) keeps whatever the memory held,
// which a copy, a bag of the framework's keys only or a getter then hands on.
//
// Each class is built twice over memory filled with a pattern, two patterns in
// turn; a byte that holds the pattern both times is one the constructor never
// wrote. The class records name each scalar member a layout describes, with its
// place in the object (Messages/framework/ClassRecord.h), copy-only and keyless
// members included. The jukebox-adapter classes have no layout: every byte of
// theirs outside the framework's bases must be written (their members are
// numbers and vectors, which leave no padding between them).
#include "MessageClassList.h"
#include "Messages/framework/MessageDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// ---- Memory filled with a pattern ---------------------------------------------------
//
// The next allocation after Fill(pattern) is filled with the pattern; it is the
// message that the factory allocates before its constructor runs.
namespace {
int g_fill = -1;  // the pattern of the next allocation, or -1
void* g_filled = nullptr;
std::size_t g_filledSize = 0;
}  // namespace

void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (g_fill >= 0) {
        std::memset(p, g_fill, size);
        g_filled = p;
        g_filledSize = size;
        g_fill = -1;
    }
    return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Factory = Tarsel::CTarselMessage* (*)();

// The object's bytes once the factory has built it over memory filled with `fill`.
std::vector<unsigned char> BytesBuiltOver(unsigned char fill, Factory fresh)
{
    g_fill = fill;
    g_filled = nullptr;
    std::unique_ptr<Tarsel::CTarselMessage> m(fresh());
    g_fill = -1;
    const auto* start = static_cast<const unsigned char*>(dynamic_cast<const void*>(m.get()));
    if (start != g_filled) return {};
    return {start, start + g_filledSize};
}

// Which bytes of the object no constructor wrote: those that kept the pattern
// under both patterns.
std::vector<bool> UnwrittenBytes(Factory fresh)
{
    const std::vector<unsigned char> a = BytesBuiltOver(0xA5, fresh);
    const std::vector<unsigned char> b = BytesBuiltOver(0x5A, fresh);
    std::vector<bool> unwritten(a.size());
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) unwritten[i] = a[i] == 0xA5 && b[i] == 0x5A;
    return unwritten;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find(separator, from);
        parts.emplace_back(text.substr(from, to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

// The scalar members that the record of a class lists (its last column).
struct Scalar {
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 0;
};
std::vector<Scalar> ScalarsOf(const std::string& column)
{
    std::vector<Scalar> scalars;
    if (column == "-") return scalars;
    for (const std::string& entry : Split(column, ',')) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() != 3) return {};
        scalars.push_back({parts[0], std::stoul(parts[1]), std::stoul(parts[2])});
    }
    return scalars;
}

// The columns of each class's record, by class name. The section that holds the
// records pads them with zero bytes, which end a line here.
std::map<std::string, std::vector<std::string>> RecordsIn(std::string_view section)
{
    std::string text(section);
    std::replace(text.begin(), text.end(), '\0', '\n');
    std::map<std::string, std::vector<std::string>> records;
    for (const std::string& line : Split(text, '\n')) {
        std::vector<std::string> columns = Split(line, '\t');
        if (columns.size() > 1 && columns[0] == "class") records[columns[1]] = std::move(columns);
    }
    return records;
}

// What the class's constructor leaves unset: each scalar member the record lists
// that keeps a byte of the memory it was built on, or, for a class without a
// layout, each run of such bytes outside the framework's bases.
std::vector<std::string> MembersLeftUnset(const std::vector<std::string>& record, Factory fresh)
{
    const std::string& name = record.at(1);
    if (record.size() != 9) return {name + ": its record has " + std::to_string(record.size()) + " columns, not 9"};
    const std::vector<bool> unwritten = UnwrittenBytes(fresh);
    if (unwritten.empty()) return {name + ": the message was not the factory's allocation"};
    std::vector<std::string> problems;
    if (record[2] == "D") {
        for (const Scalar& s : ScalarsOf(record[8]))
            for (std::size_t i = s.offset; i < s.offset + s.size && i < unwritten.size(); ++i)
                if (unwritten[i]) {
                    problems.push_back(name + "::m_" + s.name +
                                       " keeps what the memory held before the constructor: give it a default "
                                       "(= 0, = false)");
                    break;
                }
        return problems;
    }
    // The framework's second base holds the type, the result and the result
    // string, whose unused characters no constructor writes.
    const std::unique_ptr<Tarsel::CTarselMessage> m(fresh());
    const auto* start = static_cast<const unsigned char*>(dynamic_cast<const void*>(m.get()));
    std::size_t baseFrom = 0;
    std::size_t baseTo = 0;
    if (const auto* r = dynamic_cast<const Tarsel::CTarselMessageResultTypes*>(m.get())) {
        baseFrom = reinterpret_cast<const unsigned char*>(r) - start;
        baseTo = baseFrom + sizeof(Tarsel::CTarselMessageResultTypes);
    } else if (const auto* t = dynamic_cast<const Tarsel::CTarselMessageTypes*>(m.get())) {
        baseFrom = reinterpret_cast<const unsigned char*>(t) - start;
        baseTo = baseFrom + sizeof(Tarsel::CTarselMessageTypes);
    }
    for (std::size_t i = 0; i < unwritten.size(); ++i) {
        if (!unwritten[i] || (i >= baseFrom && i < baseTo)) continue;
        std::size_t last = i;
        while (last + 1 < unwritten.size() && unwritten[last + 1] && !(last + 1 >= baseFrom && last + 1 < baseTo))
            ++last;
        problems.push_back(name + ": bytes " + std::to_string(i) + " to " + std::to_string(last) +
                           " of the object keep what the memory held before the constructor: a member without "
                           "its default");
        i = last;
    }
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
    std::ifstream in(TSL_CLASS_RECORDS, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << TSL_CLASS_RECORDS;
    std::stringstream text;
    text << in.rdbuf();
    const auto records = RecordsIn(text.str());
    for (const ClassList::Class& c : ClassList::Classes()) {
        const auto record = records.find(c.name);
        ASSERT_NE(record, records.end()) << c.name << " has no record";
        const std::vector<std::string> problems = MembersLeftUnset(record->second, c.ops.fresh);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
}

}  // namespace

// ---- A class copied with one member's default removed --------------------------------
//
// A copy of a transcoder request whose copy-only member, which no bag and no
// script object carries, was written without its default.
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
    static constexpr TypeRow rows[] = {TSL_ROW((5))};
    static constexpr MessageDescriptor descriptor{"DefaultsProbeResultByType", rows};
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
    long m_lVersion = 1;           // bytes 32 to 39, after the two bases (8 and 24 bytes)
    long m_ViewId;                 // bytes 40 to 47
    std::vector<long> m_Contents;  // bytes 48 to 71
};

namespace {

TEST(MemberDefaults, AMemberWithoutItsDefaultIsNamed)
{
    constexpr auto record = Tarsel::MakeRecord<
        Tarsel::WriteDescribedRecord<CTarselMessageDefaultsProbe, Tarsel::RecordFile{"Probe.cpp"}>>();
    const auto records = RecordsIn(std::string_view(record.text, sizeof record.text));
    ASSERT_EQ(records.count("CTarselMessageDefaultsProbe"), 1u);
    const std::vector<std::string>& columns = records.at("CTarselMessageDefaultsProbe");
    EXPECT_EQ(MembersLeftUnset(columns,
                               [] { return static_cast<Tarsel::CTarselMessage*>(new CTarselMessageDefaultsProbe()); }),
              std::vector<std::string>{"CTarselMessageDefaultsProbe::m_TrackID keeps what the memory held before the "
                                       "constructor: give it a default (= 0, = false)"});
}

TEST(MemberDefaults, AMemberOfAClassWithoutLayoutIsFoundByItsPlace)
{
    constexpr auto record = Tarsel::MakeRecord<
        Tarsel::WriteAdapterRecord<CTarselMessageAdapterProbe, Tarsel::RecordFile{"Probe.cpp"}, Tarsel::TypeSpan(1)>>();
    const auto records = RecordsIn(std::string_view(record.text, sizeof record.text));
    ASSERT_EQ(records.count("CTarselMessageAdapterProbe"), 1u);
    EXPECT_EQ(MembersLeftUnset(records.at("CTarselMessageAdapterProbe"),
                               [] { return static_cast<Tarsel::CTarselMessage*>(new CTarselMessageAdapterProbe()); }),
              std::vector<std::string>{"CTarselMessageAdapterProbe: bytes 40 to 47 of the object keep what the memory "
                                       "held before the constructor: a member without its default"});
}

}  // namespace
