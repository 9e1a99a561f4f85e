/*
 * Defines the request that lists playlists and collections, and the result that brings back their
 * object identifiers. The request has no fields, so its type is the only input to the listing. The
 * result is built either by setting the whole list or by pushing identifiers one at a time, and is
 * read through one getter.
 */
#include "TarselMessageFoundDatabaseListPlaylistsAndCollections.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseListPlaylistsAndCollections = CTarselMessageFoundDatabaseListPlaylistsAndCollections;
using FoundDatabaseListPlaylistsAndCollectionsResult = CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseListPlaylistsAndCollections)
{
    // Both types share a row since neither carries a field; the difference between them lies in
    // the number alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseListPlaylistsAndCollections", rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIds, 10),
    };
    // The answer looks the same for both types, so a reader has to know from the type, not from
    // the content, which listing it holds.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), ObjectIds),
    };
    static constexpr MessageDescriptor descriptor{
        "FoundDatabaseListPlaylistsAndCollectionsResultByType", fields, rows, BagAnyType};
};

FoundDatabaseListPlaylistsAndCollections::CTarselMessageFoundDatabaseListPlaylistsAndCollections(
    CTarselMessageFoundDatabaseListPlaylistsAndCollectionsMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The request side has no accessors because it has no fields; the accessors below belong to the
// result.
TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseListPlaylistsAndCollections, "{FF9B8ED3-5CC7-429C-8610-2A0C0930EC26}")

TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseListPlaylistsAndCollectionsResult::GetObjectIds() const,
                 ObjectIds)
TSL_PLAIN_SETTER(void FoundDatabaseListPlaylistsAndCollectionsResult::SetObjectIds(const std::vector<long>& ObjectIds),
                 ObjectIds)
TSL_PLAIN_PUSHER(void FoundDatabaseListPlaylistsAndCollectionsResult::PushObjectIds(const long& ObjectId), ObjectIds,
                 ObjectId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult,
                   "{C8E7248C-1895-4C4F-B3D4-0C0252CFA3BF}")
