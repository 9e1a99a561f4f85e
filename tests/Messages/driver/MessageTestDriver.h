// The shared driver for message tables: per class and type, the bag it writes
// (keys, value types and values, in order), the script object it converts to,
// the object it reads back, and the accessors that throw. Expected values are
// written by hand in each table, never taken from the production descriptors.
#pragma once

#include "ScriptEngine.h"
#include "framework/MessageInfo.h"
#include "framework/TarselException.h"
#include "framework/TarselMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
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

// A message's identity as GetMessageId and GetMessageVersion report it.
struct Identity {
    const Tarsel::CTarselMessage* message;
    GUID guid;
    std::string name;
};
void ExpectIdentities(std::initializer_list<Identity> table);

// An accessor expected to throw, with its text.
template <class M> using Throwing = std::pair<std::string, std::function<void(M&)>>;

template <class M> struct Case {
    std::string name;
    std::function<M()> make;
    std::vector<BagEntry> bag;      // GetMessageInfo's entries, in order
    Host::Value script;             // ConvertToNox's value (Host::Null{} when none)
    // For a request or one-way message: the property name of each positional
    // argument after the type, to read the object back with ConvertFromNox.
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

// Runs the script conversion of `m` in a fresh engine that knows `constructors`.
template <class M> Host::Value ToScript(M& m, const std::vector<std::string>& constructors)
{
    Host::Machine machine;
    for (const auto& c : constructors) machine.DefineConstructor(c);
    Host::Value out;
    machine.Call([&] { out = machine.Inspect(m.ConvertToNox(machine.the())); });
    return out;
}

// Reads `m` from a script object built from `object`.
template <class M> void FromScript(M& m, const Host::Value& object)
{
    Host::Machine machine;
    machine.Call([&] {
        zkSlotRecord slot = machine.Make(object);
        m.ConvertFromNox(machine.the(), slot);
    });
}

template <class M> std::vector<BagEntry> BagOf(const M& m)
{
    OwnedBag bag;
    std::string name;
    m.GetMessageInfo(bag.info, name);
    EXPECT_EQ(name, M::m_strMessageName);
    return Entries(bag.info);
}

// The object ConvertFromNox would read for what ConvertToNox built: "msgType" and
// the arguments by name, or a result's properties.
Host::Value ObjectToReadBack(const Host::Value& built, const std::vector<std::string>& argumentNames);

template <class M> void RunCase(const Case<M>& c, const std::vector<std::string>& constructors)
{
    SCOPED_TRACE(c.name);
    M m = c.make();

    // Bag: the entries, and a round trip into a fresh message.
    EXPECT_EQ(BagOf(m), c.bag);
    {
        OwnedBag bag;
        std::string name;
        m.GetMessageInfo(bag.info, name);
        M back;
        back.SetMessageInfo(bag.info);
        EXPECT_EQ(BagOf(back), c.bag) << "after SetMessageInfo";
    }

    // Copy.
    {
        Tarsel::CTarselMessage* copy = nullptr;
        m.CopyTo(&copy);
        ASSERT_NE(copy, nullptr);
        auto* typed = dynamic_cast<M*>(copy);
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(BagOf(*typed), c.bag) << "after CopyTo";
        delete copy;
    }

    // Script object, and reading it back.
    Host::Value built = ToScript(m, constructors);
    EXPECT_EQ(built, c.script) << Host::ToString(built);
    if (!std::holds_alternative<Host::Null>(c.script.v)) {
        M back;
        FromScript(back, ObjectToReadBack(built, c.argumentNames));
        Host::Value again = ToScript(back, constructors);
        EXPECT_EQ(again, c.script) << "after ConvertFromNox: " << Host::ToString(again);
    }

    // Accessors that test the type: they throw and leave the message as it was.
    for (const auto& [text, accessor] : c.throwing) {
        SCOPED_TRACE(text);
        try {
            accessor(m);
            ADD_FAILURE() << "did not throw";
        } catch (CTarselException& e) {
            EXPECT_EQ(e.GetMsg(), std::wstring(text.begin(), text.end()));
            EXPECT_NE(std::wstring(e.GetReport()).find(L"hr = 0x80070057"), std::wstring::npos);
        }
        EXPECT_EQ(BagOf(m), c.bag);
    }
}

}  // namespace TestDriver
