// Playlist and bookmark management notices: a device component's reports on the
// work on a device's playlists and bookmarks.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// The fields in use depend on the type, so a receiver should look at the type first: a playlist is
// named by PlaylistID in types 3, 4, 7 and 8 but by PlaylistIDList in type 5.
class TSL_API CTarselMessageDevicePlaylistAndBookmarkManagementNotify : public Tarsel::CTarselMessageAsync,
                                                                        public Tarsel::CTarselMessageTypes {
public:
    // Types are grouped in an enum by their arguments, so types 3 and 4 share one, as do 7 and 8.
    // Types 2 and 5 stay apart although both accept device, result and cookie, because only type 5
    // also has a form with a list.
    enum CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMessageType : long { Type1 = 1 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc2MessageType : long { Type3 = 3, Type4 = 4 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc4MessageType : long { Type6 = 6 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc5MessageType : long { Type7 = 7, Type8 = 8 };

    TSL_MESSAGE(CTarselMessageDevicePlaylistAndBookmarkManagementNotify)
    CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
        CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMessageType type, long DeviceID, long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
        CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc1MessageType type, long DeviceID, long Result,
        long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
        CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc2MessageType type, long DeviceID, long PlaylistID,
        long Result, long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
        CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc3MessageType type, long DeviceID, long Result,
        long Cookie);
    // The list is passed by value and moved into the message, which then owns its own elements.
    CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
        CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc3MessageType type, long DeviceID,
        std::vector<long> PlaylistIDList, long Result, long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
        CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc4MessageType type, long DeviceID, long BookmarkID,
        long Result, long Cookie);
    // The only constructor here without a cookie, so a receiver cannot use GetCookie to tell which
    // command a type 7 or 8 notice belongs to.
    CTarselMessageDevicePlaylistAndBookmarkManagementNotify(
        CTarselMessageDevicePlaylistAndBookmarkManagementNotifyMisc5MessageType type, long DeviceID, long PlaylistType,
        long PlaylistID);

    long GetDeviceID() const;
    long GetResult() const;
    long GetPlaylistID() const;
    long GetPlaylistType() const;
    // Returns a reference, not a copy, so keep the message alive while reading the list.
    const std::vector<long>& GetPlaylistIDList() const;
    void PushPlaylistIDList(const long& PlaylistID);
    long GetBookmarkID() const;
    long GetCookie() const;

private:
    long m_DeviceID = 0;
    // Starts at 0 and stays so for types 1, 7 and 8, which have no result; a 0 there says nothing
    // about success or failure.
    long m_Result = 0;
    long m_PlaylistID = 0;
    long m_PlaylistType = 0;
    std::vector<long> m_PlaylistIDList;
    long m_BookmarkID = 0;
    long m_Cookie = 0;
};
