// Lists the library's playlists (type 1) or collections (type 2); the result
// answers with their identifiers and names.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request's base class takes the reply type as a template argument
// before that class is defined.
class CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The values match the type numbers used in the row tables, so a new enumerator needs a row
    // there as well.
    enum CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncMessageType : long { Type1 = 1, Type2 = 2 };

    // The constructor below is explicit, so a bare enumerator does not turn into a message by
    // implicit conversion.
    TSL_MESSAGE(CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync)
    explicit CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync(
        CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncMessageType type);
};

class TSL_API CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult,
               CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync)

    const std::vector<long>& GetPlaylistIDs() const;
    void SetPlaylistIDs(const std::vector<long>& PlaylistIDs);
    // Takes one identifier at a time, so a reply can be filled in a loop without first building a
    // vector for SetPlaylistIDs.
    void PushPlaylistIDs(const long& PlaylistID);
    const std::vector<long>& GetCollectionIDs() const;
    void SetCollectionIDs(const std::vector<long>& CollectionIDs);
    void PushCollectionIDs(const long& CollectionID);
    const std::vector<std::wstring>& GetNames() const;
    void SetNames(const std::vector<std::wstring>& Names);
    void PushNames(const std::wstring& Name);

private:
    std::vector<long> m_PlaylistIDs;
    std::vector<long> m_CollectionIDs;
    // One list serves both types, since a reply answers for playlists or for collections, not
    // both.
    std::vector<std::wstring> m_Names;
};
