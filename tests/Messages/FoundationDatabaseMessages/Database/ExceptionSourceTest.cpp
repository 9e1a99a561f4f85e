// The exception of a type-testing accessor names the class's own source file.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeNotification.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjectGroup.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjects.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetAdapterContent.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetContentItem.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseImportNotification.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseInitialization.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageBurnCounts.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageCollections.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageLinkages.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManagePlaylists.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabasePlaylistChangeNotifyAsync.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseSyncRatings.h"

using namespace TestDriver;

namespace {

struct Thrower {
    const char* file;  // the source file, without folder and extension
    // A plain function pointer accepts only lambdas without captures, so each entry has to create
    // its own message inside the call.
    void (*call)();
};

// Each entry calls one accessor on a default-constructed temporary, which has no type that would
// allow the field. Getters, setters and Push methods are mixed. A request and its result share one
// source file, which is why some names occur twice: the result class must report the file of the
// request, not one named after itself.
const Thrower kThrowers[] = {
    {"TarselMessageFoundDatabaseChangeNotification",
     [] { CTarselMessageFoundDatabaseChangeNotification().GetViewId(); }},
    {"TarselMessageFoundDatabaseChangeObjectGroup", [] { CTarselMessageFoundDatabaseChangeObjectGroup().GetTitle(); }},
    {"TarselMessageFoundDatabaseChangeObjectGroup",
     [] { CTarselMessageFoundDatabaseChangeObjectGroupResult().PushContentId(1); }},
    {"TarselMessageFoundDatabaseChangeObjects", [] { CTarselMessageFoundDatabaseChangeObjects().GetChangeId(); }},
    {"TarselMessageFoundDatabaseChangeObjects",
     [] { CTarselMessageFoundDatabaseChangeObjectsResult().SetContentId(1); }},
    {"TarselMessageFoundDatabaseGetContentItem", [] { CTarselMessageFoundDatabaseGetContentItem().GetObjectId(); }},
    {"TarselMessageFoundDatabaseImportNotification",
     [] { CTarselMessageFoundDatabaseImportNotification().PushStatus(1); }},
    {"TarselMessageFoundDatabaseInitialization", [] { CTarselMessageFoundDatabaseInitialization().GetPath(); }},
    {"TarselMessageFoundDatabaseManagePlaylists", [] { CTarselMessageFoundDatabaseManagePlaylists().GetName(); }},
    {"TarselMessageFoundDatabaseManagePlaylists",
     [] { CTarselMessageFoundDatabaseManagePlaylistsResult().SetName(L"x"); }},
    {"TarselMessageFoundDatabasePlaylistChangeNotifyAsync",
     [] { CTarselMessageFoundDatabasePlaylistChangeNotifyAsync().GetName(); }},
    {"TarselMessageFoundDatabaseManageCollections",
     [] { CTarselMessageFoundDatabaseManageCollections().GetOrdered(); }},
    {"TarselMessageFoundDatabaseManageCollections",
     [] { CTarselMessageFoundDatabaseManageCollectionsResult().GetGroupId(); }},
    {"TarselMessageFoundDatabaseManageLinkages", [] { CTarselMessageFoundDatabaseManageLinkages().GetParentId(); }},
    {"TarselMessageFoundDatabaseManageBurnCounts", [] { CTarselMessageFoundDatabaseManageBurnCounts().GetCount(); }},
    {"TarselMessageFoundDatabaseSyncRatings", [] { CTarselMessageFoundDatabaseSyncRatings().PushMoodLogicIds(L"x"); }},
    {"TarselMessageFoundDatabaseGetAdapterContent", [] { CTarselMessageFoundDatabaseGetAdapterContent().GetViewId(); }},
    {"TarselMessageFoundDatabaseGetAdapterContent",
     [] { CTarselMessageFoundDatabaseGetAdapterContentResult().SetObjectIds({1}); }},
};

TEST(FoundDatabaseExceptions, NameTheClassSourceFile)
{
    // One loop serves the whole table, so a new message class needs its header and an entry above
    // but no new test.
    for (const Thrower& t : kThrowers) {
        // Adds the file name to failures inside this turn; without it they would all point to the
        // same lines and not tell which entry went wrong.
        SCOPED_TRACE(t.file);
        // For the first entry this gives "line =
        // Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeNotification.cpp:".
        // The folder before the name and the ".cpp:" after it rule out a match on part of a longer
        // name. The line number that would follow the colon is left out, so code can move within
        // the source file without breaking the test.
        const std::string file = std::string("line = Messages/FoundationDatabaseMessages/") + t.file + ".cpp:";
        try {
            t.call();
            // Reached only when the accessor returns normally. ADD_FAILURE records the failure
            // without leaving the test, so the remaining entries still run. An exception of
            // another type is not caught here and would end the loop.
            ADD_FAILURE() << "did not throw";
        } catch (CTarselException& e) {
            // Widening the text one char at a time is enough because the path is plain ASCII; it
            // would not convert UTF-8 text correctly.
            EXPECT_NE(e.FormatDetails(0).find(std::wstring(file.begin(), file.end())), std::wstring::npos)
                << std::string(e.FormatDetails(0).begin(), e.FormatDetails(0).end());
        }
    }
}

}  // namespace
