// The shared driver for message tables: per class and type, the bag it writes
// (keys, value types and values, in order), the script object it converts to,
// the object it reads back, and the accessors that throw. Expected values are
// written by hand in each table, never taken from the production descriptors.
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
template <class M> MessageId ReadId()
{
    M m;
    MessageId id{};
    id.hr = m.GetMessageId(id.guid, id.name);
    id.versionHr = m.GetMessageVersion(id.version);
    return id;
}
struct Identity {
    const char* name;  // the message name, the class name
    const char* guid;  // as text, "{8-4-4-4-12}"
    MessageId (*read)();
};
// Each row: S_OK, the GUID and the name; version 100 with S_OK.
void ExpectIdentities(std::initializer_list<Identity> table);

// An accessor expected to throw: "Unable to get X." or "Unable to set X.", and the call.
template <class M> struct Throwing {
    const char* text;
    void (*call)(M&);
};

// The report of the CTarselException that `call` throws, or an empty text when it throws none.
template <class F> std::wstring ReportOf(F&& call)
{
    try {
        call();
    } catch (CTarselException& e) {
        return e.GetReport();
    }
    return L"";
}

// A refused accessor: `call` throws with E_INVALIDARG, and its report names `file`
// (the class's source file as the build gives it, "Messages/<Family>/<File>.cpp")
// as where it was thrown.
void ExpectReportFrom(const std::wstring& report, std::wstring_view file);
template <class F> void ExpectThrownFrom(std::wstring_view file, F&& call) { ExpectReportFrom(ReportOf(call), file); }
template <class F> void ExpectThrownFrom(std::string_view file, F&& call)
{
    ExpectReportFrom(ReportOf(call), std::wstring(file.begin(), file.end()));
}

// The field an accessor's text names: "Unable to get Name." gives "Name".
std::string_view FieldOf(const char* throwingText);

// The accessors of `all` except those of the named fields: for a type, every
// tested accessor but those of the fields the type carries.
template <class M>
std::vector<Throwing<M>> AllBut(const std::vector<Throwing<M>>& all, std::initializer_list<std::string_view> carried)
{
    std::vector<Throwing<M>> out;
    for (const Throwing<M>& t : all)
        if (std::find(carried.begin(), carried.end(), FieldOf(t.text)) == carried.end()) out.push_back(t);
    return out;
}

// A result's bag: keys 0, 1 and 2 (type, result code, result string), then `fields`.
std::vector<BagEntry> ResultBag(long type, long code, const std::string& text, std::vector<BagEntry> fields = {});
// A result's script object: the "ResultByType" constructor called with the type,
// then "Result", "ResultString" and `properties` set by name, in that order.
Host::Value ResultObject(const std::string& constructor, long type, long code, const std::string& text,
                         std::vector<std::pair<std::string, Host::Value>> properties = {});

// One case of a table: how to make the message, the bag it writes (entries in
// order), the script object it converts to (Host::Null{} when none), for a request
// or one-way message the property names of its positional arguments after the
// type (to read the object back), and the accessors that throw for it. Written
// with designated initializers:
//     {.name = "type 1", .make = [] { return M(M::Type1, 7); }, .bag = {Long(0, 1), Long(10, 7)},
//      .script = Constructed("Tag", {1, 7}), .argumentNames = {"ID"}, .throwing = {...}},
template <class M> struct Case {
    const char* name;
    M (*make)();
    std::vector<BagEntry> bag;
    Host::Value script = Host::Null{};
    std::vector<std::string> argumentNames = {};
    std::vector<Throwing<M>> throwing = {};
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
// An accessor that must throw `text` with E_INVALIDARG and leave the message's bag as it was.
// `invoke` calls `accessor` on the message.
void ExpectThrows(Tarsel::CTarselMessage& m, const char* text, const std::vector<BagEntry>& bag,
                  void (*invoke)(const void* accessor, Tarsel::CTarselMessage& m), const void* accessor);

template <class M> void RunCase(const Case<M>& c, const std::vector<std::string>& constructors)
{
    SCOPED_TRACE(c.name);
    M m = c.make();
    CheckCase(OpsOf<M>(), m, c.bag, c.script, c.argumentNames, constructors);
    for (const Throwing<M>& t : c.throwing) {
        auto invoke = [](const void* accessor, Tarsel::CTarselMessage& message) {
            static_cast<const Throwing<M>*>(accessor)->call(static_cast<M&>(message));
        };
        ExpectThrows(m, t.text, c.bag, invoke, &t);
    }
}
template <class M, std::size_t N> void RunCases(const Case<M> (&cases)[N], const std::vector<std::string>& constructors)
{
    for (const Case<M>& c : cases) RunCase(c, constructors);
}

}  // namespace TestDriver
