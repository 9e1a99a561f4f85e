// View navigation, population and ready messages.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicNavigateViewSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicPopulateViewAsync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicViewReadyAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Navigate = CTarselMessageLibraryAppLogicNavigateViewSync;
using NavigateResult = CTarselMessageLibraryAppLogicNavigateViewSyncResult;
using Populate = CTarselMessageLibraryAppLogicPopulateViewAsync;
using Ready = CTarselMessageLibraryAppLogicViewReadyAsync;

// Tags of the script-side constructors, passed to each RunCases call in this file. A tag that a
// row expects through Constructed or ResultObject has to be listed here. The three requests use
// their plain names, while the result uses the ResultByType form, because it is expected as an
// object with named fields rather than as a constructor call with positional arguments.
const std::vector<std::string> kConstructors{"LibraryAppLogicNavigateViewSync",
                                             "LibraryAppLogicNavigateViewSyncResultByType",
                                             "LibraryAppLogicPopulateViewAsync",
                                             "LibraryAppLogicViewReadyAsync"};

// These checks compare whole pointer-to-member types, so a changed return type, parameter or const
// breaks the build instead of a test run. They also fix where a member is declared: a getter moved
// to a base class would yield a pointer to a member of that base and no longer match.
static_assert(std::is_same_v<decltype(&Navigate::GetViewID), long (Navigate::*)() const>);
static_assert(std::is_same_v<decltype(&Navigate::GetRepeatState), long (Navigate::*)() const>);
static_assert(std::is_same_v<decltype(&NavigateResult::GetFilePath), const std::wstring& (NavigateResult::*)() const>);
static_assert(std::is_same_v<decltype(&NavigateResult::SetFilePath), void (NavigateResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&NavigateResult::GetReturnedObjectID), long (NavigateResult::*)() const>);
static_assert(std::is_same_v<decltype(&NavigateResult::SetReturnedObjectID), void (NavigateResult::*)(long)>);
static_assert(std::is_same_v<decltype(&Populate::GetViewID), long (Populate::*)() const>);
static_assert(std::is_same_v<decltype(&Ready::GetViewSize), long (Ready::*)() const>);

TEST(LibraryViewNavigation, Identity)
{
    // Each row ties a class name and its identifier string to the reader for that class, so
    // exchanging the identifiers of two messages fails here.
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicNavigateViewSync", "{19539F74-E905-4A67-85A6-5728B77D13E1}", ReadId<Navigate>},
        {"CTarselMessageLibraryAppLogicNavigateViewSyncResult",
         "{2F97B204-5104-4AD5-8641-56EDDC9C4230}",
         ReadId<NavigateResult>},
        {"CTarselMessageLibraryAppLogicPopulateViewAsync", "{86986203-7836-4B1B-83A8-81557025F4A8}", ReadId<Populate>},
        {"CTarselMessageLibraryAppLogicViewReadyAsync", "{7D9C83D3-91B8-4561-875F-2E1E57CF0CDB}", ReadId<Ready>},
    });
    // The numeric values matter, not just the names: the same number is stored under bag key 0 and
    // passed as the first script argument. Renumbering an enumerator would change both forms.
    EXPECT_EQ(Navigate::Type1, 1);
    EXPECT_EQ(Navigate::Type2, 2);
    EXPECT_EQ(Navigate::Type3, 3);
    EXPECT_EQ(Populate::Type1, 1);
    EXPECT_EQ(Ready::Type1, 1);
}

// The last word of each text matches the names that rows give in carries, so ObjectID and
// RepeatState belong to types 2 and 3 only. ViewID and SequenceState are not listed; the next test
// reads both from a message whose type is 4.
const std::vector<Accessor<Navigate>> kNavigateAccessors{
    {"Unable to get ObjectID.", [](Navigate& m) { m.GetObjectID(); }},
    {"Unable to get RepeatState.", [](Navigate& m) { m.GetRepeatState(); }},
};

TEST(LibraryViewNavigation, NavigateRequest)
{
    const std::string tag = "LibraryAppLogicNavigateViewSync";
    // A field keeps its bag key whatever the type, while its script position shifts. ViewID is key
    // 10, ObjectID 11, SequenceState 12 and RepeatState 13. Type 1 has no ObjectID, so its state 2
    // is the second argument after the type but still sits under key 12. Type 4 and the default
    // type -1 write key 0 alone and have no script form.
    const Case<Navigate> cases[] = {
        {.name = "type 1",
         .make = [] { return Navigate(Navigate::Type1, 4, 2); },
         .bag = {Long(0, 1), Long(10, 4), Long(12, 2)},
         .script = Constructed(tag, {1, 4, 2}),
         .argumentNames = {"ViewID", "SequenceState"}},
        {.name = "type 2",
         .make = [] { return Navigate(Navigate::Type2, 4, 77, 1, 3); },
         .bag = {Long(0, 2), Long(10, 4), Long(11, 77), Long(12, 1), Long(13, 3)},
         .script = Constructed(tag, {2, 4, 77, 1, 3}),
         .argumentNames = {"ViewID", "ObjectID", "SequenceState", "RepeatState"},
         .carries = {"ObjectID", "RepeatState"}},
        {.name = "type 3",
         .make = [] { return Navigate(Navigate::Type3, -4, -77, 0, -3); },
         .bag = {Long(0, 3), Long(10, -4), Long(11, -77), Long(12, 0), Long(13, -3)},
         .script = Constructed(tag, {3, -4, -77, 0, -3}),
         .argumentNames = {"ViewID", "ObjectID", "SequenceState", "RepeatState"},
         .carries = {"ObjectID", "RepeatState"}},
        {.name = "type 4",
         .make = [] { return Retyped(Navigate(Navigate::Type2, 4, 77, 1, 3), 4); },
         .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Navigate(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNavigateAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicNavigateViewSync.cpp"});
}

TEST(LibraryViewNavigation, NavigateRequestAccessorsAndReads)
{
    const Navigate one(Navigate::Type1, 4, 2);
    EXPECT_EQ(one.GetViewID(), 4);
    EXPECT_EQ(one.GetSequenceState(), 2);
    // Argument order is view, object, sequence state, repeat state, so 77 is the object and the
    // last 3 is the repeat state, not the type.
    const Navigate three(Navigate::Type3, 4, 77, 1, 3);
    EXPECT_EQ(three.GetObjectID(), 77);
    EXPECT_EQ(three.GetRepeatState(), 3);
    // A message that never got a type still writes its bag successfully; -1 is not treated as an
    // error.
    EXPECT_EQ(BagResult(Navigate()), S_OK);

    // Another type reads "msgType" alone.
    Navigate m(Navigate::Type1, 4, 2);
    // The object offers 9 for both fields, so the 4 and 2 checked below can only be the values
    // from construction. The type itself is still replaced.
    FromScript(m, Plain({{"msgType", 4}, {"ViewID", 9}, {"SequenceState", 9}}));
    EXPECT_EQ(m.GetType(), 4);
    EXPECT_EQ(m.GetViewID(), 4);
    EXPECT_EQ(m.GetSequenceState(), 2);
}

TEST(LibraryViewNavigation, NavigateResult)
{
    const std::string tag = "LibraryAppLogicNavigateViewSyncResultByType";
    const Case<NavigateResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The result takes type 1 from the request and starts with code 0 and an empty
                 // string. The request's own values, 4 and 2, appear nowhere in the expected
                 // output.
                 Navigate request(Navigate::Type1, 4, 2);
                 NavigateResult r(request);
                 r.SetReturnedObjectID(55);
                 // The umlaut makes the wide-to-narrow conversion visible, since an ASCII path
                 // would look the same in nearly any encoding.
                 r.SetFilePath(L"C:\\Musik\\\u00c4rger.wma");
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 55), Text(11, "C:\\Musik\\\u00c4rger.wma")}),
         .script = ResultObject(tag, 1, 0, "", {{"ReturnedObjectID", 55}, {"FilePath", "C:\\Musik\\\u00c4rger.wma"}})},
        {.name = "type 3",
         .make =
             [] {
                 // No path is set here, yet key 11 and FilePath are still expected, holding an
                 // empty string. An unset field is written, not left out.
                 NavigateResult r = ResultOfType<NavigateResult>(3, 1, "end");
                 r.SetReturnedObjectID(-1);
                 return r;
             },
         .bag = ResultBag(3, 1, "end", {Long(10, -1), Text(11, "")}),
         .script = ResultObject(tag, 3, 1, "end", {{"ReturnedObjectID", -1}, {"FilePath", ""}})},
        {.name = "type 0 writes its fields into a bag only",
         .make =
             [] {
                 // Both setters work under type 0, so for this result they do not depend on the
                 // type.
                 NavigateResult r = ResultOfType<NavigateResult>(0);
                 r.SetReturnedObjectID(8);
                 r.SetFilePath(L"f");
                 return r;
             },
         .bag = ResultBag(0, 0, "", {Long(10, 8), Text(11, "f")})},
        {.name = "type 4",
         .make =
             [] {
                 // The path stays unset, so this row expects the 9 under key 10 and an empty text
                 // under key 11, as for the known types.
                 NavigateResult r = ResultOfType<NavigateResult>(4);
                 r.SetReturnedObjectID(9);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(10, 9), Text(11, "")})},
        {.name = "default",
         .make = [] { return NavigateResult(); },
         .bag = ResultBag(-1, 0, "", {Long(10, 0), Text(11, "")})},
    };
    RunCases(cases, {.constructors = kConstructors});

    // Type 4 reads the result code and string from a script object, no field.
    NavigateResult r;
    // The 1 differs from both the default 0 and the 9 offered below, so the later check can tell a
    // kept value from a cleared or overwritten one.
    r.SetReturnedObjectID(1);
    FromScript(
        r, Plain({{"msgType", 4}, {"Result", 2}, {"ResultString", "x"}, {"ReturnedObjectID", 9}, {"FilePath", "p"}}));
    EXPECT_EQ(r.GetResult(), 2);
    EXPECT_EQ(r.GetResultString(), "x");
    EXPECT_EQ(r.GetReturnedObjectID(), 1);
    EXPECT_EQ(r.GetFilePath(), L"");
}

TEST(LibraryViewNavigation, PopulateAndReady)
{
    // Unlike the navigate request, this message writes its field under every type tried here. Even
    // the default object, with type -1, puts a 0 under key 10.
    const Case<Populate> populate[] = {
        {.name = "type 1",
         .make = [] { return Populate(Populate::Type1, 6); },
         .bag = {Long(0, 1), Long(10, 6)},
         .script = Constructed("LibraryAppLogicPopulateViewAsync", {1, 6}),
         .argumentNames = {"ViewID"}},
        {.name = "type 2 travels through a bag, not to the script side",
         .make = [] { return Retyped(Populate(Populate::Type1, 6), 2); },
         .bag = {Long(0, 2), Long(10, 6)}},
        {.name = "default", .make = [] { return Populate(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(populate, {.constructors = kConstructors});
    // The getter still returns 6 after the type has become 2, so reading ViewID does not require
    // type 1.
    EXPECT_EQ(Retyped(Populate(Populate::Type1, 6), 2).GetViewID(), 6);

    // The bag form does not depend on the type here either: type 3 keeps 6 and 1500 under keys 10
    // and 11, and the default object writes zeros. Only type 1 has a script form.
    const Case<Ready> ready[] = {
        {.name = "type 1",
         .make = [] { return Ready(Ready::Type1, 6, 1500); },
         .bag = {Long(0, 1), Long(10, 6), Long(11, 1500)},
         .script = Constructed("LibraryAppLogicViewReadyAsync", {1, 6, 1500}),
         .argumentNames = {"ViewID", "ViewSize"}},
        {.name = "type 3",
         .make = [] { return Retyped(Ready(Ready::Type1, 6, 1500), 3); },
         .bag = {Long(0, 3), Long(10, 6), Long(11, 1500)}},
        {.name = "default", .make = [] { return Ready(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0)}},
    };
    RunCases(ready, {.constructors = kConstructors});

    // The ready notice reads its fields from a script object for type 1 only.
    Ready m(Ready::Type1, 6, 1500);
    // Both offered values are 1, so 6 and 1500 below show that neither field was taken over under
    // type 2.
    FromScript(m, Plain({{"msgType", 2}, {"ViewID", 1}, {"ViewSize", 1}}));
    EXPECT_EQ(m.GetViewID(), 6);
    EXPECT_EQ(m.GetViewSize(), 1500);

    // A bag without key 10 fails, and the size after it is not read.
    OwnedBag bag;
    // Key 0 holds the known type 1, so the missing view id is what makes the read fail, not the
    // type.
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(11, 3);
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // The bag held 3 under key 11, so 1500 shows that reading stopped at key 10.
    EXPECT_EQ(m.GetViewSize(), 1500);
}

}  // namespace
