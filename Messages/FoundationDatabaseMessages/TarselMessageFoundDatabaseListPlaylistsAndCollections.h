// Playlist and collection listing: the type alone says what to list; the result
// answers with object identifiers, carried in its bag whatever the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Lets the request name its result type before that class is complete.
class CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult;

class TSL_API CTarselMessageFoundDatabaseListPlaylistsAndCollections
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // A third kind of listing would need a value here and a place in the rows of both layouts.
    enum CTarselMessageFoundDatabaseListPlaylistsAndCollectionsMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseListPlaylistsAndCollections)
    explicit CTarselMessageFoundDatabaseListPlaylistsAndCollections(
        CTarselMessageFoundDatabaseListPlaylistsAndCollectionsMessageType type);
};

class TSL_API CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult : public Tarsel::CTarselMessageResult,
                                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult,
               CTarselMessageFoundDatabaseListPlaylistsAndCollections)

    const std::vector<long>& GetObjectIds() const;
    // Hands over a finished list, which is copied from the caller's vector; PushObjectIds suits a
    // list that is gathered step by step.
    void SetObjectIds(const std::vector<long>& ObjectIds);
    void PushObjectIds(const long& ObjectId);

private:
    // One flat list without a kind beside each identifier. An empty list is also the starting
    // state, so by itself it does not show that a listing took place.
    std::vector<long> m_ObjectIds;
};
