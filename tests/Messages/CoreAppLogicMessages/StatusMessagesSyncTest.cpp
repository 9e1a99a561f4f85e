// Status-messages request of the core application logic, and its result.
#include "MessageTestDriver.h"

#include "CoreAppLogicMessages/TarselMessageCoreAppLogicStatusMessagesSync.h"

using namespace TestDriver;

namespace {

const std::vector<std::string> kConstructors{"CoreAppLogicStatusMessagesSync",
                                             "CoreAppLogicStatusMessagesSyncResultByType"};

using Request = CTarselMessageCoreAppLogicStatusMessagesSync;
using Result = CTarselMessageCoreAppLogicStatusMessagesSyncResult;
using Misc1 = Request::CTarselMessageCoreAppLogicStatusMessagesSyncMisc1MessageType;
using Misc2 = Request::CTarselMessageCoreAppLogicStatusMessagesSyncMisc2MessageType;

const std::pair<std::string, std::function<void(Request&)>> kGetStatusID{"Unable to get StatusID.",
                                                                          [](Request& m) { m.GetStatusID(); }};
const std::pair<std::string, std::function<void(Request&)>> kGetPercent{"Unable to get Percent.",
                                                                         [](Request& m) { m.GetPercent(); }};
const std::pair<std::string, std::function<void(Result&)>> kResultGet{"Unable to get StatusID.",
                                                                       [](Result& r) { r.GetStatusID(); }};
const std::pair<std::string, std::function<void(Result&)>> kResultSet{"Unable to set StatusID.",
                                                                       [](Result& r) { r.SetStatusID(1); }};

TEST(StatusMessagesSync, Request)
{
    const Case<Request> cases[] = {
        {"type 1 carries nothing", [] { return Request(Request::Type1); }, {Long(0, 1)},
         Constructed("CoreAppLogicStatusMessagesSync", {1}), {}, {kGetStatusID, kGetPercent}},
        {"type 2", [] { return Request(Request::Type2, 41); }, {Long(0, 2), Long(10, 41)},
         Constructed("CoreAppLogicStatusMessagesSync", {2, 41}), {"StatusID"}, {kGetPercent}},
        {"type 3", [] { return Request(Request::Type3, -3); }, {Long(0, 3), Long(10, -3)},
         Constructed("CoreAppLogicStatusMessagesSync", {3, -3}), {"StatusID"}, {kGetPercent}},
        {"type 4", [] { return Request(Request::Type4, 2147483647L); }, {Long(0, 4), Long(10, 2147483647L)},
         Constructed("CoreAppLogicStatusMessagesSync", {4, 2147483647L}), {"StatusID"}, {kGetPercent}},
        {"type 5 adds the percentage", [] { return Request(Request::Type5, 41, 75); },
         {Long(0, 5), Long(10, 41), Long(11, 75)}, Constructed("CoreAppLogicStatusMessagesSync", {5, 41, 75}),
         {"StatusID", "Percent"}},
        {"type 6 is unknown", [] { return Request(static_cast<Misc2>(6), 1, 2); }, {Long(0, 6)}, Host::Null{}, {},
         {kGetStatusID, kGetPercent}},
        {"default", [] { return Request(); }, {Long(0, -1)}, Host::Null{}, {}, {kGetStatusID}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    const Request progress(Request::Type5, 41, 75);
    EXPECT_EQ(progress.GetStatusID(), 41);
    EXPECT_EQ(progress.GetPercent(), 75);
    EXPECT_EQ(Request(Request::Type3, 8).GetStatusID(), 8);
}

Result Answer(long type, long code, std::string text)
{
    Request request(static_cast<Misc1>(type), 0);
    Result r(request);
    r.SetResult(code);
    r.SetResultString(std::move(text));
    return r;
}

TEST(StatusMessagesSync, Result)
{
    auto created = [](long id) {
        Request request(Request::Type1);
        Result r(request);
        r.SetStatusID(id);
        return r;
    };
    const Case<Result> cases[] = {
        {"type 1 carries the status identifier", [&] { return created(1234); },
         {Long(0, 1), Long(1, 0), Text(2, ""), Long(10, 1234)},
         Constructed("CoreAppLogicStatusMessagesSyncResultByType", {1},
                     {{"Result", 0}, {"ResultString", ""}, {"StatusID", 1234}})},
        {"type 2", [] { return Answer(2, 0, ""); }, {Long(0, 2), Long(1, 0), Text(2, "")},
         Constructed("CoreAppLogicStatusMessagesSyncResultByType", {2}, {{"Result", 0}, {"ResultString", ""}}), {},
         {kResultGet, kResultSet}},
        {"type 3, failed", [] { return Answer(3, E_FAIL, "no such status"); },
         {Long(0, 3), Long(1, -2147467259L), Text(2, "no such status")},
         Constructed("CoreAppLogicStatusMessagesSyncResultByType", {3},
                     {{"Result", -2147467259L}, {"ResultString", "no such status"}}),
         {}, {kResultGet, kResultSet}},
        {"type 5", [] { return Answer(5, 1, "x"); }, {Long(0, 5), Long(1, 1), Text(2, "x")},
         Constructed("CoreAppLogicStatusMessagesSyncResultByType", {5}, {{"Result", 1}, {"ResultString", "x"}}), {},
         {kResultGet}},
        {"type 6 is unknown", [] { return Answer(6, 0, ""); }, {Long(0, 6), Long(1, 0), Text(2, "")}, Host::Null{},
         {}, {kResultGet, kResultSet}},
        {"default", [] { return Result(); }, {Long(0, -1), Long(1, 0), Text(2, "")}, Host::Null{}, {},
         {kResultGet}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);
}

TEST(StatusMessagesSync, ResultFromTheRequestTakesItsTypeOnly)
{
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
    FromScript(r, Plain({{"msgType", 2}, {"Result", 5}, {"ResultString", "busy"}, {"StatusID", 77}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "busy");

    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    EXPECT_EQ(r.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(r.GetType(), 1);
    EXPECT_EQ(r.GetStatusID(), 9);
}

TEST(StatusMessagesSync, ResultOfTypeOneReadsTheIdentifierFromScript)
{
    Result r;
    FromScript(r, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"StatusID", -12}}));
    EXPECT_EQ(r.GetStatusID(), -12);
}

}  // namespace
