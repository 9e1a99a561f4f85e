/*
 * Defines the commands for a device's playlists and bookmarks: which fields each of the eight
 * types has, the constructors that fill them, and the accessors. A sender picks a constructor
 * through the enum type of its first argument. Types 3, 5, 6, 7 and 8 have a short constructor
 * that leaves their lists empty, to be filled through the Push methods, and a full one that takes
 * the lists at once. The table of rows, the constructors and the enums in the header describe the
 * same shapes and have to change together.
 */
#include "TarselMessageDevicePlaylistAndBookmarkManagement.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDevicePlaylistAndBookmarkManagement)
{
    // The numbers are local to this layout. The matching notice numbers the same names
    // differently: Cookie is 18 here and 16 there, PlaylistID 11 here and 12 there.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(PlaylistID, 11),
        TSL_FIELD(PlaylistType, 12),
        TSL_FIELD(ItemIDList, 13),
        TSL_FIELD(MetaLabelList, 14),
        TSL_FIELD(MetaValueList, 15),
        TSL_FIELD(PlaylistIDList, 16),
        TSL_FIELD(BookmarkID, 17),
        TSL_FIELD(Cookie, 18),
    };
    // DeviceID is in every row, but Cookie is missing from types 2, 7 and 8, and their
    // constructors take none. Types 7 and 8 name PlaylistType before PlaylistID, the same order as
    // their constructor arguments.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, Cookie),
        TSL_ROW((2), DeviceID),
        TSL_ROW((3), DeviceID, PlaylistID, ItemIDList, MetaLabelList, MetaValueList, Cookie),
        TSL_ROW((4), DeviceID, PlaylistID, Cookie),
        TSL_ROW((5), DeviceID, PlaylistIDList, Cookie),
        TSL_ROW((6), DeviceID, BookmarkID, ItemIDList, MetaLabelList, MetaValueList, Cookie),
        TSL_ROW((7), DeviceID, PlaylistType, PlaylistID, MetaLabelList, MetaValueList),
        TSL_ROW((8), DeviceID, PlaylistType, PlaylistID, ItemIDList),
    };
    static constexpr MessageDescriptor descriptor{"DevicePlaylistAndBookmarkManagement", fields, rows};
};

using DevicePlaylistAndBookmarkManagement = CTarselMessageDevicePlaylistAndBookmarkManagement;

// The alias above shortens only the qualifier; after the :: a constructor still has to carry the
// real class name.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMessageType type, long DeviceID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Cookie(Cookie)
{
}

// Type 2 takes no cookie, so m_Cookie keeps its initial 0.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc1MessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// Short form of type 3, with the item and metadata lists left empty. For example, (Type3, 5, 40,
// 9) means device 5, playlist 40, cookie 9.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc2MessageType type, long DeviceID, long PlaylistID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_Cookie(Cookie)
{
}

// The lists are taken by value and moved into the members, so a caller that passes a temporary or
// uses std::move avoids copying the elements, and one that passes a named list keeps it unchanged.
// The label and value lists are stored as given, without comparing their lengths.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc2MessageType type, long DeviceID, long PlaylistID,
    std::vector<long> ItemIDList, std::vector<std::wstring> MetaLabelList, std::vector<std::wstring> MetaValueList,
    long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID),
      m_ItemIDList(std::move(ItemIDList)), m_MetaLabelList(std::move(MetaLabelList)),
      m_MetaValueList(std::move(MetaValueList)), m_Cookie(Cookie)
{
}

// Has the same argument list as the short form of type 3 apart from the enum. Type 4 has no list
// fields in its row, so this is its only constructor.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc3MessageType type, long DeviceID, long PlaylistID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_Cookie(Cookie)
{
}

// Short form of type 5, which names several playlists through PlaylistIDList instead of one
// through PlaylistID. The two numbers are device and cookie: (Type5, 5, 9) leaves the list empty.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc4MessageType type, long DeviceID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Cookie(Cookie)
{
}

DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc4MessageType type, long DeviceID,
    std::vector<long> PlaylistIDList, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistIDList(std::move(PlaylistIDList)),
      m_Cookie(Cookie)
{
}

// The third number is a bookmark here, not a playlist: (Type6, 5, 40, 9) sets m_BookmarkID to 40
// and leaves m_PlaylistID at 0.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc5MessageType type, long DeviceID, long BookmarkID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_BookmarkID(BookmarkID), m_Cookie(Cookie)
{
}

// The initialisers put BookmarkID after the lists, unlike the arguments, because members are
// initialised in the order the class declares them.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc5MessageType type, long DeviceID, long BookmarkID,
    std::vector<long> ItemIDList, std::vector<std::wstring> MetaLabelList, std::vector<std::wstring> MetaValueList,
    long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemIDList(std::move(ItemIDList)),
      m_MetaLabelList(std::move(MetaLabelList)), m_MetaValueList(std::move(MetaValueList)), m_BookmarkID(BookmarkID),
      m_Cookie(Cookie)
{
}

// PlaylistType comes before PlaylistID in the arguments, and there is no cookie. So (Type7, 5, 2,
// 40) means playlist 40 of type 2, whereas the same three numbers with Type3 would mean playlist 2
// with cookie 40.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc6MessageType type, long DeviceID, long PlaylistType,
    long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_PlaylistType(PlaylistType)
{
}

// Type 7 takes metadata but no items; type 8 below is the reverse.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc6MessageType type, long DeviceID, long PlaylistType,
    long PlaylistID, std::vector<std::wstring> MetaLabelList, std::vector<std::wstring> MetaValueList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_PlaylistType(PlaylistType),
      m_MetaLabelList(std::move(MetaLabelList)), m_MetaValueList(std::move(MetaValueList))
{
}

// Takes the same numbers as the short form of type 7, so only the enum keeps the two commands
// apart.
DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc7MessageType type, long DeviceID, long PlaylistType,
    long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_PlaylistType(PlaylistType)
{
}

DevicePlaylistAndBookmarkManagement::CTarselMessageDevicePlaylistAndBookmarkManagement(
    CTarselMessageDevicePlaylistAndBookmarkManagementMisc7MessageType type, long DeviceID, long PlaylistType,
    long PlaylistID, std::vector<long> ItemIDList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_PlaylistType(PlaylistType),
      m_ItemIDList(std::move(ItemIDList))
{
}

// DeviceID, the one field in every row, uses TSL_PLAIN_GETTER; the fields that some types lack use
// TSL_GETTER. Each TSL_PUSHER names the list and the single element it is given.
TSL_PLAIN_GETTER(long DevicePlaylistAndBookmarkManagement::GetDeviceID() const, DeviceID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagement::GetPlaylistID() const, PlaylistID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagement::GetPlaylistType() const, PlaylistType)
TSL_GETTER(const std::vector<long>& DevicePlaylistAndBookmarkManagement::GetItemIDList() const, ItemIDList)
TSL_PUSHER(void DevicePlaylistAndBookmarkManagement::PushItemIDList(const long& ItemID), ItemIDList, ItemID)
TSL_GETTER(const std::vector<std::wstring>& DevicePlaylistAndBookmarkManagement::GetMetaLabelList() const,
           MetaLabelList)
TSL_PUSHER(void DevicePlaylistAndBookmarkManagement::PushMetaLabelList(const std::wstring& MetaLabel), MetaLabelList,
           MetaLabel)
TSL_GETTER(const std::vector<std::wstring>& DevicePlaylistAndBookmarkManagement::GetMetaValueList() const,
           MetaValueList)
TSL_PUSHER(void DevicePlaylistAndBookmarkManagement::PushMetaValueList(const std::wstring& MetaValue), MetaValueList,
           MetaValue)
TSL_GETTER(const std::vector<long>& DevicePlaylistAndBookmarkManagement::GetPlaylistIDList() const, PlaylistIDList)
TSL_PUSHER(void DevicePlaylistAndBookmarkManagement::PushPlaylistIDList(const long& PlaylistID), PlaylistIDList,
           PlaylistID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagement::GetBookmarkID() const, BookmarkID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagement::GetCookie() const, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageDevicePlaylistAndBookmarkManagement, "{30134F78-479F-4E1D-AB92-5773B481A0BF}")
