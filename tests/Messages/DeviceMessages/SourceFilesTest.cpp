// The source file that a refused accessor names: the class's own file in the
// family's folder, shared by a request and its result.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceContentManagement.h"
#include "Messages/DeviceMessages/TarselMessageDeviceContentManagementNotify.h"
#include "Messages/DeviceMessages/TarselMessageDeviceInformation.h"
#include "Messages/DeviceMessages/TarselMessageDeviceKeystowRegistration.h"
#include "Messages/DeviceMessages/TarselMessageDeviceKeystowRegistrationNotify.h"
#include "Messages/DeviceMessages/TarselMessageDeviceMarlinRegistration.h"
#include "Messages/DeviceMessages/TarselMessageDeviceMarlinRegistrationNotify.h"
#include "Messages/DeviceMessages/TarselMessageDeviceMedia.h"
#include "Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagement.h"
#include "Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagementNotify.h"
#include "Messages/DeviceMessages/TarselMessageDeviceQYMode.h"
#include "Messages/DeviceMessages/TarselMessageDeviceQueryContent.h"
#include "Messages/DeviceMessages/TarselMessageDeviceQueryMetadata.h"
#include "Messages/DeviceMessages/TarselMessageDeviceSystemInfo.h"
#include "Messages/DeviceMessages/TarselMessageDeviceSystemNotify.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicCommands.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationSync.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicDeviceNotify.h"
#include "Messages/DeviceMessages/TarselMessagePDAppLogicTransferNotify.h"

#include <string>

using namespace TestDriver;

namespace {

// Pairs an accessor call with the source file its refusal has to name. The calls are captureless
// lambdas, which convert to plain function pointers, so a row needs no state beyond these two
// members.
struct Refusal {
    const wchar_t* file;  // as the report names it, without the line
    void (*call)();       // calls an accessor on a message whose type does not carry the field
};

// The report of the exception that `call` throws, or an empty text.
std::wstring ReportOf(void (*call)())
{
    // CTarselException is the one type handled here. Anything else that a call throws passes
    // through to the test framework and ends the test as an unexpected exception.
    try {
        call();
    } catch (CTarselException& e) {
        // The report is copied into the returned wstring while the exception object is still
        // alive, so the caller can keep it after the handler ends.
        return e.GetReport();
    }
    // Reached when the call returned normally. No file name can be found in an empty text, so an
    // accessor that stops refusing makes its row fail instead of passing unnoticed.
    return {};
}

// Runs each row through ReportOf and searches the report for the row's path. The messages are
// default-constructed, with no type chosen, and that is the state in which these accessors are
// expected to throw. A request and its result have separate rows that expect the same .cpp, as
// with DeviceInformation and DeviceInformationResult.
TEST(DeviceSourceFiles, RefusedAccessorsNameTheirClassFile)
{
    // The paths use forward slashes and end in a colon, so the report must spell the name the same
    // way and follow it directly with a colon. Each lambda builds its own temporary message, so
    // rows do not influence one another and their order does not matter. When an accessor moves to
    // another source file, its row has to move with it.
    const Refusal table[] = {
        {L"Messages/DeviceMessages/TarselMessageDeviceInformation.cpp:",
         [] { CTarselMessageDeviceInformation().GetDeviceID(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceInformation.cpp:",
         [] { CTarselMessageDeviceInformationResult().GetStateXml(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceContentManagement.cpp:",
         [] { CTarselMessageDeviceContentManagement().GetCookie(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceContentManagementNotify.cpp:",
         [] { CTarselMessageDeviceContentManagementNotify().GetDeviceID(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceMarlinRegistration.cpp:",
         [] { CTarselMessageDeviceMarlinRegistration().GetLinkHost(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceQueryContent.cpp:",
         [] { CTarselMessageDeviceQueryContent().GetGroupID(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceQueryContent.cpp:",
         [] { CTarselMessageDeviceQueryContentResult().GetNumItems(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceQYMode.cpp:", [] { CTarselMessageDeviceQYMode().GetMode(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceQYMode.cpp:",
         [] { CTarselMessageDeviceQYModeResult().GetTestResult(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceMedia.cpp:",
         [] { CTarselMessageDeviceMediaResult().GetMediaType(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceQueryMetadata.cpp:",
         [] { CTarselMessageDeviceQueryMetadata().GetItemID(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceQueryMetadata.cpp:",
         [] { CTarselMessageDeviceQueryMetadataResult().GetValueList(); }},
        {L"Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagement.cpp:",
         [] { CTarselMessageDevicePlaylistAndBookmarkManagement().GetCookie(); }},
        {L"Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagementNotify.cpp:",
         [] { CTarselMessageDevicePlaylistAndBookmarkManagementNotify().GetResult(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceKeystowRegistration.cpp:",
         [] { CTarselMessageDeviceKeystowRegistration().GetStateXml(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceKeystowRegistrationNotify.cpp:",
         [] { CTarselMessageDeviceKeystowRegistrationNotify().GetResult(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceMarlinRegistrationNotify.cpp:",
         [] { CTarselMessageDeviceMarlinRegistrationNotify().GetResult(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceSystemInfo.cpp:",
         [] { CTarselMessageDeviceSystemInfoResult().GetNumDevices(); }},
        {L"Messages/DeviceMessages/TarselMessageDeviceSystemNotify.cpp:",
         [] { CTarselMessageDeviceSystemNotify().GetSenderTCID(); }},
        {L"Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationSync.cpp:",
         [] { CTarselMessagePDAppLogicDeviceInformationSync().GetDeviceName(); }},
        {L"Messages/DeviceMessages/TarselMessagePDAppLogicDeviceInformationSync.cpp:",
         [] { CTarselMessagePDAppLogicDeviceInformationSyncResult().GetSyncMode(); }},
        {L"Messages/DeviceMessages/TarselMessagePDAppLogicCommands.cpp:",
         [] { CTarselMessagePDAppLogicCommands().GetDeviceUniqueID(); }},
        {L"Messages/DeviceMessages/TarselMessagePDAppLogicDeviceNotify.cpp:",
         [] { CTarselMessagePDAppLogicDeviceNotify().GetDeviceCaps(); }},
        {L"Messages/DeviceMessages/TarselMessagePDAppLogicTransferNotify.cpp:",
         [] { CTarselMessagePDAppLogicTransferNotify().GetProgress(); }},
    };
    // The check inside is an EXPECT, so a failing row does not stop the loop and one run reports
    // every row that is wrong.
    for (const Refusal& r : table) {
        // Calling through the pointer is what triggers the refusal; nothing is thrown while the
        // table is being built.
        const std::wstring report = ReportOf(r.call);
        // The search is for a substring, so the report may have a longer directory before the path
        // and a line number after it. The narrowing to std::string cuts each wide character to a
        // char, which is good enough for the failure text but would garble non-ASCII characters.
        EXPECT_NE(report.find(r.file), std::wstring::npos) << std::string(report.begin(), report.end());
    }
}

}  // namespace
