/*
 * Turns messages, property bags and script objects into plain values that tests can compare with
 * ==, and builds the expected values in the same form. Entries and FromVariant flatten a bag, and
 * BagOf wraps them for a whole message. ToScript and FromScript run a class's script conversions
 * inside a fresh Host::Machine for each call. CheckCase joins these into one pass over bag, copy
 * and script object, while the Expect functions cover identities and accessors. Failures are
 * recorded through gtest rather than returned, so a helper can report a problem and still hand
 * back a value.
 */
#include "MessageTestDriver.h"

#include "CodePage.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <typeinfo>

namespace TestDriver {

namespace {
// Integers and booleans fold into long and floating types into double, so the value alone no
// longer tells VT_I4 from VT_UI4. BagEntry keeps the vt beside it for that reason. A boolean keeps
// its VARIANT number, so VARIANT_TRUE reads as -1, which is what Bool() expects.
Host::Value FromVariant(const VARIANT& v)
{
    switch (v.vt) {
    case VT_I4:
        return v.lVal;
    case VT_UI4:
        return static_cast<long>(v.ulVal);
    case VT_BOOL:
        return static_cast<long>(v.boolVal);
    case VT_R4:
        return static_cast<double>(v.fltVal);
    case VT_R8:
        return v.dblVal;
    case VT_BSTR: {
        // A null BSTR becomes Null, while an allocated BSTR of length zero becomes an empty
        // string. SysStringLen gives 0 for both, so without this line the two would compare equal.
        if (!v.bstrVal) return Host::Null{};
        std::wstring wide;
        Platform::CodePage::Utf16ToWide(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)), wide);
        std::string utf8;
        Platform::CodePage::WideToUtf8(wide, utf8);
        return utf8;
    }
    default:
        return Host::Undefined{};
    }
}
}  // namespace

std::ostream& operator<<(std::ostream& os, const BagEntry& e)
{
    os << "{key " << e.key << ", vt " << e.vt << ", [";
    for (const auto& v : e.values) os << Host::ToString(v) << " ";
    return os << "]}";
}

std::vector<BagEntry> Entries(const Tarsel::CMessageInfo& bag)
{
    std::vector<BagEntry> out;
    for (long i = 0; i < bag.m_lCount; ++i) {
        const auto& e = bag.m_pEntries[i];
        // The vt comes from the first value only, so a list of mixed types shows just its first
        // type here. An entry without values gets VT_EMPTY, and an expected empty list must
        // therefore be written with VT_EMPTY and not with its element type.
        BagEntry entry{e.key, e.count > 0 ? e.values[0].vt : VARTYPE(VT_EMPTY), {}};
        for (long k = 0; k < e.count; ++k) entry.values.push_back(FromVariant(e.values[k]));
        out.push_back(std::move(entry));
    }
    return out;
}

// Frees from the inside out: each VARIANT's content, then the value array that holds it, then the
// entry array. Resetting the pointer and the count makes a second call on the same bag harmless.
void FreeBag(Tarsel::CMessageInfo& bag)
{
    for (long i = 0; i < bag.m_lCount; ++i) {
        auto& e = bag.m_pEntries[i];
        for (long k = 0; k < e.count; ++k) VariantClear(&e.values[k]);
        CoTaskMemFree(e.values);
    }
    CoTaskMemFree(bag.m_pEntries);
    bag.m_pEntries = nullptr;
    bag.m_lCount = 0;
}

BagEntry Long(long key, long value) { return {key, VT_I4, {value}}; }
BagEntry ULong(long key, unsigned long value) { return {key, VT_UI4, {static_cast<long>(value)}}; }
BagEntry Bool(long key, bool value) { return {key, VT_BOOL, {value ? -1L : 0L}}; }
// The float is widened exactly as FromVariant widens a VT_R4, so the two compare equal without a
// tolerance. Float(10, 0.1f) holds the double nearest to nothing but that float, about
// 0.100000001, and not 0.1.
BagEntry Float(long key, float value) { return {key, VT_R4, {static_cast<double>(value)}}; }
BagEntry Double(long key, double value) { return {key, VT_R8, {value}}; }
BagEntry Text(long key, const std::string& utf8) { return {key, VT_BSTR, {utf8}}; }
BagEntry Vector(long key, VARTYPE vt, std::vector<Host::Value> values) { return {key, vt, std::move(values)}; }

Host::Value Constructed(const std::string& constructor, std::vector<Host::Value> arguments,
                        std::vector<std::pair<std::string, Host::Value>> properties)
{
    Host::Object o;
    o.constructor = constructor;
    o.arguments = std::move(arguments);
    o.properties = std::move(properties);
    return o;
}

Host::Value Array(std::vector<Host::Value> elements)
{
    Host::Object o;
    o.isArray = true;
    o.elements = std::move(elements);
    return o;
}

Host::Value Plain(std::vector<std::pair<std::string, Host::Value>> properties)
{
    Host::Object o;
    o.properties = std::move(properties);
    return o;
}

GUID ParseGuid(std::string_view text)
{
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    GUID g{};
    // Reads `digits` hex digits from position `at`, most significant first: "1F" gives 1 * 16 + 15
    // = 31. A bad digit, or a position past the end, records a failure and makes this group 0,
    // while the other groups are still parsed.
    auto hex = [&](std::size_t at, std::size_t digits) {
        unsigned long long v = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            const char c = i < text.size() ? text[i] : '?';
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) {
                ADD_FAILURE() << "malformed GUID text " << text;
                return 0ULL;
            }
            v = v * 16 + static_cast<unsigned>(d);
        }
        return v;
    };
    // The positions follow from the group lengths 8-4-4-4-12 between braces: hyphens at 9, 14, 19
    // and 24, the closing brace at 37, 38 characters in all. Text of another shape yields the zero
    // GUID and a failure.
    if (text.size() != 38 || text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' ||
        text[24] != '-' || text[37] != '}') {
        ADD_FAILURE() << "malformed GUID text " << text;
        return g;
    }
    g.Data1 = static_cast<std::uint32_t>(hex(1, 8));
    g.Data2 = static_cast<std::uint16_t>(hex(10, 4));
    g.Data3 = static_cast<std::uint16_t>(hex(15, 4));
    // Data4 spans two groups of the text: its first two bytes are the fourth group, and the other
    // six start at 25, after the last hyphen. The last byte, i = 5, reads characters 35 and 36.
    g.Data4[0] = static_cast<std::uint8_t>(hex(20, 2));
    g.Data4[1] = static_cast<std::uint8_t>(hex(22, 2));
    for (std::size_t i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<std::uint8_t>(hex(25 + 2 * i, 2));
    return g;
}

std::string GuidText(const GUID& g)
{
    // Room for the 38 characters of the text and the terminating zero.
    char text[39];
    std::snprintf(text,
                  sizeof text,
                  "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  g.Data1,
                  g.Data2,
                  g.Data3,
                  g.Data4[0],
                  g.Data4[1],
                  g.Data4[2],
                  g.Data4[3],
                  g.Data4[4],
                  g.Data4[5],
                  g.Data4[6],
                  g.Data4[7]);
    return text;
}

MessageId IdOf(Tarsel::CTarselMessage& m)
{
    MessageId id{};
    id.hr = m.GetMessageId(id.guid, id.name);
    id.versionHr = m.GetMessageVersion(id.version);
    return id;
}

void ExpectIdentities(std::initializer_list<Identity> table, long version)
{
    for (const Identity& e : table) {
        SCOPED_TRACE(e.name);
        const MessageId id = e.read();
        EXPECT_EQ(id.hr, S_OK);
        EXPECT_TRUE(id.guid == ParseGuid(e.guid)) << "GUID " << GuidText(id.guid) << " differs from " << e.guid;
        EXPECT_EQ(id.name, e.name);
        EXPECT_EQ(id.versionHr, S_OK);
        EXPECT_EQ(id.version, version);
    }
}

std::string_view FieldOf(const char* accessorText)
{
    std::string_view t(accessorText);
    // For "Unable to get ViewID." the prefix has 14 of the 21 characters, so substr(14, 6) gives
    // "ViewID" without the full stop. The result is a view into accessorText and must not outlive
    // it.
    for (std::string_view prefix : {"Unable to get ", "Unable to set "})
        if (t.starts_with(prefix) && t.ends_with('.')) return t.substr(prefix.size(), t.size() - prefix.size() - 1);
    ADD_FAILURE() << "not an accessor's text: " << t;
    return {};
}

// The type, code and text take keys 0, 1 and 2 and come first. Bags are compared as vectors, so
// the order of `fields` must also be the order in which the message writes them.
std::vector<BagEntry> ResultBag(long type, long code, const std::string& text, std::vector<BagEntry> fields)
{
    std::vector<BagEntry> out{Long(0, type), Long(1, code), Text(2, text)};
    for (BagEntry& e : fields) out.push_back(std::move(e));
    return out;
}

Host::Value ResultObject(const std::string& constructor, long type, long code, const std::string& text,
                         std::vector<std::pair<std::string, Host::Value>> properties)
{
    std::vector<std::pair<std::string, Host::Value>> all{{"Result", code}, {"ResultString", text}};
    for (auto& p : properties) all.push_back(std::move(p));
    return Constructed(constructor, {type}, std::move(all));
}

// Calls ops.toNox unconditionally, so a class whose ScriptOps holds null there must be kept away
// by the caller. The constructors are defined before the conversion runs, and Inspect works inside
// the same Call, leaving a host value that is returned after the machine is gone.
Host::Value ToScript(const ScriptOps& ops, Tarsel::CTarselMessage& m, const std::vector<std::string>& constructors)
{
    Host::Machine machine;
    for (const auto& c : constructors) machine.DefineConstructor(c);
    Host::Value out;
    machine.Call([&] { out = machine.Inspect(ops.toNox(m, machine.the())); });
    return out;
}

// Make and the conversion share one Call, so the slot is used only within the call that made it.
// No constructors are defined on this machine, which suits the plain objects that ObjectToReadBack
// builds.
void FromScript(const ScriptOps& ops, Tarsel::CTarselMessage& m, const Host::Value& object)
{
    Host::Machine machine;
    machine.Call([&] {
        zkSlotRecord slot = machine.Make(object);
        ops.fromNox(m, machine.the(), slot);
    });
}

// Also checks on every use that GetMessageInfo reports the same name as GetMessageId. Entries
// copies the values out, so the result does not depend on the bag.
std::vector<BagEntry> BagOf(const Tarsel::CTarselMessage& m)
{
    OwnedBag bag;
    std::string name;
    GUID guid{};
    std::string ownName;
    m.GetMessageId(guid, ownName);
    m.GetMessageInfo(bag.info, name);
    EXPECT_EQ(name, ownName);
    return Entries(bag.info);
}

void CheckCase(const ScriptOps& ops, Tarsel::CTarselMessage& m, const std::vector<BagEntry>& bag,
               const Host::Value& script, const std::vector<std::string>& argumentNames,
               const std::vector<std::string>& constructors)
{
    // Bag: the entries, and a round trip into a fresh message.
    EXPECT_EQ(BagOf(m), bag);
    {
        OwnedBag written;
        std::string name;
        m.GetMessageInfo(written.info, name);
        // The read goes into a fresh message because a bag read appends to the lists already held.
        // Reading back into `m` would double each list and the bags would differ.
        std::unique_ptr<Tarsel::CTarselMessage> back(ops.fresh());
        back->SetMessageInfo(written.info);
        EXPECT_EQ(BagOf(*back), bag) << "after SetMessageInfo";
    }

    // Copy: a message of the same class with the same bag.
    {
        Tarsel::CTarselMessage* raw = nullptr;
        m.CopyTo(&raw);
        std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
        // A null copy ends CheckCase here, so the script checks below do not run for that case.
        ASSERT_NE(copy, nullptr);
        // typeid on a reference to a polymorphic object gives its dynamic type, so a CopyTo that
        // produces another class is caught even if the bags agree.
        const Tarsel::CTarselMessage& copied = *copy;
        EXPECT_EQ(typeid(copied), typeid(m));
        EXPECT_EQ(BagOf(*copy), bag) << "after CopyTo";
    }

    // Script object, and reading it back.
    Host::Value built = ToScript(ops, m, constructors);
    EXPECT_EQ(built, script) << Host::ToString(built);
    // ObjectToReadBack needs an object, and std::get would throw for anything else. A case that
    // expects Null has nothing to read back.
    if (!std::holds_alternative<Host::Null>(script.v) && std::holds_alternative<Host::Object>(built.v)) {
        std::unique_ptr<Tarsel::CTarselMessage> back(ops.fresh());
        FromScript(ops, *back, ObjectToReadBack(built, argumentNames));
        Host::Value again = ToScript(ops, *back, constructors);
        EXPECT_EQ(again, script) << "after ConvertFromNox: " << Host::ToString(again);
    }
}

std::vector<BagEntry> ForType(std::vector<BagEntry> bag, long type)
{
    // kType marks the place of the type in a shared expectation. Only a single value under key 0
    // that equals kType is replaced; a type written out in the table stays, and so does kType
    // under another key.
    for (BagEntry& e : bag)
        if (e.key == 0 && e.values.size() == 1 && e.values[0] == Host::Value(kType)) e.values[0] = type;
    return bag;
}

Host::Value ForType(Host::Value script, long type)
{
    // In a script object the type is the first constructor argument, so only that place is
    // examined. Null and other values without arguments pass through unchanged.
    if (auto* o = std::get_if<Host::Object>(&script.v))
        if (!o->arguments.empty() && o->arguments[0] == Host::Value(kType)) o->arguments[0] = type;
    return script;
}

namespace {
// The report names E_INVALIDARG and `file` as where the exception was thrown.
void ExpectReportFrom(const std::wstring& report, std::wstring_view file)
{
    SCOPED_TRACE(std::string(file.begin(), file.end()));
    ASSERT_FALSE(report.empty()) << "did not throw";
    EXPECT_NE(report.find(L"hr = 0x80070057"), std::wstring::npos);
    // The file name must follow "line = " directly, so a report that puts a directory before it
    // does not match.
    EXPECT_NE(report.find(L"line = " + std::wstring(file)), std::wstring::npos) << "the report names another file";
}
}  // namespace

void ExpectThrows(Tarsel::CTarselMessage& m, const char* text, const char* file, const std::vector<BagEntry>& bag,
                  void (*invoke)(const void* accessor, Tarsel::CTarselMessage& m), const void* accessor)
{
    SCOPED_TRACE(text);
    try {
        invoke(accessor, m);
        ADD_FAILURE() << "did not throw";
    } catch (CTarselException& e) {
        const std::string_view t(text);
        // The text is widened character by character, which is right only for ASCII texts.
        EXPECT_EQ(e.GetMsg(), std::wstring(t.begin(), t.end()));
        if (file) {
            ExpectReportFrom(e.GetReport(), std::wstring(file, file + std::strlen(file)));
        } else {
            ADD_FAILURE() << "the table names no source file for the accessors' exceptions";
        }
    }
    // Runs whether or not the accessor threw, so a setter that stores its value before throwing is
    // caught too.
    EXPECT_EQ(BagOf(m), bag) << "the accessor changed the message";
}

// Checks only that no CTarselException comes out; what the accessor returns or stores is not
// examined here.
void ExpectWorks(const char* text, void (*invoke)(const void* accessor, Tarsel::CTarselMessage& m),
                 const void* accessor, Tarsel::CTarselMessage& m)
{
    try {
        invoke(accessor, m);
    } catch (CTarselException&) {
        ADD_FAILURE() << "the accessor of a carried field threw: " << text;
    }
}

void ExpectCarriedFieldsKnown(const std::vector<std::string_view>& carries,
                              const std::vector<std::string_view>& accessorFields)
{
    // The check goes one way: each carried field needs a tested accessor, but an accessor whose
    // field is not carried is no failure. It catches a misspelt name in a case's list.
    for (std::string_view field : carries)
        EXPECT_NE(std::find(accessorFields.begin(), accessorFields.end(), field), accessorFields.end())
            << "the case carries " << field << ", which no tested accessor of the table names";
}

Host::Value ObjectToReadBack(const Host::Value& built, const std::vector<std::string>& argumentNames)
{
    const auto& o = std::get<Host::Object>(built.v);
    std::vector<std::pair<std::string, Host::Value>> props;
    // Constructor arguments become named properties, as the read looks values up by name.
    // Arguments {5, "a"} with argumentNames {"Path"} give msgType 5 and Path "a", followed by the
    // object's own properties. The i + 1 skips the type, and at() throws if the object has fewer
    // arguments than the names call for.
    props.emplace_back("msgType", o.arguments.at(0));
    for (std::size_t i = 0; i < argumentNames.size(); ++i) props.emplace_back(argumentNames[i], o.arguments.at(i + 1));
    for (const auto& p : o.properties) props.push_back(p);
    return Plain(std::move(props));
}

}  // namespace TestDriver
