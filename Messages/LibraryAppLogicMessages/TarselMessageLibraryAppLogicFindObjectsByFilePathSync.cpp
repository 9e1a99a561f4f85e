/*
 * Describes a synchronous request that carries a list of file paths and a result that carries two
 * lists of object ids. Paths are given to the constructor as a whole or added one at a time with
 * PushFilePaths. The answer can be filled in two ways as well, through a setter for a whole list
 * or a push for a single id. Request and result have one type each, so their fields all sit in a
 * single row and use the plain accessor macros.
 */
#include "TarselMessageLibraryAppLogicFindObjectsByFilePathSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicFindObjectsByFilePathSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(FilePaths, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), FilePaths),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicFindObjectsByFilePathSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult)
{
    // Field numbers are per message and start at 10 again: 10 is FilePaths in the request and
    // SongObjectIDs here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SongObjectIDs, 10),
        TSL_FIELD(RenditionObjectIDs, 11),
    };
    // The row holds ids alone, so nothing in the result says which path an id came from.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SongObjectIDs, RenditionObjectIDs),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicFindObjectsByFilePathSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicFindObjectsByFilePathSync::CTarselMessageLibraryAppLogicFindObjectsByFilePathSync(
    CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The paths are moved, not copied, out of the parameter; a caller can avoid the remaining copy by
// passing a temporary or applying std::move to its own vector.
CTarselMessageLibraryAppLogicFindObjectsByFilePathSync::CTarselMessageLibraryAppLogicFindObjectsByFilePathSync(
    CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncMessageType type, std::vector<std::wstring> FilePaths)
    : Tarsel::CTarselMessageTypes(type), m_FilePaths(std::move(FilePaths))
{
}

TSL_PLAIN_GETTER(const std::vector<std::wstring>& CTarselMessageLibraryAppLogicFindObjectsByFilePathSync::GetFilePaths()
                     const,
                 FilePaths)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicFindObjectsByFilePathSync::PushFilePaths(const std::wstring& FilePath), FilePaths,
    FilePath)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicFindObjectsByFilePathSync, "{A37B22CB-4D0A-4B28-8D37-9322C7132D2B}")

TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::GetSongObjectIDs() const,
    SongObjectIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::SetSongObjectIDs(
                     const std::vector<long>& SongObjectIDs),
                 SongObjectIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::PushSongObjectIDs(const long& SongObjectID),
    SongObjectIDs, SongObjectID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::GetRenditionObjectIDs()
        const,
    RenditionObjectIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::SetRenditionObjectIDs(
                     const std::vector<long>& RenditionObjectIDs),
                 RenditionObjectIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::PushRenditionObjectIDs(
                     const long& RenditionObjectID),
                 RenditionObjectIDs, RenditionObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult,
                   "{8BABDA5B-5AC2-457B-A2BE-33923E657835}")
