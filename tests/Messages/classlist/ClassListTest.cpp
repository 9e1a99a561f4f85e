// The class list against what the tests state of every class.
#include "MessageClassList.h"
#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

namespace {

using TestDriver::GuidText;

// The fixture's rows under #if 0, in a disabled test, after a skip and in a
// function no test calls never run: the identity check counts the one row that
// runs and names the classes of the others.
TEST(IdentityTables, CountOnlyTheRowsThatRun)
{
    // A name of this process's own: other builds on the machine may run the test too.
    const std::string record = ::testing::TempDir() + "identity-rows-" + std::to_string(getpid()) + ".txt";
    std::remove(record.c_str());
    const std::string run = "TSL_IDENTITY_RECORD='" + record + "' '" TSL_IDENTITY_ROWS_FIXTURE "' >/dev/null";
    ASSERT_EQ(std::system(run.c_str()), 0) << run;

    const std::string check =
        "'" TSL_IDENTITY_ROWS_CHECK "' '" + record + "' Messages/CommonMessages/ Messages/ AutoUpdate/";
    FILE* pipe = popen(check.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << check;
    std::string said;
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe);) said += buffer;
    EXPECT_NE(pclose(pipe), 0) << said;

    EXPECT_EQ(said.find("CTarselMessageCommonShutdownSync:"), std::string::npos) << said;
    for (const char* unchecked : {"CTarselMessageCommonShutdownAsync",
                                  "CTarselMessageCommonInitializationAsync",
                                  "CTarselMessageCommonLocalizationSync",
                                  "CTarselMessageCommonComponentControlSync"})
        EXPECT_NE(said.find(std::string(unchecked) + ": no identity row that ran checks " + unchecked),
                  std::string::npos)
            << unchecked << " is not named:\n"
            << said;
    std::remove(record.c_str());
}

// The classes that share a GUID, as the message definitions give them: a
// class's GUID is its own but for these.
const std::map<std::string, std::set<std::string>> kSharedGuids{
    {"{00000000-0000-0000-0000-000000000000}",
     {"CTarselMessageFoundKIVRequestsSyncResult",
      "CTarselMessageKIVUserInformationResult",
      "CTarselMessageKivAppLogicServiceContentResult",
      "CTarselMessageMarlinNOXExtensionCommandAsync",
      "CTarselMessageMarlinNOXExtensionCommandSyncResult",
      "CTarselMessageMarlinNOXExtensionGetValue",
      "CTarselMessageMarlinNOXExtensionInitializerResult",
      "CTarselMessagePDAppLogicDeviceInformationSyncResult",
      "CTarselMessageQueryApplicationInfoResult"}},
    {"{3755A0E6-190B-4C5B-886D-0440EF12570C}",
     {"CTarselMessageLibraryAppLogicImportFileSync", "CTarselMessageLibraryAppLogicImportFileSyncResult"}},
    {"{4BB47D56-393C-4C15-82EF-AF36C022462E}",
     {"CTarselMessageDeviceSystemNotify", "CTarselMessagePDAppLogicDeviceNotify"}},
    {"{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}",
     {"CTarselMessageCoreAppLogicKivSearchSync",
      "CTarselMessageCoreAppLogicSearchSync",
      "CTarselMessageCoreAppLogicServiceSourceSync"}},
    {"{8256020B-C1F7-42E0-8313-352F391E97DF}",
     {"CTarselMessageFoundDatabaseOperateContentListSessionResult",
      "CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult"}},
    {"{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}",
     {"CTarselMessageCoreAppLogicKivSearchSyncResult",
      "CTarselMessageCoreAppLogicSearchSyncResult",
      "CTarselMessageCoreAppLogicServiceSourceSyncResult"}},
    {"{E476ADF3-151B-47DF-AB01-4E9E53BAED34}",
     {"CTarselMessageFoundDatabaseGetAdapterContentResult",
      "CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult"}},
    {"{FA9DB5FF-3732-40D7-A7DF-3227EE5DF615}",
     {"CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync",
      "CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult"}},
};

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A class whose GUID repeats another's (a class copied and its GUID kept) passes
// every identity table, since each checks the one class: here the classes of
// the whole library are grouped by GUID.
TEST(Identities, NoTwoClassesShareAGuidUnlessTheDefinitionsSaySo)
{
    std::map<std::string, std::set<std::string>> byGuid;
    for (const ClassList::Class& c : ClassList::Classes()) {
        const std::unique_ptr<Tarsel::CTarselMessage> m(c.ops.fresh());
        GUID guid{};
        std::string name;
        m->GetMessageId(guid, name);
        byGuid[GuidText(guid)].insert(c.name);
    }
    for (const auto& [guid, names] : byGuid) {
        const auto shared = kSharedGuids.find(guid);
        if (names.size() > 1 && (shared == kSharedGuids.end() || shared->second != names))
            ADD_FAILURE() << Joined(names) << " share the GUID " << guid << "; the definitions give it to "
                          << (shared == kSharedGuids.end() ? "one class" : Joined(shared->second));
    }
    for (const auto& [guid, names] : kSharedGuids) {
        const auto found = byGuid.find(guid);
        if (found == byGuid.end() || found->second.size() < 2)
            ADD_FAILURE() << Joined(names) << " no longer share the GUID " << guid;
    }
}

}  // namespace
