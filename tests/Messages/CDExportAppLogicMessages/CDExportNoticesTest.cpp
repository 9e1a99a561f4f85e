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

const std::vector<std::string> kConstructors{
    "CDExportNotification",
    "CDExportConversionNotification",
    "CDExportCDBurnNotification",
    "CDExportCDFormatNotification",
    "CDExportDriveNotification",
    "CDExportVolumeNotification",
};

static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Export>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Conversion>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Burn>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Format>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, DriveNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, VolumeNotice>);
static_assert(std::is_same_v<decltype(&Export::GetResult), long (Export::*)() const>);
static_assert(std::is_same_v<decltype(&Format::GetProgress), long (Format::*)() const>);
static_assert(std::is_same_v<decltype(&DriveNotice::GetDriveID), long (DriveNotice::*)() const>);

TEST(CDDrivesCDExportNotices, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCDExportNotification", "{F3716E73-0BDA-4194-AB05-A1D0BDF82D53}", ReadId<Export>},
        {"CTarselMessageCDExportConversionNotification", "{13EF40AB-FB45-419E-8254-1EED83CFC430}", ReadId<Conversion>},
        {"CTarselMessageCDExportCDBurnNotification", "{62587B72-5C70-4867-A9E5-3750830696B7}", ReadId<Burn>},
        {"CTarselMessageCDExportCDFormatNotification", "{A1C33205-5093-4741-ACEA-49CD34948EBF}", ReadId<Format>},
        {"CTarselMessageCDExportDriveNotification", "{E27B4D74-80AA-4F44-B68E-520FAFDE367F}", ReadId<DriveNotice>},
        {"CTarselMessageCDExportVolumeNotification", "{F63EAC87-55CA-4CC0-8B9A-6FA40CCACA77}", ReadId<VolumeNotice>},
    });
}

template <class M> std::vector<Throwing<M>> Both()
{
    return {{"Unable to get Result.", [](M& m) { m.GetResult(); }},
            {"Unable to get Progress.", [](M& m) { m.GetProgress(); }}};
}

// An outcome notice of drive 2 whose Result is -Type.
template <class M, long Type> M Outcome() { return M(static_cast<decltype(M::Type1)>(Type), 2, -Type); }
template <class M, long Type> Case<M> OutcomeCase(const std::string& tag)
{
    return {.name = "outcome type",
            .make = Outcome<M, Type>,
            .bag = {Long(0, Type), Long(10, 2), Long(11, -Type)},
            .script = Constructed(tag, {Type, 2, -Type}),
            .argumentNames = {"DriveID", "Result"},
            .throwing = AllBut(Both<M>(), {"Result"})};
}

template <class M> Case<M> ProgressCase(const std::string& tag, M (*make)(), long type)
{
    return {.name = "progress type",
            .make = make,
            .bag = {Long(0, type), Long(10, 2), Long(12, 60)},
            .script = Constructed(tag, {type, 2, 60}),
            .argumentNames = {"DriveID", "Progress"},
            .throwing = AllBut(Both<M>(), {"Progress"})};
}

template <class M, long Type> Case<M> UnknownCase()
{
    return {.name = "unknown type",
            .make = [] { return Retyped(Outcome<M, 1>(), Type); },
            .bag = {Long(0, Type)},
            .throwing = Both<M>()};
}

template <class M> Case<M> DefaultCase()
{
    return {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}, .throwing = Both<M>()};
}

// The three notices with outcome types 1, 2, 3, 5 and progress type 4.
template <class M> void RunFiveTypeNotice(const std::string& tag)
{
    SCOPED_TRACE(tag);
    const Case<M> cases[] = {
        OutcomeCase<M, 1>(tag),
        OutcomeCase<M, 2>(tag),
        OutcomeCase<M, 3>(tag),
        OutcomeCase<M, 5>(tag),
        ProgressCase<M>(
            tag, [] { return M(M::Type4, 2, 60); }, 4),
        UnknownCase<M, 0>(),
        UnknownCase<M, 6>(),
        DefaultCase<M>(),
    };
    RunCases(cases, kConstructors);

    EXPECT_EQ(M(M::Type4, 2, 60).GetProgress(), 60);
    EXPECT_EQ((Outcome<M, 5>().GetResult()), -5);
    EXPECT_EQ((Retyped(Outcome<M, 1>(), 6).GetDriveID()), 2);  // whatever the type
}

TEST(CDDrivesCDExportNotices, ExportNotification) { RunFiveTypeNotice<Export>("CDExportNotification"); }
TEST(CDDrivesCDExportNotices, ConversionNotification)
{
    RunFiveTypeNotice<Conversion>("CDExportConversionNotification");
}
TEST(CDDrivesCDExportNotices, CDBurnNotification) { RunFiveTypeNotice<Burn>("CDExportCDBurnNotification"); }

TEST(CDDrivesCDExportNotices, CDFormatNotification)
{
    const std::string tag = "CDExportCDFormatNotification";
    const Case<Format> cases[] = {
        OutcomeCase<Format, 1>(tag),
        OutcomeCase<Format, 2>(tag),
        OutcomeCase<Format, 4>(tag),
        ProgressCase<Format>(
            tag, [] { return Format(Format::Type3, 2, 60); }, 3),
        UnknownCase<Format, 0>(),
        UnknownCase<Format, 5>(),
        DefaultCase<Format>(),
    };
    RunCases(cases, kConstructors);
    EXPECT_EQ(Format(Format::Type3, 2, 60).GetProgress(), 60);
    EXPECT_EQ((Outcome<Format, 4>().GetResult()), -4);
}

TEST(CDDrivesCDExportNotices, FromScriptReadsTheTypesFields)
{
    Export progress = Outcome<Export, 1>();
    FromScript(progress, Plain({{"msgType", 4}, {"DriveID", 8}, {"Progress", 30}, {"Result", 99}}));
    EXPECT_EQ(progress.GetDriveID(), 8);
    EXPECT_EQ(progress.GetProgress(), 30);
    EXPECT_EQ(Retyped(progress, 1).GetResult(), -1);

    Export unknown = Outcome<Export, 1>();
    FromScript(unknown, Plain({{"msgType", 0}, {"DriveID", 8}}));
    EXPECT_EQ(unknown.GetType(), 0);
    EXPECT_EQ(unknown.GetDriveID(), 2);
}

template <class M, long Type> M ForDrive() { return M(static_cast<decltype(M::Type1)>(Type), 40 + Type); }

template <class M> void RunDriveNotice(const std::string& tag)
{
    SCOPED_TRACE(tag);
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
    RunCases(cases, kConstructors);

    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    M m = ForDrive<M, 1>();
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetDriveID(), 41);

    M fromScript = ForDrive<M, 1>();
    FromScript(fromScript, Plain({{"msgType", 3}, {"DriveID", 9}}));
    EXPECT_EQ(fromScript.GetType(), 3);
    EXPECT_EQ(fromScript.GetDriveID(), 41);
}

TEST(CDDrivesCDExportNotices, DriveNotification) { RunDriveNotice<DriveNotice>("CDExportDriveNotification"); }
TEST(CDDrivesCDExportNotices, VolumeNotification) { RunDriveNotice<VolumeNotice>("CDExportVolumeNotification"); }

}  // namespace
