// What GetMessageInfo returns across the device messages: S_OK for a type that
// carries nothing more, the outcome of the last field otherwise, a failed append
// returned with the entries before it kept, and key 0 (keys 0 to 2 of a result)
// never deciding the outcome.
#include "MessageTestDriver.h"

#include "ComTypes.h"
#include "Messages/DeviceMessages/TarselMessageDeviceContentManagement.h"
#include "Messages/DeviceMessages/TarselMessageDeviceInformation.h"
#include "Messages/DeviceMessages/TarselMessageDeviceInformationNotifyAsync.h"
#include "Messages/DeviceMessages/TarselMessageDeviceMedia.h"
#include "Messages/DeviceMessages/TarselMessageDeviceSystemInfo.h"
#include "Messages/DeviceMessages/TarselMessageFoundDeviceShutdownSync.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicCommands.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationSync.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicQueryCommandStatus.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicTransferNotify.h"

#include <string>
#include <vector>

using namespace TestDriver;

namespace {

// Outcome of one GetMessageInfo call: its return code and the entries found in the bag, including
// those left after a failure.
struct Written {
    long hr;
    std::vector<BagEntry> entries;
};

// GetMessageInfo into a fresh bag, the nth task allocation from its start failing
// (0: none), and the bag freed afterwards.
template <class M> Written Write(const M& m, long failingAllocation = 0)
{
    // The bag is local, so its entries have to be copied out in the return statement, before it is
    // destroyed.
    OwnedBag bag;
    std::string name;
    // Armed directly before the call, so that counting starts with GetMessageInfo's own first
    // allocation. One allocation fails and later ones succeed: with 1, the entry for key 0 is lost
    // but Long(10, 7) can still be written.
    Platform::TaskMemory::FailAllocation(failingAllocation);
    const long hr = m.GetMessageInfo(bag.info, name);
    // Switched off before Entries reads the bag, so that a count not yet used up cannot hit the
    // reading or a later row.
    Platform::TaskMemory::FailAllocation(0);
    return {hr, Entries(bag.info)};
}

// One expectation: the message to write, its return code and its exact bag. The member write is a
// plain function pointer, so a row's lambda cannot capture anything and has to build its message
// itself.
struct Row {
    const char* name;
    Written (*write)();
    long hr;
    std::vector<BagEntry> bag;
};

// Entries are compared in order, so a row also fixes the sequence in which fields are appended.
// The block count is taken around the whole write, when the bag is already gone, so failed writes
// are checked for leaks as well as successful ones.
void ExpectRows(std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const long before = Platform::TaskMemory::LiveBlocks();
        const Written w = row.write();
        EXPECT_EQ(w.hr, row.hr);
        EXPECT_EQ(w.entries, row.bag);
        EXPECT_EQ(Platform::TaskMemory::LiveBlocks(), before) << "the bag leaks";
    }
}

using Info = CTarselMessageDeviceInformation;
using InfoResult = CTarselMessageDeviceInformationResult;
using InfoNotice = CTarselMessageDeviceInformationNotifyAsync;
using Content = CTarselMessageDeviceContentManagement;
using Media = CTarselMessageDeviceMedia;
using SystemInfo = CTarselMessageDeviceSystemInfo;
using AppInfoResult = CTarselMessagePDAppLogicDeviceInformationSyncResult;
using Commands = CTarselMessagePDAppLogicCommands;
using Status = CTarselMessagePDAppLogicQueryCommandStatus;
using StatusResult = CTarselMessagePDAppLogicQueryCommandStatusResult;
using Transfer = CTarselMessagePDAppLogicTransferNotify;
using Shutdown = CTarselMessageFoundDeviceShutdownSync;
using ShutdownResult = CTarselMessageFoundDeviceShutdownSyncResult;

// Retyped gives a message built with field values a type that has no fields. Info(Type1, 7) turned
// into type 12 must yield just Long(0, 12): the 7 stays out of the bag and the outcome is S_OK.
// The results keep keys 0 to 2, and types such as transfer notice 26 have no fields to begin with.
TEST(DeviceBagResults, NothingBeyondTheFixedKeysIsSuccess)
{
    ExpectRows({
        {"information request of an unknown type",
         [] { return Write(Retyped(Info(Info::Type1, 7), 12)); },
         S_OK,
         {Long(0, 12)}},
        {"information result of type 6",
         [] { return Write(ResultOfType<InfoResult>(6, 1, "r")); },
         S_OK,
         ResultBag(6, 1, "r")},
        {"content command of an unknown type",
         [] { return Write(Retyped(Content(Content::Type1, 2, 55), 9)); },
         S_OK,
         {Long(0, 9)}},
        {"application device information result of type 4",
         [] { return Write(ResultOfType<AppInfoResult>(4)); },
         S_OK,
         ResultBag(4, 0, "")},
        {"application command of type 4", [] { return Write(Commands(Commands::Type4)); }, S_OK, {Long(0, 4)}},
        {"transfer notice of type 26", [] { return Write(Transfer(Transfer::Type26)); }, S_OK, {Long(0, 26)}},
        {"transfer notice of type 27",
         [] { return Write(Retyped(Transfer(Transfer::Type25), 27)); },
         S_OK,
         {Long(0, 27)}},
    });
}

// The lost entry for key 0 is not reported: a request with a field returns the outcome of that
// field, and one without fields returns S_OK with an empty bag. S_OK from GetMessageInfo is
// therefore no proof that the type was written.
TEST(DeviceBagResults, KeyZeroDoesNotDecideTheOutcome)
{
    // The first allocation is key 0's: it fails and the fields still follow.
    ExpectRows({
        {"information request of type 1", [] { return Write(Info(Info::Type1, 7), 1); }, S_OK, {Long(10, 7)}},
        {"media request", [] { return Write(Media(Media::Type2, 6), 1); }, S_OK, {Long(10, 6)}},
        {"system information request", [] { return Write(SystemInfo(SystemInfo::Type2), 1); }, S_OK, {}},
        {"command status request", [] { return Write(Status(Status::Type1), 1); }, S_OK, {}},
        {"shutdown request", [] { return Write(Shutdown(Shutdown::Type1), 1); }, S_OK, {}},
        // A result skips keys 1 and 2 once key 0 failed; its fields still follow.
        {"command status result", [] { return Write(ResultOfType<StatusResult>(1, 3, "busy"), 1); }, S_OK, {}},
        {"shutdown result",
         [] {
             // 3 and "busy" are set so that keys 1 and 2 would be recognisable if they were
             // written after the failure; the flag under key 10 is the one entry left.
             ShutdownResult r = ResultOfType<ShutdownResult>(1, 3, "busy");
             r.SetbCanShutdown(true);
             return Write(r, 1);
         },
         S_OK,
         {Bool(10, true)}},
    });
}

// The failing number follows from two allocations per entry. In the information notice, key 0 uses
// allocations 1 and 2 and key 10 uses 3 and 4, so the 5th is the value of Capacity; the field
// after it is not written either. In transfer notice type 5, keys 0, 10 and 11 use 1 to 6, so the
// 7th is the value of Result, key 13. The last row writes the same notice with no failure, to show
// what is missing.
TEST(DeviceBagResults, AFailedAppendIsReturnedAndEndsTheBag)
{
    // Each single long or double takes two allocations: its value and the grown entry array.
    ExpectRows({
        {"information notice, Capacity refused",
         [] { return Write(InfoNotice(InfoNotice::Type1, 4, 2.0, 1.0), 5); },
         E_OUTOFMEMORY,
         {Long(0, 1), Long(10, 4)}},
        {"transfer notice of type 5, Result refused",
         [] { return Write(Transfer(Transfer::Type5, 7, 8, 1), 7); },
         E_OUTOFMEMORY,
         {Long(0, 5), Long(10, 7), Long(11, 8)}},
        {"transfer notice of type 5, written whole",
         [] { return Write(Transfer(Transfer::Type5, 7, 8, 1)); },
         S_OK,
         {Long(0, 5), Long(10, 7), Long(11, 8), Long(13, 1)}},
    });
}

}  // namespace
