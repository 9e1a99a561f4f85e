/*
 * Defines the playlist request and its result: which fields go with each message type, how the
 * constructors fill them and how they are read back. A request constructor passes its type to the
 * base and sets some or all of the members named in that type's row, leaving the rest at their
 * defaults. The result has its own layout keyed by the same type numbers, so an answer can hold
 * quite different fields from its question. Lists can be handed over whole or grown item by item
 * through the pushers.
 */
#include "TarselMessageFoundDatabaseManagePlaylists.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseManagePlaylists = CTarselMessageFoundDatabaseManagePlaylists;
using FoundDatabaseManagePlaylistsResult = CTarselMessageFoundDatabaseManagePlaylistsResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseManagePlaylists)
{
    // The names match the members without their m_ prefix, so renaming a member means changing
    // this table, the rows and the accessors together. These ids belong to the request alone:
    // PlaylistId is 11 here and 10 in the result.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Name, 10),
        TSL_FIELD(PlaylistId, 11),
        TSL_FIELD(InsertPositionEntryId, 12),
        TSL_FIELD(ObjectIds, 13),
        TSL_FIELD(EntryIds, 14),
        TSL_FIELD(CollectionId, 15),
        TSL_FIELD(PropertyIds, 16),
        TSL_FIELD(StringValues, 17),
        TSL_FIELD(LongValues, 18),
    };
    // Types 1 to 10 appear once each, and types with the same fields share a row. Names stand in
    // constructor argument order, not id order: type 8 lists PlaylistId (11) before Name (10). A
    // new type needs an entry here as well as an enumerator and a constructor.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Name, PropertyIds, StringValues, LongValues),
        TSL_ROW((2, 6, 7), PlaylistId),
        TSL_ROW((3), PlaylistId, InsertPositionEntryId, ObjectIds),
        TSL_ROW((4), PlaylistId, EntryIds),
        TSL_ROW((5), PlaylistId, InsertPositionEntryId, EntryIds),
        TSL_ROW((8), PlaylistId, Name),
        TSL_ROW((9), PlaylistId, CollectionId),
        TSL_ROW((10), PlaylistId, ObjectIds),
    };
    // Refers to both arrays by name, so it has to stay below them.
    static constexpr MessageDescriptor descriptor{"FoundDatabaseManagePlaylists", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseManagePlaylistsResult)
{
    // Numbered separately from the request: Name is 13 here but 10 there, and the request's single
    // CollectionId has a list, CollectionIds, as its counterpart.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PlaylistId, 10),
        TSL_FIELD(ObjectIds, 11),
        TSL_FIELD(EntryIds, 12),
        TSL_FIELD(Name, 13),
        TSL_FIELD(CollectionIds, 14),
    };
    // Each request type is listed here too. Types 2, 6 and 7 send the same single PlaylistId but
    // differ in their answers: none for 2, a name for 6 and object ids for 7. Types 2, 4, 5 and 8
    // return no fields, yet still have a row.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), PlaylistId),
        TSL_ROW((3, 10), ObjectIds, EntryIds),
        TSL_ROW((6), Name),
        TSL_ROW((7), ObjectIds),
        TSL_ROW((9), ObjectIds, CollectionIds),
        TSL_ROW((2, 4, 5, 8)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseManagePlaylistsResultByType", fields, rows};
};

// Leaves the three property lists empty; they can be filled later with PushPropertyIds,
// PushStringValues and PushLongValues. No PlaylistId is set, since the id of a new playlist comes
// back in the type 1 result.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMessageType type, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name))
{
}

// The lists are parallel, so index i in each describes the same property: with two properties all
// three should hold two entries. Their lengths are not compared here, which leaves the caller to
// keep them equal. They are taken by value and moved, so a caller passing temporaries avoids
// copying the elements.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMessageType type, std::wstring Name, std::vector<long> PropertyIds,
    std::vector<std::wstring> StringValues, std::vector<long> LongValues)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name)), m_PropertyIds(std::move(PropertyIds)),
      m_StringValues(std::move(StringValues)), m_LongValues(std::move(LongValues))
{
}

// Serves types 2, 6 and 7, which need no more than the playlist id; the type value alone tells
// them apart.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc1MessageType type, long PlaylistId)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId)
{
}

// Type 4 without its entries: m_EntryIds starts empty and is filled through PushEntryIds.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc3MessageType type, long PlaylistId)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId)
{
}

// Type 10 without its objects, which are added through PushObjectIds. Its signature differs from
// the type 4 form only in the enum.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc7MessageType type, long PlaylistId)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId)
{
}

// Type 3 with the position known but the objects still to come through PushObjectIds.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc2MessageType type, long PlaylistId, long InsertPositionEntryId)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId), m_InsertPositionEntryId(InsertPositionEntryId)
{
}

// Type 5 counterpart of the constructor above: the position is the same kind of value, but the
// list to fill is m_EntryIds, through PushEntryIds.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc4MessageType type, long PlaylistId, long InsertPositionEntryId)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId), m_InsertPositionEntryId(InsertPositionEntryId)
{
}

// Complete type 3 request. The list holds object ids, while the position is an entry id, so the
// two come from different id sets.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc2MessageType type, long PlaylistId, long InsertPositionEntryId,
    std::vector<long> ObjectIds)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId), m_InsertPositionEntryId(InsertPositionEntryId),
      m_ObjectIds(std::move(ObjectIds))
{
}

// Complete type 4 request; it has no position, and m_InsertPositionEntryId stays 0.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc3MessageType type, long PlaylistId, std::vector<long> EntryIds)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId), m_EntryIds(std::move(EntryIds))
{
}

// Complete type 5 request. Here both the position and the list are entry ids, unlike type 3, whose
// list holds object ids.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc4MessageType type, long PlaylistId, long InsertPositionEntryId,
    std::vector<long> EntryIds)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId), m_InsertPositionEntryId(InsertPositionEntryId),
      m_EntryIds(std::move(EntryIds))
{
}

// The arguments put the playlist first, but m_Name is initialised first because members are built
// in declaration order.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc5MessageType type, long PlaylistId, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name)), m_PlaylistId(PlaylistId)
{
}

// Two longs in a row: for playlist 5 and collection 9 the call is (Type9, 5, 9), and the reverse
// order would compile as well.
FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc6MessageType type, long PlaylistId, long CollectionId)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId), m_CollectionId(CollectionId)
{
}

FoundDatabaseManagePlaylists::CTarselMessageFoundDatabaseManagePlaylists(
    CTarselMessageFoundDatabaseManagePlaylistsMisc7MessageType type, long PlaylistId, std::vector<long> ObjectIds)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistId(PlaylistId), m_ObjectIds(std::move(ObjectIds))
{
}

TSL_GETTER(const std::wstring& FoundDatabaseManagePlaylists::GetName() const, Name)
TSL_GETTER(long FoundDatabaseManagePlaylists::GetPlaylistId() const, PlaylistId)
TSL_GETTER(long FoundDatabaseManagePlaylists::GetInsertPositionEntryId() const, InsertPositionEntryId)
TSL_GETTER(const std::vector<long>& FoundDatabaseManagePlaylists::GetObjectIds() const, ObjectIds)
TSL_PUSHER(void FoundDatabaseManagePlaylists::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_GETTER(const std::vector<long>& FoundDatabaseManagePlaylists::GetEntryIds() const, EntryIds)
TSL_PUSHER(void FoundDatabaseManagePlaylists::PushEntryIds(const long& EntryId), EntryIds, EntryId)
TSL_GETTER(long FoundDatabaseManagePlaylists::GetCollectionId() const, CollectionId)
TSL_GETTER(const std::vector<long>& FoundDatabaseManagePlaylists::GetPropertyIds() const, PropertyIds)
TSL_PUSHER(void FoundDatabaseManagePlaylists::PushPropertyIds(const long& PropertyId), PropertyIds, PropertyId)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseManagePlaylists::GetStringValues() const, StringValues)
TSL_PUSHER(void FoundDatabaseManagePlaylists::PushStringValues(const std::wstring& StringValue), StringValues,
           StringValue)
TSL_GETTER(const std::vector<long>& FoundDatabaseManagePlaylists::GetLongValues() const, LongValues)
TSL_PUSHER(void FoundDatabaseManagePlaylists::PushLongValues(const long& LongValue), LongValues, LongValue)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseManagePlaylists, "{3984E6FD-D186-4743-8F82-9DFFAADD65BD}")

TSL_GETTER(long FoundDatabaseManagePlaylistsResult::GetPlaylistId() const, PlaylistId)
TSL_SETTER(void FoundDatabaseManagePlaylistsResult::SetPlaylistId(long PlaylistId), PlaylistId)
TSL_GETTER(const std::vector<long>& FoundDatabaseManagePlaylistsResult::GetObjectIds() const, ObjectIds)
TSL_SETTER(void FoundDatabaseManagePlaylistsResult::SetObjectIds(const std::vector<long>& ObjectIds), ObjectIds)
TSL_PUSHER(void FoundDatabaseManagePlaylistsResult::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_GETTER(const std::vector<long>& FoundDatabaseManagePlaylistsResult::GetEntryIds() const, EntryIds)
TSL_SETTER(void FoundDatabaseManagePlaylistsResult::SetEntryIds(const std::vector<long>& EntryIds), EntryIds)
TSL_PUSHER(void FoundDatabaseManagePlaylistsResult::PushEntryIds(const long& EntryId), EntryIds, EntryId)
TSL_GETTER(const std::wstring& FoundDatabaseManagePlaylistsResult::GetName() const, Name)
TSL_SETTER(void FoundDatabaseManagePlaylistsResult::SetName(const std::wstring& Name), Name)
TSL_GETTER(const std::vector<long>& FoundDatabaseManagePlaylistsResult::GetCollectionIds() const, CollectionIds)
TSL_SETTER(void FoundDatabaseManagePlaylistsResult::SetCollectionIds(const std::vector<long>& CollectionIds),
           CollectionIds)
TSL_PUSHER(void FoundDatabaseManagePlaylistsResult::PushCollectionIds(const long& CollectionId), CollectionIds,
           CollectionId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseManagePlaylistsResult, "{043F7E4B-B78A-4DD2-B3E4-8A353A973E7E}")
