// Marlin registration of a device.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceMarlinRegistration.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageDeviceMarlinRegistration;

// The name is used both here, for the list given to RunCases, and in kTag, which heads each
// expected script. The two have to stay equal.
const std::vector<std::string> kConstructors{"DeviceMarlinRegistration"};
const std::string kTag = "DeviceMarlinRegistration";

// DeviceID is text in this class, while the content-management and information messages have a
// long under the same name, so values cannot be passed from one to the other without conversion.
static_assert(std::is_same_v<decltype(&M::GetDeviceID), const std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetDeviceState), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetLinkPort), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetLinkToNode), const std::wstring (M::*)() const>);

// The identifier stands as a literal, so a change in the class has to be made here on purpose as
// well.
TEST(DeviceMarlinRegistration, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceMarlinRegistration", "{DFA8EEFF-A2A9-4325-84CD-FA50C586ED7D}", ReadId<M>},
    });
}

// Every tested getter; GetDeviceID and GetDeviceType test no type.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get DeviceState.", [](M& m) { m.GetDeviceState(); }},
    {"Unable to get StateXml.", [](M& m) { m.GetStateXml(); }},
    {"Unable to get OctHost.", [](M& m) { m.GetOctHost(); }},
    {"Unable to get OctPort.", [](M& m) { m.GetOctPort(); }},
    {"Unable to get OctRequest.", [](M& m) { m.GetOctRequest(); }},
    {"Unable to get OctAction.", [](M& m) { m.GetOctAction(); }},
    {"Unable to get OctBusToken.", [](M& m) { m.GetOctBusToken(); }},
    {"Unable to get NodeHost.", [](M& m) { m.GetNodeHost(); }},
    {"Unable to get NodePort.", [](M& m) { m.GetNodePort(); }},
    {"Unable to get NodeRequest.", [](M& m) { m.GetNodeRequest(); }},
    {"Unable to get NodeAction.", [](M& m) { m.GetNodeAction(); }},
    {"Unable to get NodeBusToken.", [](M& m) { m.GetNodeBusToken(); }},
    {"Unable to get LinkHost.", [](M& m) { m.GetLinkHost(); }},
    {"Unable to get LinkPort.", [](M& m) { m.GetLinkPort(); }},
    {"Unable to get LinkRequest.", [](M& m) { m.GetLinkRequest(); }},
    {"Unable to get LinkAction.", [](M& m) { m.GetLinkAction(); }},
    {"Unable to get LinkBusToken.", [](M& m) { m.GetLinkBusToken(); }},
    {"Unable to get LinkFromNode.", [](M& m) { m.GetLinkFromNode(); }},
    {"Unable to get LinkToNode.", [](M& m) { m.GetLinkToNode(); }},
};

// Builds type 2 with its nineteen arguments: the two device names, then host, port, request,
// action and bus token for Oct, Node and Link in turn, and last the two node names of the link. No
// two values are alike, and the ports run 81, 82, 83, so a value that slips into another set is
// noticed at once.
M AllSets()
{
    return M(M::Type2,
             L"dev",
             L"typ",
             L"oct.example",
             81,
             L"/oct",
             L"reg",
             L"ot",
             L"node.example",
             82,
             L"/node",
             L"add",
             L"nt",
             L"link.example",
             83,
             L"/link",
             L"bind",
             L"lt",
             L"n1",
             L"n2");
}

// Repeats the device names and the Link values of AllSets without the Oct and Node sets, so the
// table can expect the same entries at keys 24 to 30 for both types.
M LinkOnly() { return M(M::Type3, L"dev", L"typ", L"link.example", 83, L"/link", L"bind", L"lt", L"n1", L"n2"); }

// Each set has a fixed range of keys: 14 to 18 for Oct, 19 to 23 for Node, 24 to 30 for Link. Type
// 3 therefore jumps from key 11 to key 24 and does not move its entries up. Keys 12 and 13, the
// state and its text, belong to type 1 alone.
TEST(DeviceMarlinRegistration, Cases)
{
    // DeviceID and DeviceType are arguments of all three types but are missing from carries, as
    // their getters test no type. In type 2 the twenty script values go with nineteen names, since
    // the leading type has none. The row retyped to 4 still holds its names and Link values
    // inside, but its bag has the type alone.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"dev \u00e9", L"typ", 4, L"<s/>"); },
         .bag = {Long(0, 1), Text(10, "dev \u00e9"), Text(11, "typ"), Long(12, 4), Text(13, "<s/>")},
         .script = Constructed(kTag, {1, "dev \u00e9", "typ", 4, "<s/>"}),
         .argumentNames = {"DeviceID", "DeviceType", "DeviceState", "StateXml"},
         .carries = {"DeviceState", "StateXml"}},
        {.name = "type 2",
         .make = AllSets,
         .bag = {Long(0, 2),        Text(10, "dev"),  Text(11, "typ"), Text(14, "oct.example"),  Long(15, 81),
                 Text(16, "/oct"),  Text(17, "reg"),  Text(18, "ot"),  Text(19, "node.example"), Long(20, 82),
                 Text(21, "/node"), Text(22, "add"),  Text(23, "nt"),  Text(24, "link.example"), Long(25, 83),
                 Text(26, "/link"), Text(27, "bind"), Text(28, "lt"),  Text(29, "n1"),           Text(30, "n2")},
         .script = Constructed(kTag, {2,    "dev",          "typ",  "oct.example", 81,    "/oct", "reg",
                                      "ot", "node.example", 82,     "/node",       "add", "nt",   "link.example",
                                      83,   "/link",        "bind", "lt",          "n1",  "n2"}),
         .argumentNames = {"DeviceID",
                           "DeviceType",
                           "OctHost",
                           "OctPort",
                           "OctRequest",
                           "OctAction",
                           "OctBusToken",
                           "NodeHost",
                           "NodePort",
                           "NodeRequest",
                           "NodeAction",
                           "NodeBusToken",
                           "LinkHost",
                           "LinkPort",
                           "LinkRequest",
                           "LinkAction",
                           "LinkBusToken",
                           "LinkFromNode",
                           "LinkToNode"},
         .carries = {"OctHost",
                     "OctPort",
                     "OctRequest",
                     "OctAction",
                     "OctBusToken",
                     "NodeHost",
                     "NodePort",
                     "NodeRequest",
                     "NodeAction",
                     "NodeBusToken",
                     "LinkHost",
                     "LinkPort",
                     "LinkRequest",
                     "LinkAction",
                     "LinkBusToken",
                     "LinkFromNode",
                     "LinkToNode"}},
        {.name = "type 3",
         .make = LinkOnly,
         .bag = {Long(0, 3),
                 Text(10, "dev"),
                 Text(11, "typ"),
                 Text(24, "link.example"),
                 Long(25, 83),
                 Text(26, "/link"),
                 Text(27, "bind"),
                 Text(28, "lt"),
                 Text(29, "n1"),
                 Text(30, "n2")},
         .script = Constructed(kTag, {3, "dev", "typ", "link.example", 83, "/link", "bind", "lt", "n1", "n2"}),
         .argumentNames = {"DeviceID",
                           "DeviceType",
                           "LinkHost",
                           "LinkPort",
                           "LinkRequest",
                           "LinkAction",
                           "LinkBusToken",
                           "LinkFromNode",
                           "LinkToNode"},
         .carries =
             {"LinkHost", "LinkPort", "LinkRequest", "LinkAction", "LinkBusToken", "LinkFromNode", "LinkToNode"}},
        {.name = "type 4", .make = [] { return Retyped(LinkOnly(), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceMarlinRegistration.cpp"});
}

TEST(DeviceMarlinRegistration, Getters)
{
    // The Oct and Node getters have to be read from type 2, the one type that carries those sets.
    const M all = AllSets();
    EXPECT_EQ(all.GetOctHost(), L"oct.example");
    EXPECT_EQ(all.GetOctPort(), 81);
    EXPECT_EQ(all.GetOctRequest(), L"/oct");
    EXPECT_EQ(all.GetOctAction(), L"reg");
    EXPECT_EQ(all.GetOctBusToken(), L"ot");
    EXPECT_EQ(all.GetNodeHost(), L"node.example");
    EXPECT_EQ(all.GetNodePort(), 82);
    EXPECT_EQ(all.GetNodeRequest(), L"/node");
    EXPECT_EQ(all.GetNodeAction(), L"add");
    EXPECT_EQ(all.GetNodeBusToken(), L"nt");
    // The Link getters are read from type 3 here, where the set comes through the shorter
    // constructor; the table covers the same set in type 2.
    const M link = LinkOnly();
    EXPECT_EQ(link.GetLinkHost(), L"link.example");
    EXPECT_EQ(link.GetLinkPort(), 83);
    EXPECT_EQ(link.GetLinkRequest(), L"/link");
    EXPECT_EQ(link.GetLinkAction(), L"bind");
    EXPECT_EQ(link.GetLinkBusToken(), L"lt");
    EXPECT_EQ(link.GetLinkFromNode(), L"n1");
    EXPECT_EQ(link.GetLinkToNode(), L"n2");
    // DeviceState and StateXml are fields of type 1, so neither of the two messages above could
    // answer for them.
    const M state(M::Type1, L"d", L"t", 4, L"<s/>");
    EXPECT_EQ(state.GetDeviceState(), 4);
    EXPECT_EQ(state.GetStateXml(), L"<s/>");
    // The device's names answer whatever the type.
    const M unknown = Retyped(LinkOnly(), 9);
    EXPECT_EQ(unknown.GetDeviceID(), L"dev");
    EXPECT_EQ(unknown.GetDeviceType(), L"typ");
}

// The bag holds more than type 3 uses. Surplus entries are no error, and they must not find their
// way into the message.
TEST(DeviceMarlinRegistration, BagOfTypeThreeReadsTheLinkSetAlone)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 3);
    bag.info.AddWStringValue(10, L"d");
    bag.info.AddWStringValue(11, L"t");
    // Each value names its key: key 24 gets the text k24, key 25 the number 25. A field filled
    // from the wrong key would thus give itself away in the comparison below.
    for (long key = 14; key <= 30; ++key) {
        // These three keys are the ports of the Oct, Node and Link sets, which are numbers; the
        // rest of the range is text.
        if (key == 15 || key == 20 || key == 25) bag.info.AddLongValue(key, key);
        else bag.info.AddWStringValue(key, L"k" + std::to_wstring(key));
    }
    M m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(BagOf(m),
              (std::vector<BagEntry>{Long(0, 3),
                                     Text(10, "d"),
                                     Text(11, "t"),
                                     Text(24, "k24"),
                                     Long(25, 25),
                                     Text(26, "k26"),
                                     Text(27, "k27"),
                                     Text(28, "k28"),
                                     Text(29, "k29"),
                                     Text(30, "k30")}));
    // Keys 14 to 23 were passed by: a copy retyped to 2 still has empty Oct and Node sets.
    M asTwo = Retyped(m, 2);
    // At type 3 this getter would refuse, which is why the copy is retyped. The bag did hold k14
    // for the host and 20 for the Node port, so the empty text and the 0 show that these were not
    // stored.
    EXPECT_EQ(asTwo.GetOctHost(), L"");
    EXPECT_EQ(asTwo.GetNodePort(), 0);
}

TEST(DeviceMarlinRegistration, BagReadStopsAtAMissingState)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddWStringValue(10, L"d");
    bag.info.AddWStringValue(11, L"t");
    // The state at key 12 is left out, but the text behind it is given, so a read that skipped the
    // gap would bring in the new text.
    bag.info.AddWStringValue(13, L"<new/>");
    // All old values differ from those in the bag, so each check below tells whether a field was
    // replaced or kept.
    M m(M::Type1, L"a", L"b", 1, L"<old/>");
    // The read goes by key order and ends at key 12. The two names before it are already replaced,
    // while state 1 and the old text stay. Nothing is rolled back, so after E_FAIL the message
    // describes the new device with the state of the old one.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetDeviceID(), L"d");
    EXPECT_EQ(m.GetDeviceType(), L"t");
    EXPECT_EQ(m.GetDeviceState(), 1);
    EXPECT_EQ(m.GetStateXml(), L"<old/>");
}

}  // namespace
