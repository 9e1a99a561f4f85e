// Keystow registration, and the Keystow and Marlin registration notices.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceKeystowRegistration.h"
#include "Messages/DeviceMessages/TarselMessageDeviceKeystowRegistrationNotify.h"
#include "Messages/DeviceMessages/TarselMessageDeviceMarlinRegistrationNotify.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using K = CTarselMessageDeviceKeystowRegistration;
using KN = CTarselMessageDeviceKeystowRegistrationNotify;
using MN = CTarselMessageDeviceMarlinRegistrationNotify;

// Tags of the script constructors for the three messages tested here. Each RunCases call below
// receives the whole list, and the tag string in each test repeats one entry letter for letter, so
// a renamed constructor has to be changed in both places.
const std::vector<std::string> kConstructors{
    "DeviceKeystowRegistration", "DeviceKeystowRegistrationNotify", "DeviceMarlinRegistrationNotify"};

// Taking the address of a getter yields its exact type, so a changed return type, a dropped const
// or an added overload stops the build here. On Windows long and int have the same size but remain
// distinct types, so exchanging one for the other is caught as well.
static_assert(std::is_same_v<decltype(&K::GetDeviceID), std::wstring (K::*)() const>);
static_assert(std::is_same_v<decltype(&K::GetDeviceState), long (K::*)() const>);
static_assert(std::is_same_v<decltype(&K::GetStateXml), std::wstring (K::*)() const>);
static_assert(std::is_same_v<decltype(&KN::GetResult), long (KN::*)() const>);
static_assert(std::is_same_v<decltype(&MN::GetDeviceType), std::wstring (MN::*)() const>);

// Names and identifiers are written out as literals instead of being taken from the classes, so a
// change in a class has to be repeated here. The template argument of ReadId selects the class; a
// row copied for a new message needs that changed along with both strings.
TEST(DeviceRegistrationNotices, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceKeystowRegistration", "{498264FA-70AB-491F-AE65-D5C25392C073}", ReadId<K>},
        {"CTarselMessageDeviceKeystowRegistrationNotify", "{411E62BA-B071-48B9-8B2B-C3FF7F1672E3}", ReadId<KN>},
        {"CTarselMessageDeviceMarlinRegistrationNotify", "{5E9D1C16-34D1-48AF-880F-403B6C0FCD17}", ReadId<MN>},
    });
}

// Runs the table of message forms first, then checks what the rows don't show: direct reads, a
// script load that passes over some fields, and a copy whose hidden state has to survive.
TEST(DeviceRegistrationNotices, KeystowRegistration)
{
    // The lambdas drop the returned value, since what matters is whether the call is allowed for
    // the message's type. GetDeviceID is not listed because it isn't bound to a type: a default
    // message, type -1, still answers it with empty text further down.
    const std::vector<Accessor<K>> state{
        {"Unable to get DeviceState.", [](K& m) { m.GetDeviceState(); }},
        {"Unable to get StateXml.", [](K& m) { m.GetStateXml(); }},
    };
    const std::string tag = "DeviceKeystowRegistration";
    // Slot 0 holds the message type, 10 and 11 the device ID and device type, 12 the state and 13
    // the XML. Type 1 fills all five; types 2 and 3 end at slot 11. The script form puts the type
    // first, while argumentNames leaves it out, hence five values but four names for type 1. The
    // type 4 and default rows have no script form, and their bag is slot 0 alone, although the
    // type 4 message was built with a device.
    const Case<K> cases[] = {
        {.name = "type 1",
         .make = [] { return K(K::Type1, L"USB\\Ger\u00e4t", L"player", 3, L"<state/>"); },
         .bag = {Long(0, 1), Text(10, "USB\\Ger\u00e4t"), Text(11, "player"), Long(12, 3), Text(13, "<state/>")},
         .script = Constructed(tag, {1, "USB\\Ger\u00e4t", "player", 3, "<state/>"}),
         .argumentNames = {"DeviceID", "DeviceType", "DeviceState", "StateXml"},
         .carries = {"DeviceState", "StateXml"}},
        {.name = "type 2",
         .make = [] { return K(K::Type2, L"d", L"t"); },
         .bag = {Long(0, 2), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {2, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 3",
         .make = [] { return K(K::Type3, L"d", L"t"); },
         .bag = {Long(0, 3), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {3, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 4", .make = [] { return Retyped(K(K::Type2, L"d", L"t"), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return K(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = state,
              .file = "Messages/DeviceMessages/TarselMessageDeviceKeystowRegistration.cpp"});

    // Being const, this object can be read only through const getters. It has to be type 1, the
    // one type whose row carries DeviceState and StateXml.
    const K one(K::Type1, L"d", L"t", 3, L"<s/>");
    EXPECT_EQ(one.GetDeviceState(), 3);
    EXPECT_EQ(one.GetStateXml(), L"<s/>");
    EXPECT_EQ(K(K::Type2, L"d", L"t").GetDeviceType(), L"t");
    EXPECT_EQ(K().GetDeviceID(), L"");

    // A type-3 object reads the device alone; state and XML stay.
    K k(K::Type1, L"a", L"b", 3, L"<s/>");
    // The object offers state 9 and "<x/>" as decoys. If a type 3 load took them, the reads below
    // would give those values in place of the original 3 and "<s/>".
    FromScript(
        k, Plain({{"msgType", 3}, {"DeviceID", "d2"}, {"DeviceType", "t2"}, {"DeviceState", 9}, {"StateXml", "<x/>"}}));
    EXPECT_EQ(k.GetDeviceID(), L"d2");
    // The message is type 3 by now, and its state can't be read under that type. Setting the type
    // back to 1 makes the stored values readable again.
    EXPECT_EQ(Retyped(k, 1).GetDeviceState(), 3);
    EXPECT_EQ(Retyped(k, 1).GetStateXml(), L"<s/>");

    // CopyTo carries the state of a type-2 message too.
    K two = Retyped(K(K::Type1, L"a", L"b", 5, L"<c/>"), 2);
    // CopyTo returns the new message through this out pointer, and the caller owns it. Wrapping it
    // in a unique_ptr straight away keeps it from leaking; the delete then goes through the base
    // class and so depends on a virtual destructor.
    Tarsel::CTarselMessage* raw = nullptr;
    two.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The cast is not checked at run time and holds only while CopyTo creates the same class as
    // its source. The copy is type 2, so it too is retyped before its state is read.
    EXPECT_EQ(Retyped(static_cast<K&>(*copy), 1).GetStateXml(), L"<c/>");
    EXPECT_EQ(Retyped(static_cast<K&>(*copy), 1).GetDeviceState(), 5);
}

TEST(DeviceRegistrationNotices, KeystowNotice)
{
    // A single accessor suffices because Result is the one field of this notice that depends on
    // the type; it is wrapped in braces below to form a list.
    const Accessor<KN> result{"Unable to get Result.", [](KN& m) { m.GetResult(); }};
    const std::string tag = "DeviceKeystowRegistrationNotify";
    // Type 2 is type 1 plus a Result in slot 12. The value -4 shows that the sign survives in both
    // the bag and the script form. Type 3 is the first number past the known types: it keeps its
    // device in memory but writes slot 0 alone.
    const Case<KN> cases[] = {
        {.name = "type 1",
         .make = [] { return KN(KN::Type1, L"d", L"t"); },
         .bag = {Long(0, 1), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {1, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 2",
         .make = [] { return KN(KN::Type2, L"d", L"t", -4); },
         .bag = {Long(0, 2), Text(10, "d"), Text(11, "t"), Long(12, -4)},
         .script = Constructed(tag, {2, "d", "t", -4}),
         .argumentNames = {"DeviceID", "DeviceType", "Result"},
         .carries = {"Result"}},
        {.name = "type 3", .make = [] { return Retyped(KN(KN::Type1, L"d", L"t"), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return KN(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = {result},
              .file = "Messages/DeviceMessages/TarselMessageDeviceKeystowRegistrationNotify.cpp"});
    EXPECT_EQ(KN(KN::Type2, L"d", L"t", -4).GetResult(), -4);
}

// The sixteen known types come in two shapes, and the rows are grouped by shape, not by number.
// Types 1, 3, 4, 6, 7, 9, 10, 12, 14 and 15 carry the device alone; 2, 5, 8, 11, 13 and 16 add a
// Result in slot 12. A new type belongs in the group that matches its constructor.
TEST(DeviceRegistrationNotices, MarlinNotice)
{
    const Accessor<MN> result{"Unable to get Result.", [](MN& m) { m.GetResult(); }};
    const std::string tag = "DeviceMarlinRegistrationNotify";
    // The Result values run from 1 to 6 across the second group, so none equals another's: type
    // 11, for example, must give 11 in slot 0 and 4 in slot 12. Type 17 starts as a type 13
    // message with Result 5, yet neither that nor its device may reach the bag.
    const Case<MN> table[] = {
        {.name = "type 1",
         .make = [] { return MN(MN::Type1, L"d", L"t"); },
         .bag = {Long(0, 1), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {1, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 3",
         .make = [] { return MN(MN::Type3, L"d", L"t"); },
         .bag = {Long(0, 3), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {3, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 4",
         .make = [] { return MN(MN::Type4, L"d", L"t"); },
         .bag = {Long(0, 4), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {4, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 6",
         .make = [] { return MN(MN::Type6, L"d", L"t"); },
         .bag = {Long(0, 6), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {6, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 7",
         .make = [] { return MN(MN::Type7, L"d", L"t"); },
         .bag = {Long(0, 7), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {7, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 9",
         .make = [] { return MN(MN::Type9, L"d", L"t"); },
         .bag = {Long(0, 9), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {9, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 10",
         .make = [] { return MN(MN::Type10, L"d", L"t"); },
         .bag = {Long(0, 10), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {10, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 12",
         .make = [] { return MN(MN::Type12, L"d", L"t"); },
         .bag = {Long(0, 12), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {12, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 14",
         .make = [] { return MN(MN::Type14, L"d", L"t"); },
         .bag = {Long(0, 14), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {14, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 15",
         .make = [] { return MN(MN::Type15, L"d", L"t"); },
         .bag = {Long(0, 15), Text(10, "d"), Text(11, "t")},
         .script = Constructed(tag, {15, "d", "t"}),
         .argumentNames = {"DeviceID", "DeviceType"}},
        {.name = "type 2",
         .make = [] { return MN(MN::Type2, L"d", L"t", 1); },
         .bag = {Long(0, 2), Text(10, "d"), Text(11, "t"), Long(12, 1)},
         .script = Constructed(tag, {2, "d", "t", 1}),
         .argumentNames = {"DeviceID", "DeviceType", "Result"},
         .carries = {"Result"}},
        {.name = "type 5",
         .make = [] { return MN(MN::Type5, L"d", L"t", 2); },
         .bag = {Long(0, 5), Text(10, "d"), Text(11, "t"), Long(12, 2)},
         .script = Constructed(tag, {5, "d", "t", 2}),
         .argumentNames = {"DeviceID", "DeviceType", "Result"},
         .carries = {"Result"}},
        {.name = "type 8",
         .make = [] { return MN(MN::Type8, L"d", L"t", 3); },
         .bag = {Long(0, 8), Text(10, "d"), Text(11, "t"), Long(12, 3)},
         .script = Constructed(tag, {8, "d", "t", 3}),
         .argumentNames = {"DeviceID", "DeviceType", "Result"},
         .carries = {"Result"}},
        {.name = "type 11",
         .make = [] { return MN(MN::Type11, L"d", L"t", 4); },
         .bag = {Long(0, 11), Text(10, "d"), Text(11, "t"), Long(12, 4)},
         .script = Constructed(tag, {11, "d", "t", 4}),
         .argumentNames = {"DeviceID", "DeviceType", "Result"},
         .carries = {"Result"}},
        {.name = "type 13",
         .make = [] { return MN(MN::Type13, L"d", L"t", 5); },
         .bag = {Long(0, 13), Text(10, "d"), Text(11, "t"), Long(12, 5)},
         .script = Constructed(tag, {13, "d", "t", 5}),
         .argumentNames = {"DeviceID", "DeviceType", "Result"},
         .carries = {"Result"}},
        {.name = "type 16",
         .make = [] { return MN(MN::Type16, L"d", L"t", 6); },
         .bag = {Long(0, 16), Text(10, "d"), Text(11, "t"), Long(12, 6)},
         .script = Constructed(tag, {16, "d", "t", 6}),
         .argumentNames = {"DeviceID", "DeviceType", "Result"},
         .carries = {"Result"}},
        {.name = "type 17", .make = [] { return Retyped(MN(MN::Type13, L"d", L"t", 5), 17); }, .bag = {Long(0, 17)}},
        {.name = "default", .make = [] { return MN(); }, .bag = {Long(0, -1)}},
    };
    RunCases(table,
             {.constructors = kConstructors,
              .accessors = {result},
              .file = "Messages/DeviceMessages/TarselMessageDeviceMarlinRegistrationNotify.cpp"});
    EXPECT_EQ(MN(MN::Type13, L"d", L"t", 5).GetResult(), 5);
    // Reading the device does not depend on the type: even under the unknown type 40 the stored ID
    // comes back, whereas the bag of an unknown type leaves it out.
    EXPECT_EQ(Retyped(MN(MN::Type1, L"d", L"t"), 40).GetDeviceID(), L"d");
}

}  // namespace
