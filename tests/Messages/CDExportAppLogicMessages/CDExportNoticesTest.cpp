// The CD-export notifications.
#include "MessageTestDriver.h"

#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportCDBurnNotification.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportCDFormatNotification.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportConversionNotification.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportDriveNotification.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportNotification.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportVolumeNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Export = CTarselMessageCDExportNotification;
using Conversion = CTarselMessageCDExportConversionNotification;
using Burn = CTarselMessageCDExportCDBurnNotification;
using Format = CTarselMessageCDExportCDFormatNotification;
using DriveNotice = CTarselMessageCDExportDriveNotification;
using VolumeNotice = CTarselMessageCDExportVolumeNotification;

// Checks six notification classes against the bags and script objects expected of them. Four
// report either an outcome or a progress value for a drive and share RunOutcomeNotice; the other
// two carry just a drive and share RunDriveNotice. Both runners build messages through small
// factory templates and pass a case table to RunCases along with this list of script constructors.
// Further checks read messages back from script objects or bags and look at which old values stay
// in place.
const std::vector<std::string> kConstructors{
    "CDExportNotification",
    "CDExportConversionNotification",
    "CDExportCDBurnNotification",
    "CDExportCDFormatNotification",
    "CDExportDriveNotification",
    "CDExportVolumeNotification",
};

// The trait is also true for a private base, so these lines pin the derivation but not its access.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Export>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Conversion>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Burn>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Format>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, DriveNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, VolumeNotice>);
static_assert(std::is_same_v<decltype(&Export::GetResult), long (Export::*)() const>);
static_assert(std::is_same_v<decltype(&Format::GetProgress), long (Format::*)() const>);
static_assert(std::is_same_v<decltype(&DriveNotice::GetDriveID), long (DriveNotice::*)() const>);

TEST(CDExportNotices, Identity)
{
    // Each class name and identifier is paired with a ReadId instantiated for that same class, so
    // two swapped identifiers would show up.
    ExpectIdentities({
        {"CTarselMessageCDExportNotification", "{F3716E73-0BDA-4194-AB05-A1D0BDF82D53}", ReadId<Export>},
        {"CTarselMessageCDExportConversionNotification", "{13EF40AB-FB45-419E-8254-1EED83CFC430}", ReadId<Conversion>},
        {"CTarselMessageCDExportCDBurnNotification", "{62587B72-5C70-4867-A9E5-3750830696B7}", ReadId<Burn>},
        {"CTarselMessageCDExportCDFormatNotification", "{A1C33205-5093-4741-ACEA-49CD34948EBF}", ReadId<Format>},
        {"CTarselMessageCDExportDriveNotification", "{E27B4D74-80AA-4F44-B68E-520FAFDE367F}", ReadId<DriveNotice>},
        {"CTarselMessageCDExportVolumeNotification", "{F63EAC87-55CA-4CC0-8B9A-6FA40CCACA77}", ReadId<VolumeNotice>},
    });
}

template <class M> std::vector<Accessor<M>> Both()
{
    return {{"Unable to get Result.", [](M& m) { m.GetResult(); }},
            {"Unable to get Progress.", [](M& m) { m.GetProgress(); }}};
}

// An outcome notice of drive 2 whose Result is -Type.
template <class M, long Type> M Outcome() { return M(static_cast<decltype(M::Type1)>(Type), 2, -Type); }
// A notice of drive 2 of the type with an outcome of -7; and one of the
// progress type with a progress of 60.
template <class M> M OutcomeOf(long type) { return M(static_cast<decltype(M::Type1)>(type), 2, -7); }
// The auto parameter keeps the enumerator's own enum type, so the constructor is chosen without a
// cast. OutcomeOf receives a plain long and has to cast it to the enum of Type1.
template <class M, auto ProgressType> M ProgressOf() { return M(ProgressType, 2, 60); }

// A notice with outcome types and one progress type: the outcome types carry the
// drive and the result, the progress type the drive and the progress.
template <class M>
void RunOutcomeNotice(const std::string& tag, std::vector<long> outcomeTypes, M (*progress)(), long progressType,
                      std::vector<long> unknownTypes, const char* file)
{
    // Four tests run this same code, so a failure's line number alone would not tell which class
    // failed; the trace adds its tag.
    SCOPED_TRACE(tag);
    // Drive 2 is at index 10 for both known kinds, but the result goes to index 11 and the
    // progress to index 12, so the two never share a place. The unknown types start from a type 1
    // notice holding drive 2 and result -7, and still only the type may reach the bag. The type
    // lists are moved because they are by-value parameters that nothing reads afterwards.
    const Case<M> cases[] = {
        {.name = "outcome types",
         .types = std::move(outcomeTypes),
         .makeOf = OutcomeOf<M>,
         .bag = {Long(0, kType), Long(10, 2), Long(11, -7)},
         .script = Constructed(tag, {kType, 2, -7}),
         .argumentNames = {"DriveID", "Result"},
         .carries = {"Result"}},
        {.name = "progress type",
         .make = progress,
         .bag = {Long(0, progressType), Long(10, 2), Long(12, 60)},
         .script = Constructed(tag, {progressType, 2, 60}),
         .argumentNames = {"DriveID", "Progress"},
         .carries = {"Progress"}},
        {.name = "unknown types",
         .types = std::move(unknownTypes),
         .makeOf = [](long type) { return Retyped(OutcomeOf<M>(1), type); },
         .bag = {Long(0, kType)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    const std::vector<Accessor<M>> accessors{{"Unable to get Result.", [](M& m) { m.GetResult(); }},
                                             {"Unable to get Progress.", [](M& m) { m.GetProgress(); }}};
    RunCases(cases, {.constructors = kConstructors, .accessors = accessors, .file = file});

    EXPECT_EQ(progress().GetProgress(), 60);
    EXPECT_EQ(OutcomeOf<M>(1).GetResult(), -7);
    // Type 6 is unknown to all four classes, which makes it a fitting probe: the drive getter
    // still returns 2, although the bag of such a notice leaves the drive out.
    EXPECT_EQ((Retyped(OutcomeOf<M>(1), 6).GetDriveID()), 2);  // whatever the type
}

TEST(CDExportNotices, ExportNotification)
{
    // Types 0 and 6 sit just outside the known range 1 to 5, so they test both of its ends.
    RunOutcomeNotice<Export>("CDExportNotification",
                             {1, 2, 3, 5},
                             ProgressOf<Export, Export::Type4>,
                             4,
                             {0, 6},
                             "Messages/CDExportAppLogicMessages/TarselMessageCDExportNotification.cpp");
}
TEST(CDExportNotices, ConversionNotification)
{
    RunOutcomeNotice<Conversion>("CDExportConversionNotification",
                                 {1, 2, 3, 5},
                                 ProgressOf<Conversion, Conversion::Type4>,
                                 4,
                                 {0, 6},
                                 "Messages/CDExportAppLogicMessages/TarselMessageCDExportConversionNotification.cpp");
}
TEST(CDExportNotices, CDBurnNotification)
{
    RunOutcomeNotice<Burn>("CDExportCDBurnNotification",
                           {1, 2, 3, 5},
                           ProgressOf<Burn, Burn::Type4>,
                           4,
                           {0, 6},
                           "Messages/CDExportAppLogicMessages/TarselMessageCDExportCDBurnNotification.cpp");
}
TEST(CDExportNotices, CDFormatNotification)
{
    // This class has its progress at type 3 and ends at type 4, so 5 already counts as unknown
    // here, while it is an outcome type in the other three.
    RunOutcomeNotice<Format>("CDExportCDFormatNotification",
                             {1, 2, 4},
                             ProgressOf<Format, Format::Type3>,
                             3,
                             {0, 5},
                             "Messages/CDExportAppLogicMessages/TarselMessageCDExportCDFormatNotification.cpp");
}

TEST(CDExportNotices, FromScriptReadsTheTypesFields)
{
    // The notice starts as type 1 with drive 2 and result -1.
    Export progress = Outcome<Export, 1>();
    // Type 4 is the progress type, so drive 8 and progress 30 are taken over while the Result of
    // 99 must be ignored.
    FromScript(progress, Plain({{"msgType", 4}, {"DriveID", 8}, {"Progress", 30}, {"Result", 99}}));
    EXPECT_EQ(progress.GetDriveID(), 8);
    EXPECT_EQ(progress.GetProgress(), 30);
    // Switching back to type 1 makes the result readable again; -1 shows that the old value was
    // kept.
    EXPECT_EQ(Retyped(progress, 1).GetResult(), -1);

    // For an unknown type the script's type is accepted but its drive is not, so type 0 ends up
    // beside the original drive 2.
    Export unknown = Outcome<Export, 1>();
    FromScript(unknown, Plain({{"msgType", 0}, {"DriveID", 8}}));
    EXPECT_EQ(unknown.GetType(), 0);
    EXPECT_EQ(unknown.GetDriveID(), 2);
}

// The drive is 40 plus the type, so type 2 expects 42 and a mix-up between cases becomes visible.
template <class M, long Type> M ForDrive() { return M(static_cast<decltype(M::Type1)>(Type), 40 + Type); }

template <class M> void RunDriveNotice(const std::string& tag)
{
    SCOPED_TRACE(tag);
    // Unlike the outcome notices, these put the drive in the bag for every type tested, even 0 and
    // the default -1, where it is 0. Only types 1 and 2 have a script form.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = ForDrive<M, 1>,
         .bag = {Long(0, 1), Long(10, 41)},
         .script = Constructed(tag, {1, 41}),
         .argumentNames = {"DriveID"}},
        {.name = "type 2",
         .make = ForDrive<M, 2>,
         .bag = {Long(0, 2), Long(10, 42)},
         .script = Constructed(tag, {2, 42}),
         .argumentNames = {"DriveID"}},
        {.name = "type 3, bag only", .make = ForDrive<M, 3>, .bag = {Long(0, 3), Long(10, 43)}},
        {.name = "type 0, bag only", .make = ForDrive<M, 0>, .bag = {Long(0, 0), Long(10, 40)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    OwnedBag bag;
    // The bag gets a type but nothing at index 10, where the drive is expected.
    bag.info.AddLongValue(0, 2);
    M m = ForDrive<M, 1>();
    // Reading fails at the missing drive, but by then the type has already changed from 1 to 2,
    // while the drive is still 41. A caller therefore cannot count on an unchanged message after
    // E_FAIL.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetDriveID(), 41);

    M fromScript = ForDrive<M, 1>();
    // Type 3 has no script form, so the type is taken over and the offered drive 9 is ignored,
    // leaving 41.
    FromScript(fromScript, Plain({{"msgType", 3}, {"DriveID", 9}}));
    EXPECT_EQ(fromScript.GetType(), 3);
    EXPECT_EQ(fromScript.GetDriveID(), 41);
}

// Both classes are built from a type and a drive and follow the same rules, so they differ here
// only in the tag.
TEST(CDExportNotices, DriveNotification) { RunDriveNotice<DriveNotice>("CDExportDriveNotification"); }
TEST(CDExportNotices, VolumeNotification) { RunDriveNotice<VolumeNotice>("CDExportVolumeNotification"); }

}  // namespace
