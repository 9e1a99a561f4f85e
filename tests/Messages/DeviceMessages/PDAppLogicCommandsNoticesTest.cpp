// Application-level device commands, device information and notices, and the
// command status query.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessagePDAppLogicCommands.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformation.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationNotify.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceNotify.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicQueryCommandStatus.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using C = CTarselMessagePDAppLogicCommands;
using I = CTarselMessagePDAppLogicDeviceInformation;
using IN = CTarselMessagePDAppLogicDeviceInformationNotify;
using DN = CTarselMessagePDAppLogicDeviceNotify;
using Q = CTarselMessagePDAppLogicQueryCommandStatus;
using QR = CTarselMessagePDAppLogicQueryCommandStatusResult;

// The one list serves all the RunCases calls in this test, so a message class is run beside the
// constructor tags of the other classes as well as its own. The last tag ends in ResultByType,
// unlike the class name CTarselMessagePDAppLogicQueryCommandStatusResult.
const std::vector<std::string> kConstructors{"PDAppLogicCommands",
                                             "PDAppLogicDeviceInformation",
                                             "PDAppLogicDeviceInformationNotify",
                                             "PDAppLogicDeviceNotify",
                                             "PDAppLogicQueryCommandStatus",
                                             "PDAppLogicQueryCommandStatusResultByType"};

// is_same_v compares the whole member pointer type, so the const on a by-value return counts too:
// a getter changed from const long to long would stop the build here, though its callers would
// still compile.
static_assert(std::is_same_v<decltype(&C::GetDeviceUniqueID), const std::wstring (C::*)() const>);
static_assert(std::is_same_v<decltype(&C::GetClearErrors), const bool (C::*)() const>);
static_assert(std::is_same_v<decltype(&C::GetSyncMode), const long (C::*)() const>);
static_assert(std::is_same_v<decltype(&I::GetUserDeviceName), const std::wstring (I::*)() const>);
static_assert(std::is_same_v<decltype(&IN::GetPath), const std::wstring (IN::*)() const>);
static_assert(std::is_same_v<decltype(&DN::GetIsConnected), const bool (DN::*)() const>);
static_assert(std::is_same_v<decltype(&DN::GetDeviceCaps), const long (DN::*)() const>);

TEST(PDAppLogicCommandsNotices, Identity)
{
    // A row ties a class name and its identifier text to ReadId instantiated for the same class.
    // ReadId is passed as a function, not called, so a new row needs its template argument changed
    // along with the two strings.
    ExpectIdentities({
        {"CTarselMessagePDAppLogicCommands", "{7B6239AF-D911-467D-A91A-3B782DAA36BC}", ReadId<C>},
        {"CTarselMessagePDAppLogicDeviceInformation", "{77AF967C-2433-4731-881C-7B5989C8B98F}", ReadId<I>},
        {"CTarselMessagePDAppLogicDeviceInformationNotify", "{BCFA0E25-C89E-47F5-AD21-389B1E97DCA9}", ReadId<IN>},
        {"CTarselMessagePDAppLogicDeviceNotify", "{4BB47D56-393C-4C15-82EF-AF36C022462E}", ReadId<DN>},
        {"CTarselMessagePDAppLogicQueryCommandStatus", "{B1515A2F-67AB-46B5-84D3-0FB334412544}", ReadId<Q>},
        {"CTarselMessagePDAppLogicQueryCommandStatusResult", "{15545539-36A4-4DC8-9C39-1549A3747CEB}", ReadId<QR>},
    });
}

// Each entry pairs an error text with a call that touches one field only; the value is dropped
// because the call itself is what counts. The field names inside the texts are spelled as in the
// carries lists of the cases below.
const std::vector<Accessor<C>> kCommandAccessors{
    {"Unable to get DeviceUniqueID.", [](C& m) { m.GetDeviceUniqueID(); }},
    {"Unable to get SyncMode.", [](C& m) { m.GetSyncMode(); }},
    {"Unable to get PlaylistID.", [](C& m) { m.GetPlaylistID(); }},
    {"Unable to get ClearErrors.", [](C& m) { m.GetClearErrors(); }},
};

// States the same command in several forms: the object built in C++, its property bag entries, and
// the script constructor call. The bag keys are 0 for the type, 10 for DeviceUniqueID, 11 for
// SyncMode, 12 for PlaylistID and 13 for ClearErrors, and a type writes only the keys it uses.
TEST(PDAppLogicCommandsNotices, Commands)
{
    // Equals the first entry of kConstructors; the name given to Constructed has to be spelled as
    // it is in that list.
    const std::string tag = "PDAppLogicCommands";
    // Type 6 with "u" and 40 becomes key 0 = 6, key 10 = "u", key 12 = 40, and the script
    // arguments 6, "u", 40 in that order. The script arguments begin with the type, which
    // argumentNames leaves out. Type 15 is made by retyping a type 8 command: its bag shrinks to
    // key 0 although "u" was given, and it has no script form. A default object has type -1 and
    // writes nothing else.
    const Case<C> cases[] = {
        {.name = "type 1", .make = [] { return C(C::Type1); }, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "type 2", .make = [] { return C(C::Type2); }, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "type 4", .make = [] { return C(C::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 5", .make = [] { return C(C::Type5); }, .bag = {Long(0, 5)}, .script = Constructed(tag, {5})},
        {.name = "type 3",
         .make = [] { return C(C::Type3, L"u", true); },
         .bag = {Long(0, 3), Text(10, "u"), Bool(13, true)},
         .script = Constructed(tag, {3, "u", true}),
         .argumentNames = {"DeviceUniqueID", "ClearErrors"},
         .carries = {"DeviceUniqueID", "ClearErrors"}},
        {.name = "type 6",
         .make = [] { return C(C::Type6, L"u", 40); },
         .bag = {Long(0, 6), Text(10, "u"), Long(12, 40)},
         .script = Constructed(tag, {6, "u", 40}),
         .argumentNames = {"DeviceUniqueID", "PlaylistID"},
         .carries = {"DeviceUniqueID", "PlaylistID"}},
        {.name = "type 7",
         .make = [] { return C(C::Type7, L"u", 41); },
         .bag = {Long(0, 7), Text(10, "u"), Long(12, 41)},
         .script = Constructed(tag, {7, "u", 41}),
         .argumentNames = {"DeviceUniqueID", "PlaylistID"},
         .carries = {"DeviceUniqueID", "PlaylistID"}},
        {.name = "type 8",
         .make = [] { return C(C::Type8, L"u"); },
         .bag = {Long(0, 8), Text(10, "u")},
         .script = Constructed(tag, {8, "u"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        {.name = "type 9",
         .make = [] { return C(C::Type9, L"u"); },
         .bag = {Long(0, 9), Text(10, "u")},
         .script = Constructed(tag, {9, "u"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        {.name = "type 10",
         .make = [] { return C(C::Type10, L"u"); },
         .bag = {Long(0, 10), Text(10, "u")},
         .script = Constructed(tag, {10, "u"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        {.name = "type 11",
         .make = [] { return C(C::Type11, L"u"); },
         .bag = {Long(0, 11), Text(10, "u")},
         .script = Constructed(tag, {11, "u"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        {.name = "type 12",
         .make = [] { return C(C::Type12, L"u"); },
         .bag = {Long(0, 12), Text(10, "u")},
         .script = Constructed(tag, {12, "u"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        {.name = "type 14",
         .make = [] { return C(C::Type14, L"\u00fc"); },
         .bag = {Long(0, 14), Text(10, "\u00fc")},
         .script = Constructed(tag, {14, "\u00fc"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        {.name = "type 13",
         .make = [] { return C(C::Type13, L"u", 2); },
         .bag = {Long(0, 13), Text(10, "u"), Long(11, 2)},
         .script = Constructed(tag, {13, "u", 2}),
         .argumentNames = {"DeviceUniqueID", "SyncMode"},
         .carries = {"DeviceUniqueID", "SyncMode"}},
        {.name = "type 15", .make = [] { return Retyped(C(C::Type8, L"u"), 15); }, .bag = {Long(0, 15)}},
        {.name = "default", .make = [] { return C(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table is needed here because which getters work depends on the type. The two
    // device information classes further down are run without one, as their getters answer for a
    // type that is not in their script form.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCommandAccessors,
              .file = "Messages/DeviceMessages/TarselMessagePDAppLogicCommands.cpp"});

    // Types 6 and 13 are built from the same kinds of argument, a string and a number, yet 40 must
    // come back as PlaylistID and 2 as SyncMode. The constructor therefore has to pick the field
    // by type, and these reads show that the getters follow the same choice.
    const C clear(C::Type3, L"u", true);
    EXPECT_EQ(clear.GetDeviceUniqueID(), L"u");
    EXPECT_TRUE(clear.GetClearErrors());
    EXPECT_EQ(C(C::Type6, L"u", 40).GetPlaylistID(), 40);
    EXPECT_EQ(C(C::Type13, L"u", 2).GetSyncMode(), 2);

    // Reading an unlisted type from a script object takes over the type and nothing more. The
    // command starts as type 8 with "u", reads msgType 15 and DeviceUniqueID "v", and ends as type
    // 15 still holding "u".
    C unknown(C::Type8, L"u");
    FromScript(unknown, Plain({{"msgType", 15}, {"DeviceUniqueID", "v"}}));
    EXPECT_EQ(unknown.GetType(), 15);
    // Type 15 does not carry DeviceUniqueID, so the object is turned back into type 8 before the
    // getter is called.
    EXPECT_EQ(Retyped(unknown, 8).GetDeviceUniqueID(), L"u");
}

// Covers two classes that differ from the commands above: their fields go into the bag whatever
// the type is, and their getters do not depend on it either. Only the script form is bound to type
// 1.
TEST(PDAppLogicCommandsNotices, DeviceInformation)
{
    using E = I::CTarselMessagePDAppLogicDeviceInformationMessageType;
    // The default object shows the unconditional write most plainly: type -1 still puts keys 10
    // and 11 into the bag, both with empty text, where a default command writes key 0 alone. The
    // cast to E hands the constructor a bare type number.
    const Case<I> cases[] = {
        {.name = "type 1",
         .make = [] { return I(I::Type1, L"u", L"Annas \u266b"); },
         .bag = {Long(0, 1), Text(10, "u"), Text(11, "Annas \u266b")},
         .script = Constructed("PDAppLogicDeviceInformation", {1, "u", "Annas \u266b"}),
         .argumentNames = {"DeviceUniqueID", "UserDeviceName"}},
        // The bag carries both fields whatever the type; the script side knows type 1 alone.
        {.name = "type 2",
         .make = [] { return I(static_cast<E>(2), L"u", L"n"); },
         .bag = {Long(0, 2), Text(10, "u"), Text(11, "n")}},
        {.name = "default", .make = [] { return I(); }, .bag = {Long(0, -1), Text(10, ""), Text(11, "")}},
    };
    // No accessor table is given, since there is no type here for which a getter is expected to
    // fail.
    RunCases(cases, {.constructors = kConstructors});
    // Type 2 has no script form, but both strings must still be readable, so a type check added to
    // either getter would break these lines.
    const I i(static_cast<E>(2), L"u", L"n");
    EXPECT_EQ(i.GetDeviceUniqueID(), L"u");
    EXPECT_EQ(i.GetUserDeviceName(), L"n");

    using F = IN::CTarselMessagePDAppLogicDeviceInformationNotifyMessageType;
    // Key 10 holds the path here, while in the class above it holds DeviceUniqueID: the key
    // numbers belong to each class and cannot be carried over from one to another. Type 5 and the
    // default object write the path entry as well, the latter with empty text.
    const Case<IN> notices[] = {
        {.name = "type 1",
         .make = [] { return IN(IN::Type1, L"C:\\Ger\u00e4t"); },
         .bag = {Long(0, 1), Text(10, "C:\\Ger\u00e4t")},
         .script = Constructed("PDAppLogicDeviceInformationNotify", {1, "C:\\Ger\u00e4t"}),
         .argumentNames = {"Path"}},
        {.name = "type 5", .make = [] { return IN(static_cast<F>(5), L"p"); }, .bag = {Long(0, 5), Text(10, "p")}},
        {.name = "default", .make = [] { return IN(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(notices, {.constructors = kConstructors});
    // The path can be read for type 5 too, in line with its bag, which holds key 10.
    EXPECT_EQ(IN(static_cast<F>(5), L"p").GetPath(), L"p");
}

// DeviceUniqueID is left out on purpose of the table's use: its getter answers whatever the type
// is, as the last check of the next test shows. For the same reason it appears in argumentNames
// below but not in carries.
const std::vector<Accessor<DN>> kNoticeAccessors{
    {"Unable to get DeviceName.", [](DN& m) { m.GetDeviceName(); }},
    {"Unable to get DeviceType.", [](DN& m) { m.GetDeviceType(); }},
    {"Unable to get CollectionID.", [](DN& m) { m.GetCollectionID(); }},
    {"Unable to get IsConnected.", [](DN& m) { m.GetIsConnected(); }},
    {"Unable to get DeviceCaps.", [](DN& m) { m.GetDeviceCaps(); }},
};

// Type 1 fills keys 10 to 15, while types 2 to 5 send the device identifier alone. What can be
// read and what is written are separate questions in this class, so the two must not be merged
// when a type is added.
TEST(PDAppLogicCommandsNotices, DeviceNotice)
{
    const std::string tag = "PDAppLogicDeviceNotify";
    // In the type 1 row 0x11 is 17 and goes out as a long under key 15, while the connected flag
    // under key 14 is a bool entry and not a long. The type 6 row was built with "u", but its bag
    // holds only key 0, even though DeviceUniqueID stays readable for such a type.
    const Case<DN> cases[] = {
        {.name = "type 1",
         .make = [] { return DN(DN::Type1, L"u", L"Annas", 3, 77, true, 0x11); },
         .bag =
             {Long(0, 1), Text(10, "u"), Text(11, "Annas"), Long(12, 3), Long(13, 77), Bool(14, true), Long(15, 0x11)},
         .script = Constructed(tag, {1, "u", "Annas", 3, 77, true, 0x11}),
         .argumentNames = {"DeviceUniqueID", "DeviceName", "DeviceType", "CollectionID", "IsConnected", "DeviceCaps"},
         .carries = {"DeviceName", "DeviceType", "CollectionID", "IsConnected", "DeviceCaps"}},
        {.name = "type 2",
         .make = [] { return DN(DN::Type2, L"u"); },
         .bag = {Long(0, 2), Text(10, "u")},
         .script = Constructed(tag, {2, "u"}),
         .argumentNames = {"DeviceUniqueID"}},
        {.name = "type 3",
         .make = [] { return DN(DN::Type3, L"u"); },
         .bag = {Long(0, 3), Text(10, "u")},
         .script = Constructed(tag, {3, "u"}),
         .argumentNames = {"DeviceUniqueID"}},
        {.name = "type 4",
         .make = [] { return DN(DN::Type4, L"u"); },
         .bag = {Long(0, 4), Text(10, "u")},
         .script = Constructed(tag, {4, "u"}),
         .argumentNames = {"DeviceUniqueID"}},
        {.name = "type 5",
         .make = [] { return DN(DN::Type5, L"u"); },
         .bag = {Long(0, 5), Text(10, "u")},
         .script = Constructed(tag, {5, "u"}),
         .argumentNames = {"DeviceUniqueID"}},
        {.name = "type 6", .make = [] { return Retyped(DN(DN::Type2, L"u"), 6); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return DN(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceNotify.cpp"});

    // The three numbers 3, 77 and 17 all differ, so a getter that returned a neighbouring field,
    // or a constructor that stored two arguments the wrong way round, would fail here.
    const DN one(DN::Type1, L"u", L"Annas", 3, 77, true, 0x11);
    EXPECT_EQ(one.GetDeviceName(), L"Annas");
    EXPECT_EQ(one.GetDeviceType(), 3);
    EXPECT_EQ(one.GetCollectionID(), 77);
    EXPECT_TRUE(one.GetIsConnected());
    EXPECT_EQ(one.GetDeviceCaps(), 0x11);
    // Type 9 has no row above and writes no identifier in the manner of type 6, yet the getter
    // must still return the "u" given at construction.
    EXPECT_EQ(Retyped(DN(DN::Type2, L"u"), 9).GetDeviceUniqueID(), L"u");
}

TEST(PDAppLogicCommandsNotices, QueryCommandStatus)
{
    // The request has no fields besides its type, so no row needs argument names, carries or an
    // accessor table. Type 2 differs from type 1 only in lacking a script form.
    const Case<Q> cases[] = {
        {.name = "type 1",
         .make = [] { return Q(Q::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("PDAppLogicQueryCommandStatus", {1})},
        {.name = "type 2", .make = [] { return Retyped(Q(Q::Type1), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    const std::string tag = "PDAppLogicQueryCommandStatusResultByType";
    // ResultBag takes the type, the result and its text in that order. These two result fields are
    // written for types without a script form as well: type 2 keeps 1 and "x", and a default
    // result gives type -1, result 0 and empty text.
    const Case<QR> results[] = {
        {.name = "type 1, from its request",
         .make =
             [] {
                 // The result takes its type from the request it is built from, which is why the
                 // expected bag starts with type 1 although no type is set on the result itself.
                 Q request(Q::Type1);
                 QR r(request);
                 r.SetResult(3);
                 // The result text is a narrow string, whereas the device fields in this test are
                 // wide strings with an L prefix.
                 r.SetResultString("busy");
                 return r;
             },
         .bag = ResultBag(1, 3, "busy"),
         .script = ResultObject(tag, 1, 3, "busy")},
        {.name = "type 2", .make = [] { return ResultOfType<QR>(2, 1, "x"); }, .bag = ResultBag(2, 1, "x")},
        {.name = "default", .make = [] { return QR(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});

    // A bag without even a type entry counts as a successful read. The request keeps type 1
    // instead of falling back to the default -1.
    OwnedBag empty;
    Q q(Q::Type1);
    EXPECT_EQ(q.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(q.GetType(), 1);
    QR r = ResultOfType<QR>(1, 4, "vier");
    EXPECT_EQ(r.SetMessageInfo(empty.info), S_OK);
    // The script read replaces all three values of an object that already holds some: type 1
    // becomes 2, result 4 becomes 5 and "vier" becomes the new text. The umlaut is spelled as its
    // two UTF-8 bytes, so the narrow literal does not depend on the compiler's character set. The
    // second escape ends at the n because n is not a hexadecimal digit; a letter from a to f there
    // would be taken into it.
    FromScript(r, Plain({{"msgType", 2}, {"Result", 5}, {"ResultString", "f\xc3\xbcnf"}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "f\xc3\xbcnf");
}

}  // namespace
