// The content-identification activity notice.
#include "MessageTestDriver.h"

#include "Messages/FoundationContentIdMessages/TarselMessageContentIdActivityNotify.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Activity = CTarselMessageContentIdActivityNotify;

// The single script constructor of this message; the cases below repeat the name as their tag, so
// both must change together.
const std::vector<std::string> kConstructors{"ContentIdActivityNotify"};

// The asynchronous base takes no result class, which is why this file has no result table.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Activity>);
static_assert(Activity::Type1 == 1 && Activity::Type2 == 2);

TEST(ContentIdActivity, Identity)
{
    ExpectIdentities({
        {"CTarselMessageContentIdActivityNotify", "{2773D2F8-E0F0-4124-9810-BF1A2D2778AF}", ReadId<Activity>},
    });
}

TEST(ContentIdActivity, ActivityNotify)
{
    // The type under key 0 is the whole content of this message. Type 3 and the default -1 lie
    // outside the enumerators and have no expected script.
    const Case<Activity> cases[] = {
        {.name = "type 1",
         .make = [] { return Activity(Activity::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("ContentIdActivityNotify", {1})},
        {.name = "type 2",
         .make = [] { return Activity(Activity::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("ContentIdActivityNotify", {2})},
        {.name = "type 3", .make = [] { return Retyped(Activity(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Activity(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(ContentIdActivity, EmptyBagKeepsTheType)
{
    // The activity notice answers S_OK also to an empty bag and keeps its type.
    Activity activity(Activity::Type2);
    // Starting from type 2 makes the check meaningful: a reset to the default would give -1, and a
    // fallback to the first type would give 1.
    EXPECT_EQ(ReadBag(activity, [](Tarsel::CMessageInfo&) {}), S_OK);
    EXPECT_EQ(activity.GetType(), 2);
}

}  // namespace
