// Playlist and bookmark management: commands to a device component to act on a
// device's playlists, their items, its bookmarks and their metadata.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// One class holds the fields of all eight commands, and a given message uses only those its type
// has. A new command needs an enumerator, a constructor and a row in the layout.
class TSL_API CTarselMessageDevicePlaylistAndBookmarkManagement : public Tarsel::CTarselMessageAsync,
                                                                  public Tarsel::CTarselMessageTypes {
public:
    // Every type has its own enum, even where argument lists agree, because overloads are chosen
    // by the enum. Types 1 and 5, for instance, can both be built from a device and a cookie. The
    // enumerators share the class scope, so their names may not repeat.
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMessageType : long { Type1 = 1 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMisc5MessageType : long { Type6 = 6 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMisc6MessageType : long { Type7 = 7 };
    enum CTarselMessageDevicePlaylistAndBookmarkManagementMisc7MessageType : long { Type8 = 8 };

    TSL_MESSAGE(CTarselMessageDevicePlaylistAndBookmarkManagement)
    CTarselMessageDevicePlaylistAndBookmarkManagement(CTarselMessageDevicePlaylistAndBookmarkManagementMessageType type,
                                                      long DeviceID, long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc1MessageType type, long DeviceID);
    // Meant for building the lists step by step: construct, then call PushItemIDList,
    // PushMetaLabelList and PushMetaValueList before sending.
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc2MessageType type, long DeviceID, long PlaylistID,
        long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc2MessageType type, long DeviceID, long PlaylistID,
        std::vector<long> ItemIDList, std::vector<std::wstring> MetaLabelList, std::vector<std::wstring> MetaValueList,
        long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc3MessageType type, long DeviceID, long PlaylistID,
        long Cookie);
    // The number of arguments separates the two forms of type 5: three here, four when the
    // playlist list is included.
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc4MessageType type, long DeviceID, long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc4MessageType type, long DeviceID,
        std::vector<long> PlaylistIDList, long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc5MessageType type, long DeviceID, long BookmarkID,
        long Cookie);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc5MessageType type, long DeviceID, long BookmarkID,
        std::vector<long> ItemIDList, std::vector<std::wstring> MetaLabelList, std::vector<std::wstring> MetaValueList,
        long Cookie);
    // Mind the order: playlist type first, then playlist ID. Both are long, so swapped arguments
    // compile without complaint.
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc6MessageType type, long DeviceID, long PlaylistType,
        long PlaylistID);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc6MessageType type, long DeviceID, long PlaylistType,
        long PlaylistID, std::vector<std::wstring> MetaLabelList, std::vector<std::wstring> MetaValueList);
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc7MessageType type, long DeviceID, long PlaylistType,
        long PlaylistID);
    // Type 8 is the only command that has both a playlist type and an item list.
    CTarselMessageDevicePlaylistAndBookmarkManagement(
        CTarselMessageDevicePlaylistAndBookmarkManagementMisc7MessageType type, long DeviceID, long PlaylistType,
        long PlaylistID, std::vector<long> ItemIDList);

    long GetDeviceID() const;
    long GetPlaylistID() const;
    long GetPlaylistType() const;
    // The list getters return a const reference rather than a copy. Copy the list if it has to
    // outlast the message, and do not hold on to iterators or element references while pushing,
    // since a growing vector may move its elements.
    const std::vector<long>& GetItemIDList() const;
    void PushItemIDList(const long& ItemID);
    const std::vector<std::wstring>& GetMetaLabelList() const;
    // Labels and values are pushed by separate calls into separate lists, so the sender has to
    // keep the two in step.
    void PushMetaLabelList(const std::wstring& MetaLabel);
    const std::vector<std::wstring>& GetMetaValueList() const;
    void PushMetaValueList(const std::wstring& MetaValue);
    const std::vector<long>& GetPlaylistIDList() const;
    // The argument is one playlist to list for type 5; it is unrelated to the single m_PlaylistID
    // that types 3, 4, 7 and 8 use.
    void PushPlaylistIDList(const long& PlaylistID);
    long GetBookmarkID() const;
    long GetCookie() const;

private:
    // The order of the members fixes the order in which constructors initialise them, whatever
    // their initialiser lists say. Keep both in the same order when adding a field.
    long m_DeviceID = 0;
    long m_PlaylistID = 0;
    long m_PlaylistType = 0;
    std::vector<long> m_ItemIDList;
    std::vector<std::wstring> m_MetaLabelList;
    std::vector<std::wstring> m_MetaValueList;
    std::vector<long> m_PlaylistIDList;
    long m_BookmarkID = 0;
    // Remains 0 for types 2, 7 and 8, whose constructors take no cookie, so 0 there is not a value
    // chosen by the sender.
    long m_Cookie = 0;
};
