// The shared driver for message tables: per class and type (or group of types),
// the bag it writes (keys, value types and values, in order), the script object
// it converts to, the object it reads back, and both halves of the accessor rule:
// the tested accessors of the fields the type carries work, every other one
// throws from the class's source file and leaves the message as it was.
// Expected values are written by hand in each table, never taken from the
// production descriptors.
#pragma once

#include "MessageClassList.h"
#include "Messages/framework/MessageInfo.h"
#include "Messages/framework/TarselException.h"
#include "Messages/framework/TarselMessage.h"
#include "ScriptEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace TestDriver {

// One bag entry as the tests see it: BSTRs as UTF-8 text (Null for a null BSTR),
// VT_I4/VT_UI4 as long, VT_BOOL as the raw number, VT_R4/VT_R8 as double.
struct BagEntry {
    long key;
    VARTYPE vt;
    std::vector<Host::Value> values;
    bool operator==(const BagEntry&) const = default;
};
std::ostream& operator<<(std::ostream& os, const BagEntry& e);

std::vector<BagEntry> Entries(const Tarsel::CMessageInfo& bag);
// Frees a bag as its receiver must: clears each value, frees each value array and the entry array.
void FreeBag(Tarsel::CMessageInfo& bag);

// A bag that frees itself.
struct OwnedBag {
    Tarsel::CMessageInfo info;
    OwnedBag() = default;
    OwnedBag(const OwnedBag&) = delete;
    ~OwnedBag() { FreeBag(info); }
};

// Shorthands for expected entries.
BagEntry Long(long key, long value);
BagEntry ULong(long key, unsigned long value);
BagEntry Bool(long key, bool value);
BagEntry Float(long key, float value);
BagEntry Double(long key, double value);
BagEntry Text(long key, const std::string& utf8);  // a BSTR holding the text
BagEntry Vector(long key, VARTYPE vt, std::vector<Host::Value> values);

// A script object built by a constructor call: the constructor name and arguments.
Host::Value Constructed(const std::string& constructor, std::vector<Host::Value> arguments,
                        std::vector<std::pair<std::string, Host::Value>> properties = {});
Host::Value Array(std::vector<Host::Value> elements);
Host::Value Plain(std::vector<std::pair<std::string, Host::Value>> properties);

// A GUID written as the message definitions write it, "{8-4-4-4-12}", parsed here
// on the test side. A malformed text fails the test that uses it.
GUID ParseGuid(std::string_view text);
// A GUID as "{8-4-4-4-12}" in capitals.
std::string GuidText(const GUID& g);

// A message's identity as GetMessageId and GetMessageVersion report it for a
// default-constructed message; one table row per class:
//     {"CTarselMessageX", "{...}", ReadId<CTarselMessageX>},
struct MessageId {
    long hr;
    GUID guid;
    std::string name;
    long versionHr;
    long version;
};
MessageId IdOf(Tarsel::CTarselMessage& m);
template <class M> MessageId ReadId()
{
    M m;
    return IdOf(m);
}
struct Identity {
    const char* name;  // the message name, the class name
    const char* guid;  // as text, "{8-4-4-4-12}"
    MessageId (*read)();
};
// Each row: S_OK, the GUID and the name; the version (100 but for the
// jukebox-adapter classes) with S_OK. With TSL_IDENTITY_RECORD set to a file,
// each row that runs is appended to it: a family's identity check runs the
// family's tests so and counts only the rows they ran
// (cmake/FamilyIdentityRows.cmake).
void ExpectIdentities(std::initializer_list<Identity> table, long version = 100);

// A tested accessor of a class: the text it throws when the message's type does
// not carry its field ("Unable to get X." or "Unable to set X."), and the call.
template <class M> struct Accessor {
    const char* text;
    void (*call)(M&);
};

// The field an accessor's text names: "Unable to get Name." gives "Name".
std::string_view FieldOf(const char* accessorText);

// A result's bag: keys 0, 1 and 2 (type, result code, result string), then `fields`.
std::vector<BagEntry> ResultBag(long type, long code, const std::string& text, std::vector<BagEntry> fields = {});
// A result's script object: the "ResultByType" constructor called with the type,
// then "Result", "ResultString" and `properties` set by name, in that order.
Host::Value ResultObject(const std::string& constructor, long type, long code, const std::string& text,
                         std::vector<std::pair<std::string, Host::Value>> properties = {});

// The message type in the expected values of a case that covers a group of
// types: the driver puts each type of the group in its place (the value of bag
// key 0, the script constructor's first argument).
inline constexpr long kType = -0x5A5A5A5A;

// One case of a table: how to make the message, or a group of types and how to
// make the message of each; the bag it writes (entries in order), the script
// object it converts to (Host::Null{} when none), for a request or one-way
// message the property names of its positional arguments after the type (to
// read the object back), and the fields its type carries, whose tested
// accessors work while every other tested accessor of the table throws. Written
// with designated initializers:
//     {.name = "type 1", .make = [] { return M(M::Type1, 7); }, .bag = {Long(0, 1), Long(10, 7)},
//      .script = Constructed("Tag", {1, 7}), .argumentNames = {"ID"}, .carries = {"ID"}},
//     {.name = "no field", .types = {2, 5}, .makeOf = [](long t) { return M(M::Misc1MessageType(t)); },
//      .bag = {Long(0, kType)}, .script = Constructed("Tag", {kType})},
template <class M> struct Case {
    const char* name;
    M (*make)() = nullptr;
    std::vector<long> types = {};
    M (*makeOf)(long type) = nullptr;
    std::vector<BagEntry> bag;
    Host::Value script = Host::Null{};
    std::vector<std::string> argumentNames = {};
    std::vector<std::string_view> carries = {};
};

// What a table's cases share: the script constructors to define, every tested
// accessor of the class (each case says which of their fields it carries), and
// the class's source file as the build gives it, "Messages/<Family>/<File>.cpp",
// which every refused accessor's exception names.
template <class M> struct Table {
    std::vector<std::string> constructors;
    std::vector<Accessor<M>> accessors = {};
    const char* file = nullptr;
};

// The message with its type set through key 0 of a bag, as a receiver would set
// it: also a type that no constructor offers. A result keeps its code and string.
template <class M> M Retyped(M m, long type)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, type);
    if constexpr (std::is_base_of_v<Tarsel::CTarselMessageResultTypes, M>) {
        bag.info.AddLongValue(1, m.GetResult());
        bag.info.AddStringValue(2, m.GetResultString());
    }
    m.SetMessageInfo(bag.info);
    return m;
}

// A message read back from the bag that `m` writes, into a fresh message.
template <class M> M ThroughBag(const M& m)
{
    OwnedBag bag;
    std::string name;
    m.GetMessageInfo(bag.info, name);
    M back;
    back.SetMessageInfo(bag.info);
    return back;
}

// The HRESULT of SetMessageInfo on `m` from a bag that `fill` fills.
template <class M, class Fill> long ReadBag(M& m, Fill&& fill)
{
    OwnedBag bag;
    fill(bag.info);
    return m.SetMessageInfo(bag.info);
}

// GetMessageInfo's HRESULT.
inline long BagResult(const Tarsel::CTarselMessage& m)
{
    OwnedBag bag;
    std::string name;
    return m.GetMessageInfo(bag.info, name);
}

// GetMessageInfo of `m` while the `nth` task allocation fails: its HRESULT, and
// the entries the bag holds afterwards. Nothing may leak.
template <class M> long WriteFailingAt(const M& m, long nth, std::vector<BagEntry>& entries)
{
    const long before = Platform::TaskMemory::LiveBlocks();
    long hr;
    {
        OwnedBag bag;
        std::string name;
        Platform::TaskMemory::FailAllocation(nth);
        hr = m.GetMessageInfo(bag.info, name);
        Platform::TaskMemory::FailAllocation(0);
        entries = Entries(bag.info);
    }
    EXPECT_EQ(Platform::TaskMemory::LiveBlocks(), before) << "leaked task memory";
    return hr;
}

// A copy made through CopyTo, owned by the caller as a receiver owns it.
template <class M> std::unique_ptr<M> CopiedTo(const M& m)
{
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    return std::unique_ptr<M>(static_cast<M*>(raw));
}

// A result of the given type, code and string, as a receiver would hold it.
template <class R> R ResultOfType(long type, long code = 0, std::string text = "")
{
    R r = Retyped(R(), type);
    r.SetResult(code);
    r.SetResultString(std::move(text));
    return r;
}

// A result built from its request as the receiver builds it, the request holding
// `type` (also a type no constructor of the request offers).
template <class R, class Q> R AnswerTo(long type)
{
    Q request = Retyped(Q(), type);
    return R(request);
}

// The script side of a message, reached without knowing its class.
using ClassList::OpsOf;
using ClassList::ScriptOps;

// Runs the script conversion of `m` in a fresh engine that knows `constructors`.
Host::Value ToScript(const ScriptOps& ops, Tarsel::CTarselMessage& m, const std::vector<std::string>& constructors);
template <class M> Host::Value ToScript(M& m, const std::vector<std::string>& constructors)
{
    return ToScript(OpsOf<M>(), m, constructors);
}
// Reads `m` from a script object built from `object`.
void FromScript(const ScriptOps& ops, Tarsel::CTarselMessage& m, const Host::Value& object);
template <class M> void FromScript(M& m, const Host::Value& object) { FromScript(OpsOf<M>(), m, object); }

// GetMessageInfo's entries; the name it hands back must be the message's.
std::vector<BagEntry> BagOf(const Tarsel::CTarselMessage& m);

// The object ConvertFromNox would read for what ConvertToNox built: "msgType" and
// the arguments by name, or a result's properties.
Host::Value ObjectToReadBack(const Host::Value& built, const std::vector<std::string>& argumentNames);

// The checks of one case that do not depend on the class: bag, its round trip,
// CopyTo, the script object and its round trip.
void CheckCase(const ScriptOps& ops, Tarsel::CTarselMessage& m, const std::vector<BagEntry>& bag,
               const Host::Value& script, const std::vector<std::string>& argumentNames,
               const std::vector<std::string>& constructors);
// The expected bag and script object of a case for one type of its group.
std::vector<BagEntry> ForType(std::vector<BagEntry> bag, long type);
Host::Value ForType(Host::Value script, long type);
// An accessor that must throw `text` with E_INVALIDARG from `file`, and leave the
// message's bag as it was. `invoke` calls `accessor` on the message.
void ExpectThrows(Tarsel::CTarselMessage& m, const char* text, const char* file, const std::vector<BagEntry>& bag,
                  void (*invoke)(const void* accessor, Tarsel::CTarselMessage& m), const void* accessor);
// An accessor of a carried field that must not throw.
void ExpectWorks(const char* text, void (*invoke)(const void* accessor, Tarsel::CTarselMessage& m),
                 const void* accessor, Tarsel::CTarselMessage& m);
// Every field that a case says it carries names a tested accessor of the table.
void ExpectCarriedFieldsKnown(const std::vector<std::string_view>& carries,
                              const std::vector<std::string_view>& accessorFields);

// One message of a case, made by `make`, of `type` as the expected values name it.
template <class M, class Make> void RunOne(const Case<M>& c, const Table<M>& table, Make make, long type)
{
    const std::vector<BagEntry> bag = ForType(c.bag, type);
    M m = make();
    CheckCase(OpsOf<M>(), m, bag, ForType(c.script, type), c.argumentNames, table.constructors);
    auto invoke = [](const void* accessor, Tarsel::CTarselMessage& message) {
        static_cast<const Accessor<M>*>(accessor)->call(static_cast<M&>(message));
    };
    std::vector<std::string_view> fields;
    for (const Accessor<M>& t : table.accessors) {
        fields.push_back(FieldOf(t.text));
        if (std::find(c.carries.begin(), c.carries.end(), fields.back()) != c.carries.end()) {
            M fresh = make();
            ExpectWorks(t.text, invoke, &t, fresh);
        } else {
            ExpectThrows(m, t.text, table.file, bag, invoke, &t);
        }
    }
    ExpectCarriedFieldsKnown(c.carries, fields);
}

template <class M> void RunCase(const Case<M>& c, const Table<M>& table)
{
    SCOPED_TRACE(c.name);
    if (c.make) {
        EXPECT_TRUE(c.types.empty() && !c.makeOf) << "a case has either make or types and makeOf";
        RunOne(
            c, table, [&] { return c.make(); }, kType);
        return;
    }
    ASSERT_TRUE(c.makeOf && !c.types.empty()) << "a case without make needs types and makeOf";
    for (long type : c.types) {
        SCOPED_TRACE("type " + std::to_string(type));
        RunOne(
            c, table, [&] { return c.makeOf(type); }, type);
    }
}
template <class M, std::size_t N> void RunCases(const Case<M> (&cases)[N], const std::type_identity_t<Table<M>>& table)
{
    for (const Case<M>& c : cases) RunCase(c, table);
}

}  // namespace TestDriver
