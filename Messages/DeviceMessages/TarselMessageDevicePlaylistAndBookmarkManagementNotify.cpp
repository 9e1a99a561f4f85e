/*
 * Defines the notices that report on playlist and bookmark work: their fields by type, the
 * constructors and the accessors. Types 2 to 6 carry a result, with type 1 having only device and
 * cookie, and types 7 and 8 only naming a playlist. As with the commands, the enum type of the
 * first argument selects the constructor, and rows, constructors and enums must stay in agreement.
 */
#include "TarselMessageDevicePlaylistAndBookmarkManagementNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDevicePlaylistAndBookmarkManagementNotify)
{
    // Result has number 11 here, which is PlaylistID in the command layout, so numbers cannot be
    // carried over from one layout to the other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(Result, 11),
        TSL_FIELD(PlaylistID, 12),
        TSL_FIELD(PlaylistType, 13),
        TSL_FIELD(PlaylistIDList, 14),
        TSL_FIELD(BookmarkID, 15),
        TSL_FIELD(Cookie, 16),
    };
    // Types that share a row have identical fields and differ only in number: 3 with 4, and 7 with
    // 8. The type numbers do not run parallel to the commands: command 4 has no result to carry,
    // and command 7 has metadata lists that notice 7 lacks.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, Cookie),
        TSL_ROW((2), DeviceID, Result, Cookie),
        TSL_ROW((3, 4), DeviceID, PlaylistID, Result, Cookie),
        TSL_ROW((5), DeviceID, PlaylistIDList, Result, Cookie),
        TSL_ROW((6), DeviceID, BookmarkID, Result, Cookie),
        TSL_ROW((7, 8), DeviceID, PlaylistType, PlaylistID),
    };
    static constexpr MessageDescriptor descriptor{"DevicePlaylistAndBookmarkManagementNotify", fields, rows};
};

using DevicePlaylistAndBookmarkManagementNotify = CTarselMessageDevicePlaylistAndBookmarkManagementNotify;

DevicePlaylistAndBookmarkManagementNotify::CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
    CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMessageType type, long DeviceID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Cookie(Cookie)
{
}

// Result comes before the cookie, and both are long: (Type2, 5, 0, 9) is device 5, result 0,
// cookie 9.
DevicePlaylistAndBookmarkManagementNotify::CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
    CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc1MessageType type, long DeviceID, long Result,
    long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Result(Result), m_Cookie(Cookie)
{
}

// Serves types 3 and 4. The playlist stands between device and result, so (Type4, 5, 40, 0, 9)
// reports result 0 for playlist 40 with cookie 9.
DevicePlaylistAndBookmarkManagementNotify::CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
    CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc2MessageType type, long DeviceID, long PlaylistID,
    long Result, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Result(Result), m_PlaylistID(PlaylistID),
      m_Cookie(Cookie)
{
}

// Short form of type 5 with an empty playlist list, to be filled through PushPlaylistIDList. Its
// numbers match those of type 2, so the enum alone separates them.
DevicePlaylistAndBookmarkManagementNotify::CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
    CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc3MessageType type, long DeviceID, long Result,
    long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Result(Result), m_Cookie(Cookie)
{
}

// One result covers the whole list; there is no separate result for each playlist.
DevicePlaylistAndBookmarkManagementNotify::CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
    CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc3MessageType type, long DeviceID,
    std::vector<long> PlaylistIDList, long Result, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Result(Result),
      m_PlaylistIDList(std::move(PlaylistIDList)), m_Cookie(Cookie)
{
}

// Takes four numbers like types 3 and 4, but the second is stored as the bookmark, and
// m_PlaylistID stays 0.
DevicePlaylistAndBookmarkManagementNotify::CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
    CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc4MessageType type, long DeviceID, long BookmarkID,
    long Result, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Result(Result), m_BookmarkID(BookmarkID),
      m_Cookie(Cookie)
{
}

// Types 7 and 8 take neither result nor cookie. As in the commands of the same numbers, the
// playlist type precedes the playlist ID.
DevicePlaylistAndBookmarkManagementNotify::CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
    CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc5MessageType type, long DeviceID, long PlaylistType,
    long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_PlaylistID(PlaylistID), m_PlaylistType(PlaylistType)
{
}

// The same split as in the commands: DeviceID is in every row and uses TSL_PLAIN_GETTER, the rest
// use TSL_GETTER.
TSL_PLAIN_GETTER(long DevicePlaylistAndBookmarkManagementNotify::GetDeviceID() const, DeviceID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagementNotify::GetResult() const, Result)
TSL_GETTER(long DevicePlaylistAndBookmarkManagementNotify::GetPlaylistID() const, PlaylistID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagementNotify::GetPlaylistType() const, PlaylistType)
TSL_GETTER(const std::vector<long>& DevicePlaylistAndBookmarkManagementNotify::GetPlaylistIDList() const,
           PlaylistIDList)
TSL_PUSHER(void DevicePlaylistAndBookmarkManagementNotify::PushPlaylistIDList(const long& PlaylistID), PlaylistIDList,
           PlaylistID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagementNotify::GetBookmarkID() const, BookmarkID)
TSL_GETTER(long DevicePlaylistAndBookmarkManagementNotify::GetCookie() const, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageDevicePlaylistAndBookmarkManagementNotify, "{790D1040-D3E2-4ED2-8DF6-AD937A9EB1DA}")
