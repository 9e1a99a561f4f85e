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
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SongObjectIDs, 10),
        TSL_FIELD(RenditionObjectIDs, 11),
    };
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

CTarselMessageLibraryAppLogicFindObjectsByFilePathSync::CTarselMessageLibraryAppLogicFindObjectsByFilePathSync(
    CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncMessageType type, std::vector<std::wstring> FilePaths)
    : Tarsel::CTarselMessageTypes(type), m_FilePaths(std::move(FilePaths))
{
}

TSL_PLAIN_GETTER(const std::vector<std::wstring>& CTarselMessageLibraryAppLogicFindObjectsByFilePathSync::GetFilePaths()
                     const,
                 FilePaths)
void CTarselMessageLibraryAppLogicFindObjectsByFilePathSync::PushFilePaths(const std::wstring& FilePath)
{
    m_FilePaths.push_back(FilePath);
}

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicFindObjectsByFilePathSync, "{A37B22CB-4D0A-4B28-8D37-9322C7132D2B}")

TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::GetSongObjectIDs() const,
    SongObjectIDs)
void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::SetSongObjectIDs(
    const std::vector<long>& SongObjectIDs)
{
    m_SongObjectIDs = SongObjectIDs;
}
void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::PushSongObjectIDs(const long& SongObjectID)
{
    m_SongObjectIDs.push_back(SongObjectID);
}
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::GetRenditionObjectIDs()
        const,
    RenditionObjectIDs)
void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::SetRenditionObjectIDs(
    const std::vector<long>& RenditionObjectIDs)
{
    m_RenditionObjectIDs = RenditionObjectIDs;
}
void CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult::PushRenditionObjectIDs(const long& RenditionObjectID)
{
    m_RenditionObjectIDs.push_back(RenditionObjectID);
}

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult,
                   "{8BABDA5B-5AC2-457B-A2BE-33923E657835}")
