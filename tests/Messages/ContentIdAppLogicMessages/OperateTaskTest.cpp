// The content-identification operation request and task notice.
#include "MessageTestDriver.h"

#include "Messages/ContentIdAppLogicMessages/TarselMessageContentIdAppLogicOperateSync.h"
#include "Messages/ContentIdAppLogicMessages/TarselMessageContentIdAppLogicTaskNotifyAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Operate = CTarselMessageContentIdAppLogicOperateSync;
using OperateResult = CTarselMessageContentIdAppLogicOperateSyncResult;
using Task = CTarselMessageContentIdAppLogicTaskNotifyAsync;

// Checks how the operation request, its result and the task notice turn into message bags and
// script values, and how they read them back. Tables of cases pair a factory for a message with
// the bag and script form expected of it, and RunCases works through them. The static assertions
// settle signatures, base classes and enumerator values at compile time. The last two tests leave
// the tables and feed bags and script objects in by hand, to see which fields change when a read
// fails or the type is unfamiliar.
const std::vector<std::string> kConstructors{
    "ContentIdAppLogicOperateSync", "ContentIdAppLogicOperateSyncResultByType", "ContentIdAppLogicTaskNotifyAsync"};

// Type 2 is the one case below that names Seconds in .carries, so the getter is expected to be
// refused with this text under the others.
const std::vector<Accessor<Operate>> kOperateAccessors{
    {"Unable to get Seconds.", [](Operate& m) { m.GetSeconds(); }},
};

// The comparison is exact: a dropped const, or int in place of long, stops the build even where
// callers would still compile.
static_assert(std::is_same_v<decltype(&Operate::GetSeconds), long (Operate::*)() const>);
static_assert(std::is_same_v<decltype(&Task::GetObjectID), long (Task::*)() const>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Task>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<OperateResult>, Operate>);
// A non-const request must be accepted, the form the type 2 result case uses.
static_assert(std::is_constructible_v<OperateResult, Operate&>);
// The enumerators double as the value under bag key 0 and as the first script argument, so
// renumbering one changes what is exchanged.
static_assert(Operate::Type1 == 1 && Operate::Type2 == 2 && Task::Type1 == 1);

TEST(ContentIdAppLogicMessages, Identity)
{
    ExpectIdentities({
        {"CTarselMessageContentIdAppLogicOperateSync", "{2FEEEDD9-2F63-43F3-ACCA-60E51527BB85}", ReadId<Operate>},
        {"CTarselMessageContentIdAppLogicOperateSyncResult",
         "{65B9E6DF-2AE3-42F2-9D06-5D07AA802F7F}",
         ReadId<OperateResult>},
        {"CTarselMessageContentIdAppLogicTaskNotifyAsync", "{8ED597B3-6B31-4A70-AB38-325F43948B12}", ReadId<Task>},
    });
}

TEST(ContentIdAppLogicMessages, OperateRequest)
{
    // Seconds goes under key 10: Operate(Type2, 90) gives the bag {0: 2, 10: 90} and the script
    // arguments {2, 90}. A default request has type -1 and writes nothing but that.
    const Case<Operate> cases[] = {
        {.name = "type 1",
         .make = [] { return Operate(Operate::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("ContentIdAppLogicOperateSync", {1})},
        {.name = "type 2",
         .make = [] { return Operate(Operate::Type2, 90); },
         .bag = {Long(0, 2), Long(10, 90)},
         .script = Constructed("ContentIdAppLogicOperateSync", {2, 90}),
         .argumentNames = {"Seconds"},
         .carries = {"Seconds"}},
        {.name = "type 3", .make = [] { return Retyped(Operate(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Operate(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kOperateAccessors,
              .file = "Messages/ContentIdAppLogicMessages/TarselMessageContentIdAppLogicOperateSync.cpp"});
}

TEST(ContentIdAppLogicMessages, OperateResult)
{
    const std::string tag = "ContentIdAppLogicOperateSyncResultByType";
    const Case<OperateResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<OperateResult>(1, 0, "ok"); },
         .bag = ResultBag(1, 0, "ok"),
         .script = ResultObject(tag, 1, 0, "ok")},
        {.name = "from a request of type 2",
         .make =
             [] {
                 // The result takes over the type and nothing else: the 4 seconds do not show up
                 // in the expected bag, the code is 0 and the string is empty.
                 Operate request(Operate::Type2, 4);
                 return OperateResult(request);
             },
         .bag = ResultBag(2, 0, ""),
         .script = ResultObject(tag, 2, 0, "")},
        {.name = "type 3", .make = [] { return ResultOfType<OperateResult>(3, 1, "n"); }, .bag = ResultBag(3, 1, "n")},
        {.name = "default", .make = [] { return OperateResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(ContentIdAppLogicMessages, TaskNotify)
{
    const Case<Task> cases[] = {
        {.name = "type 1",
         .make = [] { return Task(Task::Type1, 4711); },
         .bag = {Long(0, 1), Long(10, 4711)},
         .script = Constructed("ContentIdAppLogicTaskNotifyAsync", {1, 4711}),
         .argumentNames = {"ObjectID"}},
        // The bag carries the object under every type; the script knows type 1 only.
        {.name = "type 2", .make = [] { return Retyped(Task(Task::Type1, 8), 2); }, .bag = {Long(0, 2), Long(10, 8)}},
        {.name = "default", .make = [] { return Task(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(ContentIdAppLogicMessages, BagOutcomes)
{
    // A type-2 request fails without key 10 and keeps its seconds.
    Operate operate(Operate::Type2, 30);
    EXPECT_EQ(ReadBag(operate, [](Tarsel::CMessageInfo& b) { b.AddLongValue(0, 2); }), E_FAIL);
    EXPECT_EQ(operate.GetSeconds(), 30);

    // The task notice reads key 10 under any type, and fails without it.
    Task task;
    EXPECT_EQ(ReadBag(task,
                      [](Tarsel::CMessageInfo& b) {
                          b.AddLongValue(0, 2);
                          b.AddLongValue(10, 66);
                      }),
              S_OK);
    EXPECT_EQ(task.GetType(), 2);
    EXPECT_NO_THROW(EXPECT_EQ(task.GetObjectID(), 66));
    // A type that reads well from a bag may still have no script form: type 2 was accepted with
    // S_OK above, yet converts to null.
    EXPECT_EQ(ToScript(task, kConstructors), Host::Value(Host::Null{}));
    // Type 1 is a known type, so the failure comes from the absent key 10. The 66 is left from the
    // earlier successful read.
    EXPECT_EQ(ReadBag(task, [](Tarsel::CMessageInfo& b) { b.AddLongValue(0, 1); }), E_FAIL);
    EXPECT_EQ(task.GetObjectID(), 66);
}

TEST(ContentIdAppLogicMessages, TaskNotifyFromScriptOfOtherTypeReadsOnlyTheType)
{
    Task task(Task::Type1, 5);
    // A script read is stricter than a bag read: type 3 is taken over, but the 9 is passed over
    // and the 5 from the constructor stays, whereas a bag of type 2 delivered its object above.
    FromScript(task, Plain({{"msgType", 3}, {"ObjectID", 9}}));
    EXPECT_EQ(task.GetType(), 3);
    EXPECT_EQ(task.GetObjectID(), 5);
}

}  // namespace
