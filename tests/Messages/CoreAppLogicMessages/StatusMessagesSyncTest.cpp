// Status-messages request of the core application logic, and its result.
#include "MessageTestDriver.h"

#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicStatusMessagesSync.h"

using namespace TestDriver;

namespace {

// Script-side names, one per message class: the first is the tag of the request cases, the second
// that of the result cases. Both RunCases calls get the whole list, so each local tag has to stay
// spelled like its entry here.
const std::vector<std::string> kConstructors{"CoreAppLogicStatusMessagesSync",
                                             "CoreAppLogicStatusMessagesSyncResultByType"};

using Request = CTarselMessageCoreAppLogicStatusMessagesSync;
using Result = CTarselMessageCoreAppLogicStatusMessagesSyncResult;
using Misc2 = Request::CTarselMessageCoreAppLogicStatusMessagesSyncMisc2MessageType;

// Each row ties a class name and its identifier text to ReadId of that class. The request and its
// result have separate identifiers, so a change to either one breaks its own row.
TEST(StatusMessagesSync, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCoreAppLogicStatusMessagesSync", "{CC7F7290-54E6-446C-B656-F1DE9FADFDAB}", ReadId<Request>},
        {"CTarselMessageCoreAppLogicStatusMessagesSyncResult",
         "{10B91D0A-C317-407E-BE94-49C18755ED78}",
         ReadId<Result>},
    });
}

// The type decides which fields exist. Key 0 holds the type, key 10 StatusID and key 11 Percent:
// type 1 has neither field, types 2 to 4 have StatusID, type 5 has both. Type 6 and the default
// type -1 have neither and list no script form, so their bag is the single entry for key 0.
TEST(StatusMessagesSync, Request)
{
    const std::vector<Accessor<Request>> accessors{
        {"Unable to get StatusID.", [](Request& m) { m.GetStatusID(); }},
        {"Unable to get Percent.", [](Request& m) { m.GetPercent(); }},
    };
    const std::string tag = "CoreAppLogicStatusMessagesSync";
    // Script arguments are the type followed by the fields in bag order: Request(Type5, 41, 75)
    // gives 5, 41, 75 under keys 0, 10, 11 and the arguments {5, 41, 75}. The type 6 row passes 1
    // and 2, and neither may reach the bag. The values -3 and 2147483647, the largest signed
    // 32-bit number, must come through unchanged.
    const Case<Request> cases[] = {
        {.name = "type 1 carries nothing",
         .make = [] { return Request(Request::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2",
         .make = [] { return Request(Request::Type2, 41); },
         .bag = {Long(0, 2), Long(10, 41)},
         .script = Constructed(tag, {2, 41}),
         .argumentNames = {"StatusID"},
         .carries = {"StatusID"}},
        {.name = "type 3",
         .make = [] { return Request(Request::Type3, -3); },
         .bag = {Long(0, 3), Long(10, -3)},
         .script = Constructed(tag, {3, -3}),
         .argumentNames = {"StatusID"},
         .carries = {"StatusID"}},
        {.name = "type 4",
         .make = [] { return Request(Request::Type4, 2147483647L); },
         .bag = {Long(0, 4), Long(10, 2147483647L)},
         .script = Constructed(tag, {4, 2147483647L}),
         .argumentNames = {"StatusID"},
         .carries = {"StatusID"}},
        {.name = "type 5 adds the percentage",
         .make = [] { return Request(Request::Type5, 41, 75); },
         .bag = {Long(0, 5), Long(10, 41), Long(11, 75)},
         .script = Constructed(tag, {5, 41, 75}),
         .argumentNames = {"StatusID", "Percent"},
         .carries = {"StatusID", "Percent"}},
        {.name = "type 6 is unknown", .make = [] { return Request(static_cast<Misc2>(6), 1, 2); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicStatusMessagesSync.cpp"});

    // 41 and 75 differ, so a swap of the two constructor arguments would show here.
    const Request progress(Request::Type5, 41, 75);
    EXPECT_EQ(progress.GetStatusID(), 41);
    EXPECT_EQ(progress.GetPercent(), 75);
    EXPECT_EQ(Request(Request::Type3, 8).GetStatusID(), 8);
}

TEST(StatusMessagesSync, Result)
{
    // The result also has a setter for StatusID, and it depends on the type just as the getter
    // does.
    const std::vector<Accessor<Result>> accessors{
        {"Unable to get StatusID.", [](Result& r) { r.GetStatusID(); }},
        {"Unable to set StatusID.", [](Result& r) { r.SetStatusID(1); }},
    };
    const std::string tag = "CoreAppLogicStatusMessagesSyncResultByType";
    // E_FAIL is expected as -2147467259, which is 0x80004005 read as a signed 32-bit number. Type
    // 6 still has the three common entries in its bag but no script form.
    const Case<Result> cases[] = {
        {.name = "type 1 carries the status identifier",
         .make =
             [] {
                 // The request supplies just the type, so the identifier is set afterwards, which
                 // needs a result of type 1.
                 Request request(Request::Type1);
                 Result r(request);
                 r.SetStatusID(1234);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 1234)}),
         .script = ResultObject(tag, 1, 0, "", {{"StatusID", 1234}}),
         .carries = {"StatusID"}},
        {.name = "type 2",
         .make = [] { return ResultOfType<Result>(2, 0, ""); },
         .bag = ResultBag(2, 0, ""),
         .script = ResultObject(tag, 2, 0, "")},
        {.name = "type 3, failed",
         .make = [] { return ResultOfType<Result>(3, E_FAIL, "no such status"); },
         .bag = ResultBag(3, -2147467259L, "no such status"),
         .script = ResultObject(tag, 3, -2147467259L, "no such status")},
        {.name = "type 5",
         .make = [] { return ResultOfType<Result>(5, 1, "x"); },
         .bag = ResultBag(5, 1, "x"),
         .script = ResultObject(tag, 5, 1, "x")},
        {.name = "type 6 is unknown",
         .make = [] { return ResultOfType<Result>(6, 0, ""); },
         .bag = ResultBag(6, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicStatusMessagesSync.cpp"});
}

TEST(StatusMessagesSync, ResultFromTheRequestTakesItsTypeOnly)
{
    // The 77 must not travel into the result: a type 4 result has no StatusID, so reading it
    // throws instead of returning 77 or zero.
    Request request(Request::Type4, 77);
    Result r(request);
    EXPECT_EQ(r.GetType(), 4);
    EXPECT_EQ(r.GetResultString(), "");
    EXPECT_THROW(r.GetStatusID(), CTarselException);
}

// A script answer of another type neither reads nor clears the status identifier:
// switching the type back to 1 through a bag without key 10 shows the old value.
TEST(StatusMessagesSync, ResultOfAnotherTypeKeepsTheStatusIdentifier)
{
    Request request(Request::Type1);
    Result r(request);
    r.SetStatusID(9);
    // 77 differs from the stored 9, so the last check can tell a kept value from one read by
    // mistake.
    FromScript(r, Plain({{"msgType", 2}, {"Result", 5}, {"ResultString", "busy"}, {"StatusID", 77}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "busy");

    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    // With nothing but key 0 in the bag the read ends in E_FAIL, yet the type is already stored by
    // then. A failed read therefore leaves the message partly updated, and that makes the old
    // identifier readable again.
    EXPECT_EQ(r.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(r.GetType(), 1);
    EXPECT_EQ(r.GetStatusID(), 9);
}

TEST(StatusMessagesSync, ResultOfTypeOneReadsTheIdentifierFromScript)
{
    // A default result has type -1 and no readable identifier, so the msgType in the script object
    // is what makes StatusID be read.
    Result r;
    FromScript(r, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"StatusID", -12}}));
    EXPECT_EQ(r.GetStatusID(), -12);
}

}  // namespace
