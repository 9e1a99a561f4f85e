// Application-level device information request and its result.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationSync.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessagePDAppLogicDeviceInformationSync;
using R = CTarselMessagePDAppLogicDeviceInformationSyncResult;

// Both the request run and the result run get this pair, so each class also meets the constructor
// tag of the other.
const std::vector<std::string> kConstructors{"PDAppLogicDeviceInformationSync",
                                             "PDAppLogicDeviceInformationSyncResultByType"};
const std::string kTag = "PDAppLogicDeviceInformationSync";
// The result is rebuilt on the script side under its own tag, with an object of named values,
// while the request tag takes positional arguments.
const std::string kResultTag = "PDAppLogicDeviceInformationSyncResultByType";

// The request getters are const and return const values; both parts belong to the compared type.
// ReservedBytes is pinned as a long here, and as a double for the result just below.
static_assert(std::is_same_v<decltype(&M::GetDeviceUniqueID), const std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetSyncMode), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetReservedBytes), const long (M::*)() const>);
// The same field name has another type in the result: a double, which can hold byte counts beyond
// the range of a 32-bit long as well as fractions. Code that moves the value from one class to the
// other therefore converts it.
static_assert(std::is_same_v<decltype(&R::GetReservedBytes), double (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetReservedBytes), void (R::*)(double)>);
// The flag is a long and not a bool, which is why the cases expect a long entry under key 21. The
// getter is also not const, so a result has to be a non-const object to be read.
static_assert(std::is_same_v<decltype(&R::GetIsConnected), long (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetDeviceName), void (R::*)(std::wstring)>);

TEST(PDAppLogicDeviceInformation, Identity)
{
    ExpectIdentities({
        {"CTarselMessagePDAppLogicDeviceInformationSync", "{217CAC64-80EA-4BEE-B022-062C495AAD34}", ReadId<M>},
        {"CTarselMessagePDAppLogicDeviceInformationSyncResult", "{00000000-0000-0000-0000-000000000000}", ReadId<R>},
    });
}

// DeviceUniqueID and SyncMode have getters but no entry, because both can be read without regard
// to the type: the first returns its value even for type 30, the second gives 0 in the test on
// SyncMode below.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get DeviceName.", [](M& m) { m.GetDeviceName(); }},
    {"Unable to get ReservedBytes.", [](M& m) { m.GetReservedBytes(); }},
    {"Unable to get Format.", [](M& m) { m.GetFormat(); }},
    {"Unable to get Codec.", [](M& m) { m.GetCodec(); }},
    {"Unable to get Bitrate.", [](M& m) { m.GetBitrate(); }},
};

// Walks the request types and their fields. The bag keys are 10 for DeviceUniqueID, 12 for
// DeviceName, 13 for ReservedBytes and 14 to 16 for Format, Codec and Bitrate; no case writes key
// 11.
TEST(PDAppLogicDeviceInformation, Request)
{
    // Types 1, 2 and 6 share one shape, the device identifier alone. Type 5 with "u", 1, 2, 128
    // becomes key 10 = "u", key 14 = 1, key 15 = 2 and key 16 = 128, with the script arguments in
    // the same order after the type. Type 7 is a retyped type 1 request: it writes only key 0, so
    // its identifier does not reach the bag. DeviceUniqueID is named as an argument but not under
    // carries, as its getter is not bound to a type.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"USB#Ger\u00e4t#1"); },
         .bag = {Long(0, 1), Text(10, "USB#Ger\u00e4t#1")},
         .script = Constructed(kTag, {1, "USB#Ger\u00e4t#1"}),
         .argumentNames = {"DeviceUniqueID"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, L"u"); },
         .bag = {Long(0, 2), Text(10, "u")},
         .script = Constructed(kTag, {2, "u"}),
         .argumentNames = {"DeviceUniqueID"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, L"u"); },
         .bag = {Long(0, 6), Text(10, "u")},
         .script = Constructed(kTag, {6, "u"}),
         .argumentNames = {"DeviceUniqueID"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, L"u", L"Annas Spieler"); },
         .bag = {Long(0, 3), Text(10, "u"), Text(12, "Annas Spieler")},
         .script = Constructed(kTag, {3, "u", "Annas Spieler"}),
         .argumentNames = {"DeviceUniqueID", "DeviceName"},
         .carries = {"DeviceName"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, L"u", 1048576); },
         .bag = {Long(0, 4), Text(10, "u"), Long(13, 1048576)},
         .script = Constructed(kTag, {4, "u", 1048576}),
         .argumentNames = {"DeviceUniqueID", "ReservedBytes"},
         .carries = {"ReservedBytes"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, L"u", 1, 2, 128); },
         .bag = {Long(0, 5), Text(10, "u"), Long(14, 1), Long(15, 2), Long(16, 128)},
         .script = Constructed(kTag, {5, "u", 1, 2, 128}),
         .argumentNames = {"DeviceUniqueID", "Format", "Codec", "Bitrate"},
         .carries = {"Format", "Codec", "Bitrate"}},
        {.name = "type 7", .make = [] { return Retyped(M(M::Type1, L"u"), 7); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationSync.cpp"});

    // These reads go through the typed getters, which the bag comparison does not name. Format,
    // Codec and Bitrate get different numbers so that a mix-up among the three would show.
    EXPECT_EQ(M(M::Type3, L"u", L"n").GetDeviceName(), L"n");
    EXPECT_EQ(M(M::Type4, L"u", 9).GetReservedBytes(), 9);
    const M format(M::Type5, L"u", 1, 2, 128);
    EXPECT_EQ(format.GetDeviceUniqueID(), L"u");
    EXPECT_EQ(format.GetFormat(), 1);
    EXPECT_EQ(format.GetCodec(), 2);
    EXPECT_EQ(format.GetBitrate(), 128);
    // Type 30 is in none of the cases; the identifier must survive the change of type and remain
    // readable.
    EXPECT_EQ(Retyped(M(M::Type1, L"u"), 30).GetDeviceUniqueID(), L"u");
}

// SyncMode has a getter on the request, but neither the bag nor a script object can set it. The
// three ways a value could come in, bag, script and copy, are tried one after another on the same
// request.
TEST(PDAppLogicDeviceInformation, RequestSyncModeIsNeverMarshalled)
{
    // Key 11 is the gap in the request's key numbers. It is filled with 42 rather than 0, because
    // a value that was wrongly read would otherwise look the same as the untouched field.
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddWStringValue(10, L"u");
    bag.info.AddLongValue(11, 42);
    M m;
    // The surplus entry is ignored and does not make the read fail, so S_OK is expected together
    // with a SyncMode of 0.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetSyncMode(), 0);
    FromScript(m, Plain({{"msgType", 1}, {"DeviceUniqueID", "u"}, {"SyncMode", 42}}));
    EXPECT_EQ(m.GetSyncMode(), 0);

    // CopyTo hands back a new object through a base class pointer and leaves its deletion to the
    // caller, so the raw pointer goes into a unique_ptr at once. Otherwise the copy would leak.
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The copy is compared with the original and not with a literal; as the original has just read
    // 0, the copy must read 0 as well. The cast back to M relies on the copy having the same class
    // as its source.
    EXPECT_EQ(static_cast<M&>(*copy).GetSyncMode(), m.GetSyncMode());
}

// Unlike in the request, the setters are bound to the type too, so each field has one entry for
// reading and one for writing. A field added to the result needs both. The parameters are
// non-const references because the calls include setters and non-const getters.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get SyncMode.", [](R& r) { r.GetSyncMode(); }},
    {"Unable to set SyncMode.", [](R& r) { r.SetSyncMode(1); }},
    {"Unable to get DeviceName.", [](R& r) { r.GetDeviceName(); }},
    {"Unable to set DeviceName.", [](R& r) { r.SetDeviceName(L"x"); }},
    {"Unable to get DeviceOriginalName.", [](R& r) { r.GetDeviceOriginalName(); }},
    {"Unable to set DeviceOriginalName.", [](R& r) { r.SetDeviceOriginalName(L"x"); }},
    {"Unable to get DeviceType.", [](R& r) { r.GetDeviceType(); }},
    {"Unable to set DeviceType.", [](R& r) { r.SetDeviceType(1); }},
    {"Unable to get FirmwareID.", [](R& r) { r.GetFirmwareID(); }},
    {"Unable to set FirmwareID.", [](R& r) { r.SetFirmwareID(L"x"); }},
    {"Unable to get FirmwareVersion.", [](R& r) { r.GetFirmwareVersion(); }},
    {"Unable to set FirmwareVersion.", [](R& r) { r.SetFirmwareVersion(L"x"); }},
    {"Unable to get Capacity.", [](R& r) { r.GetCapacity(); }},
    {"Unable to set Capacity.", [](R& r) { r.SetCapacity(1); }},
    {"Unable to get AvailableBytes.", [](R& r) { r.GetAvailableBytes(); }},
    {"Unable to set AvailableBytes.", [](R& r) { r.SetAvailableBytes(1); }},
    {"Unable to get PendingBytes.", [](R& r) { r.GetPendingBytes(); }},
    {"Unable to set PendingBytes.", [](R& r) { r.SetPendingBytes(1); }},
    {"Unable to get ReservedBytes.", [](R& r) { r.GetReservedBytes(); }},
    {"Unable to set ReservedBytes.", [](R& r) { r.SetReservedBytes(1); }},
    {"Unable to get LastSynced.", [](R& r) { r.GetLastSynced(); }},
    {"Unable to set LastSynced.", [](R& r) { r.SetLastSynced(1); }},
    {"Unable to get IsConnected.", [](R& r) { r.GetIsConnected(); }},
    {"Unable to set IsConnected.", [](R& r) { r.SetIsConnected(1); }},
    {"Unable to get IsRegistered.", [](R& r) { r.GetIsRegistered(); }},
    {"Unable to set IsRegistered.", [](R& r) { r.SetIsRegistered(1); }},
    {"Unable to get NumTracksOnDevice.", [](R& r) { r.GetNumTracksOnDevice(); }},
    {"Unable to set NumTracksOnDevice.", [](R& r) { r.SetNumTracksOnDevice(1); }},
    {"Unable to get NumPlaylistsOnDevice.", [](R& r) { r.GetNumPlaylistsOnDevice(); }},
    {"Unable to set NumPlaylistsOnDevice.", [](R& r) { r.SetNumPlaylistsOnDevice(1); }},
    {"Unable to get NumAlbumsOnDevice.", [](R& r) { r.GetNumAlbumsOnDevice(); }},
    {"Unable to set NumAlbumsOnDevice.", [](R& r) { r.SetNumAlbumsOnDevice(1); }},
    {"Unable to get NumBookmarkedSongs.", [](R& r) { r.GetNumBookmarkedSongs(); }},
    {"Unable to set NumBookmarkedSongs.", [](R& r) { r.SetNumBookmarkedSongs(1); }},
};

// Builds a fully filled type 1 result, used as the maker of the first case and again for the
// direct reads at the end of the test. A change to a value here has to be repeated in the expected
// bag and script object.
R Description()
{
    M request(M::Type1, L"u");
    // The type must be in place before the setters below run, since they fail on a type that does
    // not carry their field. Building from the request provides it: the result becomes type 1.
    R r(request);
    r.SetResult(0);
    r.SetDeviceName(L"Annas");
    r.SetDeviceOriginalName(L"Spieler \u266b");
    r.SetDeviceType(4);
    r.SetFirmwareID(L"fw");
    r.SetFirmwareVersion(L"2.1");
    // This is 2 to the power of 33, too large for a 32-bit long, so it would be damaged if the
    // value passed through one on the way to the bag or the script.
    r.SetCapacity(8589934592.0);
    r.SetSyncMode(2);
    // Here 2 to the power of 32 plus one half checks size and fraction together. A double holds
    // this number exactly, as it does 0.25 and 1.5, so the forms can be compared without a
    // tolerance.
    r.SetAvailableBytes(4294967296.5);
    r.SetPendingBytes(0.25);
    r.SetReservedBytes(1.5);
    r.SetLastSynced(1700000000);
    r.SetIsConnected(1);
    // Zero is a value like the others and is still written: the expected bag ends with key 22 = 0.
    r.SetIsRegistered(0);
    return r;
}

// The types differ in what follows the result and its text: type 1 carries the device description,
// type 2 four counters, type 6 SyncMode alone, and types 3, 4 and 5 nothing further.
TEST(PDAppLogicDeviceInformation, Result)
{
    // SyncMode is the one field shared by two types, 1 and 6, under key 10 in both. Type 7 still
    // writes its result and text into the bag but has no script form, and the default result does
    // the same with type -1, 0 and empty text.
    const Case<R> cases[] = {
        // SyncMode (key 10) right after Capacity (key 16).
        {.name = "type 1",
         .make = Description,
         .bag = ResultBag(1,
                          0,
                          "",
                          {Text(11, "Annas"),
                           Text(12, "Spieler \u266b"),
                           Long(13, 4),
                           Text(14, "fw"),
                           Text(15, "2.1"),
                           Double(16, 8589934592.0),
                           Long(10, 2),
                           Double(17, 4294967296.5),
                           Double(18, 0.25),
                           Double(19, 1.5),
                           Long(20, 1700000000),
                           Long(21, 1),
                           Long(22, 0)}),
         .script = ResultObject(kResultTag,
                                1,
                                0,
                                "",
                                {{"DeviceName", "Annas"},
                                 {"DeviceOriginalName", "Spieler \u266b"},
                                 {"DeviceType", 4},
                                 {"FirmwareID", "fw"},
                                 {"FirmwareVersion", "2.1"},
                                 {"Capacity", 8589934592.0},
                                 {"SyncMode", 2},
                                 {"AvailableBytes", 4294967296.5},
                                 {"PendingBytes", 0.25},
                                 {"ReservedBytes", 1.5},
                                 {"LastSynced", 1700000000},
                                 {"IsConnected", 1},
                                 {"IsRegistered", 0}}),
         .carries = {"SyncMode",
                     "DeviceName",
                     "DeviceOriginalName",
                     "DeviceType",
                     "FirmwareID",
                     "FirmwareVersion",
                     "Capacity",
                     "AvailableBytes",
                     "PendingBytes",
                     "ReservedBytes",
                     "LastSynced",
                     "IsConnected",
                     "IsRegistered"}},
        {.name = "type 2",
         .make =
             [] {
                 // The arguments are the type, the result and its text; the shorter calls below
                 // leave the last two at 0 and empty. The counters set next fill keys 23 to 26 in
                 // the order of the setters.
                 R r = ResultOfType<R>(2, 0, "ok");
                 r.SetNumTracksOnDevice(300);
                 r.SetNumPlaylistsOnDevice(4);
                 r.SetNumAlbumsOnDevice(25);
                 r.SetNumBookmarkedSongs(2);
                 return r;
             },
         .bag = ResultBag(2, 0, "ok", {Long(23, 300), Long(24, 4), Long(25, 25), Long(26, 2)}),
         .script = ResultObject(kResultTag,
                                2,
                                0,
                                "ok",
                                {{"NumTracksOnDevice", 300},
                                 {"NumPlaylistsOnDevice", 4},
                                 {"NumAlbumsOnDevice", 25},
                                 {"NumBookmarkedSongs", 2}}),
         .carries = {"NumTracksOnDevice", "NumPlaylistsOnDevice", "NumAlbumsOnDevice", "NumBookmarkedSongs"}},
        {.name = "type 3",
         .make = [] { return ResultOfType<R>(3, 1, "x"); },
         .bag = ResultBag(3, 1, "x"),
         .script = ResultObject(kResultTag, 3, 1, "x")},
        {.name = "type 4",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 5",
         .make = [] { return ResultOfType<R>(5); },
         .bag = ResultBag(5, 0, ""),
         .script = ResultObject(kResultTag, 5, 0, "")},
        {.name = "type 6",
         .make =
             [] {
                 // Type 6 has to be set before SetSyncMode is called, as a type that does not
                 // carry the field would refuse it.
                 R r = ResultOfType<R>(6);
                 r.SetSyncMode(3);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Long(10, 3)}),
         .script = ResultObject(kResultTag, 6, 0, "", {{"SyncMode", 3}}),
         .carries = {"SyncMode"}},
        {.name = "type 7", .make = [] { return ResultOfType<R>(7); }, .bag = ResultBag(7, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // The request test passes the same source path, since both classes are tied to that one file.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationSync.cpp"});

    // Setting and reading must both work for type 6, the second type that carries SyncMode.
    R six = ResultOfType<R>(6);
    six.SetSyncMode(5);
    EXPECT_EQ(six.GetSyncMode(), 5);
    R one = Description();
    // The comparison is exact, which is sound because 1.5 has an exact binary form. The value must
    // come back as a double; a long would have cut it to 1.
    EXPECT_EQ(one.GetReservedBytes(), 1.5);
    EXPECT_EQ(one.GetIsConnected(), 1);
}

}  // namespace
