/*
 * Describes in tables which fields a device content request and its result use for each type from
 * 1 to 14, and defines the constructors and accessors over those fields. A constructor fixes the
 * type and stores the arguments that the type's request row lists; the result table names, under
 * the same type number, the fields that carry the answer. For example, type 10 goes out with a
 * device, a playlist type and a playlist ID and is answered with NumItems. Tables, constructors
 * and accessors name the same members, so a change to a type's fields has to be made in all of
 * them.
 */
#include "TarselMessageDeviceQueryContent.h"

#include "Messages/framework/MessageDefinition.h"

// Request side of the type table. A row has to list the same fields that the constructor for its
// types fills.
TSL_LAYOUT(CTarselMessageDeviceQueryContent)
{
    // The field numbers belong to this layout alone: 14 is PlaylistID here but ParentGroupID in
    // the result. BookmarkID is the one copy-only entry, and no row below names it.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(GroupType, 11),
        TSL_FIELD(GroupID, 12),
        TSL_FIELD(ItemID, 13),
        TSL_FIELD(PlaylistID, 14),
        TSL_COPY_ONLY(BookmarkID, 15),
        TSL_FIELD(PlaylistType, 16),
    };
    // Types with the same arguments share a row, as 3, 5, 6 and 7 do with DeviceID and GroupID.
    // The last row names PlaylistType before PlaylistID, which follows the constructor's
    // parameters and not the field numbers 16 and 14.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 13, 14), DeviceID),
        TSL_ROW((2), DeviceID, GroupType),
        TSL_ROW((3, 5, 6, 7), DeviceID, GroupID),
        TSL_ROW((4), DeviceID, ItemID),
        TSL_ROW((8, 9, 11), DeviceID, PlaylistType),
        TSL_ROW((10, 12), DeviceID, PlaylistType, PlaylistID),
    };
    // The descriptor refers to both arrays by name, so they have to be declared before it.
    static constexpr MessageDescriptor descriptor{"DeviceQueryContent", fields, rows};
};

// Types that share a request row can still part here: 1, 13 and 14 all send just a device, but are
// answered with GroupTypes, ContentIDList and MeteringDataPath.
TSL_LAYOUT(CTarselMessageDeviceQueryContentResult)
{
    // GroupIDList and PlaylistName are copy-only and stand in no row, so no type counts them as
    // part of its answer.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupTypes, 10),
        TSL_FIELD(NumTracks, 11),
        TSL_FIELD(NumGroups, 12),
        TSL_COPY_ONLY(GroupIDList, 13),
        TSL_FIELD(ParentGroupID, 14),
        TSL_FIELD(NumItems, 15),
        TSL_FIELD(ItemIDList, 16),
        TSL_FIELD(ItemKindList, 17),
        TSL_FIELD(NumPlaylists, 18),
        TSL_FIELD(PlaylistIDList, 19),
        TSL_FIELD(RootGroupID, 20),
        TSL_COPY_ONLY(PlaylistName, 21),
        TSL_FIELD(ContentIDList, 22),
        TSL_FIELD(MeteringDataPath, 23),
        TSL_FIELD(MetaLabelList, 24),
        TSL_FIELD(MetaValueList, 25),
    };
    // A field may serve more than one type: ItemIDList stands in the rows of 7 and 12, the two
    // meta lists in those of 3 and 12.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), GroupTypes),
        TSL_ROW((2), RootGroupID),
        TSL_ROW((3), MetaLabelList, MetaValueList),
        TSL_ROW((4), ParentGroupID),
        TSL_ROW((5, 6), NumGroups, NumTracks),
        TSL_ROW((7), ItemIDList, ItemKindList),
        TSL_ROW((8, 9), NumPlaylists),
        TSL_ROW((10), NumItems),
        TSL_ROW((11), PlaylistIDList),
        TSL_ROW((12), ItemIDList, MetaLabelList, MetaValueList),
        TSL_ROW((13), ContentIDList),
        TSL_ROW((14), MeteringDataPath),
    };
    static constexpr MessageDescriptor descriptor{"DeviceQueryContentResultByType", fields, rows};
};

// For types 1, 13 and 14, which need nothing beyond the device. The other members keep the 0 of
// their in-class initialisers.
CTarselMessageDeviceQueryContent::CTarselMessageDeviceQueryContent(CTarselMessageDeviceQueryContentMessageType type,
                                                                   long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// This signature and the next three take two longs after the enum, so the enum type alone decides
// whether the last number lands in m_GroupType, m_GroupID, m_ItemID or m_PlaylistType.
CTarselMessageDeviceQueryContent::CTarselMessageDeviceQueryContent(
    CTarselMessageDeviceQueryContentMisc1MessageType type, long DeviceID, long GroupType)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupType(GroupType)
{
}

// With Type7 and the values 2 and 40, m_DeviceID becomes 2 and m_GroupID 40, and the result row
// for 7 answers with ItemIDList and ItemKindList.
CTarselMessageDeviceQueryContent::CTarselMessageDeviceQueryContent(
    CTarselMessageDeviceQueryContentMisc2MessageType type, long DeviceID, long GroupID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID)
{
}

// Goes from an item up to its group: ItemID is sent and ParentGroupID comes back.
CTarselMessageDeviceQueryContent::CTarselMessageDeviceQueryContent(
    CTarselMessageDeviceQueryContentMisc3MessageType type, long DeviceID, long ItemID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID)
{
}

// The argument is shared but the answer is not: 8 and 9 return NumPlaylists, 11 returns
// PlaylistIDList.
CTarselMessageDeviceQueryContent::CTarselMessageDeviceQueryContent(
    CTarselMessageDeviceQueryContentMisc4MessageType type, long DeviceID, long PlaylistType)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistType(PlaylistType)
{
}

// Both playlist arguments are longs, so swapping them still compiles. The call (Type10, 3, 2, 77)
// means device 3, playlist type 2 and playlist 77. The initialisers follow the order of the
// members, which is the reverse of the parameters.
CTarselMessageDeviceQueryContent::CTarselMessageDeviceQueryContent(
    CTarselMessageDeviceQueryContentMisc5MessageType type, long DeviceID, long PlaylistType, long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_PlaylistType(PlaylistType)
{
}

// The plain macros go to fields whose use does not depend on the type: DeviceID is in every row
// and BookmarkID in none. Fields that just some rows list use TSL_GETTER, so keep the macro in
// step when a field gains or loses rows.
TSL_PLAIN_GETTER(long CTarselMessageDeviceQueryContent::GetDeviceID() const, DeviceID)
TSL_GETTER(long CTarselMessageDeviceQueryContent::GetGroupType() const, GroupType)
TSL_GETTER(long CTarselMessageDeviceQueryContent::GetGroupID() const, GroupID)
TSL_GETTER(long CTarselMessageDeviceQueryContent::GetItemID() const, ItemID)
TSL_GETTER(long CTarselMessageDeviceQueryContent::GetPlaylistID() const, PlaylistID)
TSL_PLAIN_GETTER(long CTarselMessageDeviceQueryContent::GetBookmarkID() const, BookmarkID)
TSL_GETTER(long CTarselMessageDeviceQueryContent::GetPlaylistType() const, PlaylistType)

TSL_DEFINE_REQUEST(CTarselMessageDeviceQueryContent, "{FC325414-87D4-4833-9EB7-6294B1164795}")

using DeviceQueryContentResult = CTarselMessageDeviceQueryContentResult;

// The same split holds for the result, where GroupIDList and PlaylistName use the plain macros. A
// pusher is given both the list and its element parameter, because their names differ, as with
// ItemIDList and ItemID.
TSL_GETTER(std::vector<long>& DeviceQueryContentResult::GetGroupTypes(), GroupTypes)
TSL_SETTER(void DeviceQueryContentResult::SetGroupTypes(std::vector<long>& GroupTypes), GroupTypes)
TSL_PUSHER(void DeviceQueryContentResult::PushGroupTypes(const long& GroupType), GroupTypes, GroupType)
TSL_GETTER(long DeviceQueryContentResult::GetNumTracks(), NumTracks)
TSL_SETTER(void DeviceQueryContentResult::SetNumTracks(long NumTracks), NumTracks)
TSL_GETTER(long DeviceQueryContentResult::GetNumGroups(), NumGroups)
TSL_SETTER(void DeviceQueryContentResult::SetNumGroups(long NumGroups), NumGroups)
TSL_PLAIN_GETTER(std::vector<long>& DeviceQueryContentResult::GetGroupIDList(), GroupIDList)
TSL_PLAIN_SETTER(void DeviceQueryContentResult::SetGroupIDList(std::vector<long>& GroupIDList), GroupIDList)
TSL_PLAIN_PUSHER(void DeviceQueryContentResult::PushGroupIDList(const long& GroupID), GroupIDList, GroupID)
TSL_GETTER(long DeviceQueryContentResult::GetParentGroupID(), ParentGroupID)
TSL_SETTER(void DeviceQueryContentResult::SetParentGroupID(long ParentGroupID), ParentGroupID)
TSL_GETTER(long DeviceQueryContentResult::GetNumItems(), NumItems)
TSL_SETTER(void DeviceQueryContentResult::SetNumItems(long NumItems), NumItems)
TSL_GETTER(std::vector<long>& DeviceQueryContentResult::GetItemIDList(), ItemIDList)
TSL_SETTER(void DeviceQueryContentResult::SetItemIDList(std::vector<long>& ItemIDList), ItemIDList)
TSL_PUSHER(void DeviceQueryContentResult::PushItemIDList(const long& ItemID), ItemIDList, ItemID)
TSL_GETTER(std::vector<long>& DeviceQueryContentResult::GetItemKindList(), ItemKindList)
TSL_SETTER(void DeviceQueryContentResult::SetItemKindList(std::vector<long>& ItemKindList), ItemKindList)
TSL_PUSHER(void DeviceQueryContentResult::PushItemKindList(const long& ItemKind), ItemKindList, ItemKind)
TSL_GETTER(long DeviceQueryContentResult::GetNumPlaylists(), NumPlaylists)
TSL_SETTER(void DeviceQueryContentResult::SetNumPlaylists(long NumPlaylists), NumPlaylists)
TSL_GETTER(std::vector<long>& DeviceQueryContentResult::GetPlaylistIDList(), PlaylistIDList)
TSL_SETTER(void DeviceQueryContentResult::SetPlaylistIDList(std::vector<long>& PlaylistIDList), PlaylistIDList)
TSL_PUSHER(void DeviceQueryContentResult::PushPlaylistIDList(const long& PlaylistID), PlaylistIDList, PlaylistID)
TSL_GETTER(long DeviceQueryContentResult::GetRootGroupID(), RootGroupID)
TSL_SETTER(void DeviceQueryContentResult::SetRootGroupID(long RootGroupID), RootGroupID)
TSL_PLAIN_GETTER(std::wstring DeviceQueryContentResult::GetPlaylistName(), PlaylistName)
TSL_PLAIN_SETTER(void DeviceQueryContentResult::SetPlaylistName(std::wstring PlaylistName), PlaylistName)
TSL_GETTER(std::vector<std::wstring>& DeviceQueryContentResult::GetContentIDList(), ContentIDList)
TSL_SETTER(void DeviceQueryContentResult::SetContentIDList(std::vector<std::wstring>& ContentIDList), ContentIDList)
TSL_PUSHER(void DeviceQueryContentResult::PushContentIDList(const std::wstring& ContentID), ContentIDList, ContentID)
TSL_GETTER(std::wstring DeviceQueryContentResult::GetMeteringDataPath(), MeteringDataPath)
TSL_SETTER(void DeviceQueryContentResult::SetMeteringDataPath(std::wstring MeteringDataPath), MeteringDataPath)
TSL_GETTER(std::vector<std::wstring>& DeviceQueryContentResult::GetMetaLabelList(), MetaLabelList)
TSL_SETTER(void DeviceQueryContentResult::SetMetaLabelList(std::vector<std::wstring>& MetaLabelList), MetaLabelList)
TSL_PUSHER(void DeviceQueryContentResult::PushMetaLabelList(const std::wstring& MetaLabel), MetaLabelList, MetaLabel)
TSL_GETTER(std::vector<std::wstring>& DeviceQueryContentResult::GetMetaValueList(), MetaValueList)
TSL_SETTER(void DeviceQueryContentResult::SetMetaValueList(std::vector<std::wstring>& MetaValueList), MetaValueList)
TSL_PUSHER(void DeviceQueryContentResult::PushMetaValueList(const std::wstring& MetaValue), MetaValueList, MetaValue)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceQueryContentResult, "{906E01D1-F365-47FB-98E8-84388F1E9D8B}")
