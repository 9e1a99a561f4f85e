// Metadata question and answer about several items of a device, as one-way messages.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceQueryMetadataAsync.h"
#include "Messages/DeviceMessages/TarselMessageDeviceQueryMetadataNotify.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using A = CTarselMessageDeviceQueryMetadataAsync;
using N = CTarselMessageDeviceQueryMetadataNotify;
using Texts = std::vector<std::wstring>;
using Longs = std::vector<long>;

// Question and answer are two independent messages here, each with a script constructor of its
// own, unlike the queries that have a paired ByType result.
const std::vector<std::string> kConstructors{"DeviceQueryMetadataAsync", "DeviceQueryMetadataNotify"};

static_assert(std::is_same_v<decltype(&A::GetDeviceID), long (A::*)() const>);
// Both messages return their lists by const reference, so the lists can be changed through Push
// but not through the getter.
static_assert(std::is_same_v<decltype(&A::GetItemIDList), const Longs& (A::*)() const>);
static_assert(std::is_same_v<decltype(&A::PushLabelList), void (A::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&N::GetValueList), const Texts& (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::PushItemIDList), void (N::*)(const long&)>);

TEST(DeviceQueryMetadataNotices, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceQueryMetadataAsync", "{9549550C-15BC-467A-AB46-B76F5776A763}", ReadId<A>},
        {"CTarselMessageDeviceQueryMetadataNotify", "{3732C043-E3EE-41AB-A824-28BB8A6F044A}", ReadId<N>},
    });
}

TEST(DeviceQueryMetadataNotices, Asking)
{
    using E = A::CTarselMessageDeviceQueryMetadataAsyncMessageType;
    // The two lists are written even when empty: the entry stays under its key without a value
    // type, and the script side gets an empty array. A default message likewise writes all four
    // entries, with device 0 and two empty lists.
    const Case<A> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 return A(A::Type1, 3, Longs{5, 7}, Texts{});
             },
         .bag = {Long(0, 1), Long(10, 3), Vector(11, VT_I4, {5, 7}), Vector(12, VT_EMPTY, {})},
         .script = Constructed("DeviceQueryMetadataAsync", {1, 3, Array({5, 7}), Array({})}),
         .argumentNames = {"DeviceID", "ItemIDList", "LabelList"}},
        {.name = "type 1, labels",
         .make = [] { return A(A::Type1, 3, Longs{5}, Texts{L"K\u00fcnstler"}); },
         .bag = {Long(0, 1), Long(10, 3), Vector(11, VT_I4, {5}), Vector(12, VT_BSTR, {"K\u00fcnstler"})},
         .script = Constructed("DeviceQueryMetadataAsync", {1, 3, Array({5}), Array({"K\u00fcnstler"})}),
         .argumentNames = {"DeviceID", "ItemIDList", "LabelList"}},
        // The bag ignores the type; the script side knows type 1 alone.
        {.name = "type 2",
         .make = [] { return A(static_cast<E>(2), 3); },
         .bag = {Long(0, 2), Long(10, 3), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {})}},
        {.name = "default",
         .make = [] { return A(); },
         .bag = {Long(0, -1), Long(10, 0), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {})}},
    };
    // No accessor table is passed, because these accessors test no type. The lines below show it:
    // under type 4, which has no script form, both Push calls and all the getters work.
    RunCases(cases, {.constructors = kConstructors});

    A a(static_cast<E>(4), 3);
    a.PushItemIDList(9);
    a.PushLabelList(L"Title");
    EXPECT_EQ(a.GetDeviceID(), 3);
    EXPECT_EQ(a.GetItemIDList(), (Longs{9}));
    EXPECT_EQ(a.GetLabelList(), (Texts{L"Title"}));
}

TEST(DeviceQueryMetadataNotices, Answering)
{
    using E = N::CTarselMessageDeviceQueryMetadataNotifyMessageType;
    // The answer keeps the question's keys 10 to 12 for device, items and labels, and adds the
    // values under key 13. For type 2 the bag is as complete as for type 1, but there is no script
    // form.
    const Case<N> cases[] = {
        // Three values for one item and one label: nothing pairs the lists.
        {.name = "type 1",
         .make =
             [] {
                 return N(N::Type1, 3, Longs{5}, Texts{L"Title"}, Texts{L"a", L"b", L"c"});
             },
         .bag = {Long(0, 1),
                 Long(10, 3),
                 Vector(11, VT_I4, {5}),
                 Vector(12, VT_BSTR, {"Title"}),
                 Vector(13, VT_BSTR, {"a", "b", "c"})},
         .script =
             Constructed("DeviceQueryMetadataNotify", {1, 3, Array({5}), Array({"Title"}), Array({"a", "b", "c"})}),
         .argumentNames = {"DeviceID", "ItemIDList", "LabelList", "ValueList"}},
        {.name = "type 2",
         .make = [] { return N(static_cast<E>(2), 3, Longs{5}, Texts{}, Texts{L"v"}); },
         .bag =
             {Long(0, 2), Long(10, 3), Vector(11, VT_I4, {5}), Vector(12, VT_EMPTY, {}), Vector(13, VT_BSTR, {"v"})}},
        {.name = "default",
         .make = [] { return N(); },
         .bag =
             {Long(0, -1), Long(10, 0), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // The message starts filled, and the script offers device 8 and an empty value list. With type
    // 2 neither is taken: the device stays 3 and the value stays "v" instead of being cleared.
    N unknown(static_cast<E>(2), 3, Longs{5}, Texts{L"l"}, Texts{L"v"});
    FromScript(unknown, Plain({{"msgType", 2}, {"DeviceID", 8}, {"ValueList", Array({})}}));
    EXPECT_EQ(unknown.GetType(), 2);
    EXPECT_EQ(unknown.GetDeviceID(), 3);
    EXPECT_EQ(unknown.GetValueList(), (Texts{L"v"}));
}

// A failed read is not undone. The type is taken first, so it is already 6 when the missing device
// under key 10 makes the call return E_FAIL, while the device and both lists keep their old
// content. After a failure the message can hold a new type over old fields.
TEST(DeviceQueryMetadataNotices, BagWithoutTheDeviceFails)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 6);
    A a(A::Type1, 3, Longs{5}, Texts{L"l"});
    EXPECT_EQ(a.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(a.GetType(), 6);
    EXPECT_EQ(a.GetDeviceID(), 3);
    EXPECT_EQ(a.GetItemIDList(), (Longs{5}));
    EXPECT_EQ(a.GetLabelList(), (Texts{L"l"}));
}

}  // namespace
