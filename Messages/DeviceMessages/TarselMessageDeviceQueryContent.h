// Device content query: asks a device component about the content of one
// portable device (group types, groups, items, playlists, content identifiers,
// the metering data path); the result answers with what the type asks for.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request names its result as a template argument, while the result in
// turn names the request.
class CTarselMessageDeviceQueryContentResult;

// Carries the question. The type goes to the CTarselMessageTypes base, and the arguments have
// getters but no setters, so a caller gives them at construction.
class TSL_API CTarselMessageDeviceQueryContent
    : public Tarsel::CTarselMessageSync<CTarselMessageDeviceQueryContentResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The types are split over six enums by argument list, which keeps the constructor overloads
    // apart. A bare long does not convert to an enum, so a caller has to name an enumerator.
    enum CTarselMessageDeviceQueryContentMessageType : long { Type1 = 1, Type13 = 13, Type14 = 14 };
    enum CTarselMessageDeviceQueryContentMisc1MessageType : long { Type2 = 2 };
    // Unscoped enumerators share the class scope, so a name such as Type3 can stand in just one of
    // these enums.
    enum CTarselMessageDeviceQueryContentMisc2MessageType : long { Type3 = 3, Type5 = 5, Type6 = 6, Type7 = 7 };
    enum CTarselMessageDeviceQueryContentMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageDeviceQueryContentMisc4MessageType : long { Type8 = 8, Type9 = 9, Type11 = 11 };
    enum CTarselMessageDeviceQueryContentMisc5MessageType : long { Type10 = 10, Type12 = 12 };

    TSL_MESSAGE(CTarselMessageDeviceQueryContent)
    CTarselMessageDeviceQueryContent(CTarselMessageDeviceQueryContentMessageType type, long DeviceID);
    // Takes a group type, not a group ID; the answer is the ID of a root group.
    CTarselMessageDeviceQueryContent(CTarselMessageDeviceQueryContentMisc1MessageType type, long DeviceID,
                                     long GroupType);
    CTarselMessageDeviceQueryContent(CTarselMessageDeviceQueryContentMisc2MessageType type, long DeviceID,
                                     long GroupID);
    CTarselMessageDeviceQueryContent(CTarselMessageDeviceQueryContentMisc3MessageType type, long DeviceID, long ItemID);
    CTarselMessageDeviceQueryContent(CTarselMessageDeviceQueryContentMisc4MessageType type, long DeviceID,
                                     long PlaylistType);
    // Asks about one playlist: type 10 for its number of items, type 12 for item IDs with meta
    // labels and values.
    CTarselMessageDeviceQueryContent(CTarselMessageDeviceQueryContentMisc5MessageType type, long DeviceID,
                                     long PlaylistType, long PlaylistID);

    long GetDeviceID() const;
    // Filled for type 2; the other constructors leave it at 0.
    long GetGroupType() const;
    // Filled for types 3, 5, 6 and 7.
    long GetGroupID() const;
    long GetItemID() const;
    // Filled for types 10 and 12, together with the playlist type.
    long GetPlaylistID() const;
    long GetBookmarkID() const;
    // Filled for types 8 to 12.
    long GetPlaylistType() const;

private:
    // The initialisers matter, because a constructor sets just the fields of its own types and
    // relies on 0 for the rest.
    long m_DeviceID = 0;
    long m_GroupType = 0;
    long m_GroupID = 0;
    long m_ItemID = 0;
    long m_PlaylistID = 0;
    long m_BookmarkID = 0;
    long m_PlaylistType = 0;
};

// Carries the answer. Unlike the request it is filled after construction, through setters and
// pushers, and starts with zero counts and empty lists.
class TSL_API CTarselMessageDeviceQueryContentResult : public Tarsel::CTarselMessageResult,
                                                       public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageDeviceQueryContentResult, CTarselMessageDeviceQueryContent)

    std::vector<long>& GetGroupTypes();
    // The list setters take a non-const reference, so in standard C++ the caller needs a named
    // vector and cannot pass a temporary.
    void SetGroupTypes(std::vector<long>& GroupTypes);
    void PushGroupTypes(const long& GroupType);
    // Belongs with NumGroups: types 5 and 6 list both counts.
    long GetNumTracks();
    void SetNumTracks(long NumTracks);
    long GetNumGroups();
    void SetNumGroups(long NumGroups);
    std::vector<long>& GetGroupIDList();
    void SetGroupIDList(std::vector<long>& GroupIDList);
    void PushGroupIDList(const long& GroupID);
    long GetParentGroupID();
    void SetParentGroupID(long ParentGroupID);
    long GetNumItems();
    void SetNumItems(long NumItems);
    // Type 7 lists it with ItemKindList, type 12 with the two meta lists. The reference is
    // mutable, so a caller can change the list in place.
    std::vector<long>& GetItemIDList();
    void SetItemIDList(std::vector<long>& ItemIDList);
    void PushItemIDList(const long& ItemID);
    std::vector<long>& GetItemKindList();
    void SetItemKindList(std::vector<long>& ItemKindList);
    void PushItemKindList(const long& ItemKind);
    long GetNumPlaylists();
    void SetNumPlaylists(long NumPlaylists);
    std::vector<long>& GetPlaylistIDList();
    void SetPlaylistIDList(std::vector<long>& PlaylistIDList);
    void PushPlaylistIDList(const long& PlaylistID);
    long GetRootGroupID();
    void SetRootGroupID(long RootGroupID);
    // Strings are returned by value, so changing the returned string leaves the message as it was,
    // unlike with the list getters.
    std::wstring GetPlaylistName();
    void SetPlaylistName(std::wstring PlaylistName);
    std::vector<std::wstring>& GetContentIDList();
    void SetContentIDList(std::vector<std::wstring>& ContentIDList);
    void PushContentIDList(const std::wstring& ContentID);
    std::wstring GetMeteringDataPath();
    void SetMeteringDataPath(std::wstring MeteringDataPath);
    // Labels and their values travel in two separate lists, so types 3 and 12 need both filled.
    std::vector<std::wstring>& GetMetaLabelList();
    void SetMetaLabelList(std::vector<std::wstring>& MetaLabelList);
    void PushMetaLabelList(const std::wstring& MetaLabel);
    std::vector<std::wstring>& GetMetaValueList();
    void SetMetaValueList(std::vector<std::wstring>& MetaValueList);
    void PushMetaValueList(const std::wstring& MetaValue);

private:
    std::vector<long> m_GroupTypes;
    long m_NumTracks = 0;
    long m_NumGroups = 0;
    std::vector<long> m_GroupIDList;
    long m_ParentGroupID = 0;
    long m_NumItems = 0;
    std::vector<long> m_ItemIDList;
    std::vector<long> m_ItemKindList;
    long m_NumPlaylists = 0;
    std::vector<long> m_PlaylistIDList;
    long m_RootGroupID = 0;
    std::wstring m_PlaylistName;
    std::vector<std::wstring> m_ContentIDList;
    std::wstring m_MeteringDataPath;
    std::vector<std::wstring> m_MetaLabelList;
    std::vector<std::wstring> m_MetaValueList;
};
