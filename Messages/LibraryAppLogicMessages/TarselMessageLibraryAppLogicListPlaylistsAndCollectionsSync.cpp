/*
 * Describes a request and its reply for listing playlists or collections through static tables:
 * one names the reply's fields, another says which of them belong to each message type. The
 * request carries a type and no fields of its own, so the type alone decides what is asked for.
 * The reply pairs the type's identifier list with a shared list of names. The accessors further
 * down name the same fields as the tables, so a field added or renamed has to change in both
 * places.
 */
#include "TarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync)
{
    // Types 1 and 2 share one row with no field after them, which is why this layout has no field
    // array and its descriptor takes the rows alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicListPlaylistsAndCollectionsSync", rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PlaylistIDs, 10),
        TSL_FIELD(CollectionIDs, 11),
        TSL_FIELD(Names, 12),
    };
    // A type 1 reply lists PlaylistIDs and Names, a type 2 reply CollectionIDs and Names; Names
    // stands in both rows, while each identifier list stands in one.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), PlaylistIDs, Names),
        TSL_ROW((2), CollectionIDs, Names),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicListPlaylistsAndCollectionsSyncResultByType", fields, rows};
};

CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync::
    CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync(
        CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync,
                   "{C66CFEC3-4528-4990-83A5-6A28CA6CBD68}")

using LibraryAppLogicListPlaylistsAndCollectionsSyncResult =
    CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult;

TSL_GETTER(const std::vector<long>& LibraryAppLogicListPlaylistsAndCollectionsSyncResult::GetPlaylistIDs() const,
           PlaylistIDs)
TSL_SETTER(
    void LibraryAppLogicListPlaylistsAndCollectionsSyncResult::SetPlaylistIDs(const std::vector<long>& PlaylistIDs),
    PlaylistIDs)
TSL_PUSHER(void LibraryAppLogicListPlaylistsAndCollectionsSyncResult::PushPlaylistIDs(const long& PlaylistID),
           PlaylistIDs, PlaylistID)
TSL_GETTER(const std::vector<long>& LibraryAppLogicListPlaylistsAndCollectionsSyncResult::GetCollectionIDs() const,
           CollectionIDs)
TSL_SETTER(
    void LibraryAppLogicListPlaylistsAndCollectionsSyncResult::SetCollectionIDs(const std::vector<long>& CollectionIDs),
    CollectionIDs)
TSL_PUSHER(void LibraryAppLogicListPlaylistsAndCollectionsSyncResult::PushCollectionIDs(const long& CollectionID),
           CollectionIDs, CollectionID)
// The names travel with both result types and are reached whatever the type.
TSL_PLAIN_GETTER(const std::vector<std::wstring>& LibraryAppLogicListPlaylistsAndCollectionsSyncResult::GetNames()
                     const,
                 Names)
TSL_PLAIN_SETTER(
    void LibraryAppLogicListPlaylistsAndCollectionsSyncResult::SetNames(const std::vector<std::wstring>& Names), Names)
TSL_PLAIN_PUSHER(void LibraryAppLogicListPlaylistsAndCollectionsSyncResult::PushNames(const std::wstring& Name), Names,
                 Name)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult,
                   "{CD23FEEE-96EC-4712-8542-BDC574FE7A1E}")
