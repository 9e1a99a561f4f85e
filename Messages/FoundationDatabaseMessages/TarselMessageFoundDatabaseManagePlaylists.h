// Playlist management: creates a playlist from a name and parallel property
// lists (type 1), or works on a named playlist (types 2 to 10) with a position,
// objects, entries, a new name or a collection. The result answers by type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Named ahead of its definition because the request passes it to its base class as the result
// type, and the result refers back to the request.
class CTarselMessageFoundDatabaseManagePlaylistsResult;

class TSL_API CTarselMessageFoundDatabaseManagePlaylists
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseManagePlaylistsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Several constructors differ in nothing but the enum type, such as those for types 3, 5 and 9
    // taking two longs. Merging these enums would give them identical signatures and stop the
    // class from compiling.
    enum CTarselMessageFoundDatabaseManagePlaylistsMessageType : long { Type1 = 1 };
    // Three types share one enum because they take the same single argument, so one constructor
    // covers them all.
    enum CTarselMessageFoundDatabaseManagePlaylistsMisc1MessageType : long { Type2 = 2, Type6 = 6, Type7 = 7 };
    enum CTarselMessageFoundDatabaseManagePlaylistsMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageFoundDatabaseManagePlaylistsMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageFoundDatabaseManagePlaylistsMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessageFoundDatabaseManagePlaylistsMisc5MessageType : long { Type8 = 8 };
    enum CTarselMessageFoundDatabaseManagePlaylistsMisc6MessageType : long { Type9 = 9 };
    enum CTarselMessageFoundDatabaseManagePlaylistsMisc7MessageType : long { Type10 = 10 };

    // Types 1, 3, 4, 5 and 10 have two forms each: a short one that leaves the lists empty for the
    // Push methods, and a full one that takes them ready made.
    TSL_MESSAGE(CTarselMessageFoundDatabaseManagePlaylists)
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMessageType type,
                                               std::wstring Name);
    // PropertyIds and LongValues have the same type, with StringValues between them, so swapping
    // the outer two lists compiles but pairs the wrong data.
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMessageType type,
                                               std::wstring Name, std::vector<long> PropertyIds,
                                               std::vector<std::wstring> StringValues, std::vector<long> LongValues);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc1MessageType type,
                                               long PlaylistId);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc3MessageType type,
                                               long PlaylistId);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc7MessageType type,
                                               long PlaylistId);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc2MessageType type,
                                               long PlaylistId, long InsertPositionEntryId);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc4MessageType type,
                                               long PlaylistId, long InsertPositionEntryId);
    // InsertPositionEntryId refers to an entry of the playlist, not to an object or a numeric
    // index, as the type 3 and type 5 forms both show by its name and place.
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc2MessageType type,
                                               long PlaylistId, long InsertPositionEntryId,
                                               std::vector<long> ObjectIds);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc3MessageType type,
                                               long PlaylistId, std::vector<long> EntryIds);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc4MessageType type,
                                               long PlaylistId, long InsertPositionEntryId, std::vector<long> EntryIds);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc5MessageType type,
                                               long PlaylistId, std::wstring Name);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc6MessageType type,
                                               long PlaylistId, long CollectionId);
    CTarselMessageFoundDatabaseManagePlaylists(CTarselMessageFoundDatabaseManagePlaylistsMisc7MessageType type,
                                               long PlaylistId, std::vector<long> ObjectIds);

    // Lists and the name come back as const references, so a caller that needs them beyond the
    // life of the message should take a copy.
    const std::wstring& GetName() const;
    long GetPlaylistId() const;
    long GetInsertPositionEntryId() const;
    const std::vector<long>& GetObjectIds() const;
    // Appends one id, so the order of the calls is the order of the list and repeated ids are
    // kept.
    void PushObjectIds(const long& ObjectId);
    const std::vector<long>& GetEntryIds() const;
    void PushEntryIds(const long& EntryId);
    long GetCollectionId() const;
    const std::vector<long>& GetPropertyIds() const;
    // Call this together with PushStringValues and PushLongValues, once each per property;
    // skipping one shifts the later values against their ids.
    void PushPropertyIds(const long& PropertyId);
    const std::vector<std::wstring>& GetStringValues() const;
    void PushStringValues(const std::wstring& StringValue);
    const std::vector<long>& GetLongValues() const;
    void PushLongValues(const long& LongValue);

private:
    // Used by type 1 for the new playlist and by type 8 for the name sent with an existing one.
    std::wstring m_Name;
    long m_PlaylistId = 0;
    long m_InsertPositionEntryId = 0;
    std::vector<long> m_ObjectIds;
    std::vector<long> m_EntryIds;
    // Set by the type 9 constructor alone; in the other types it stays 0.
    long m_CollectionId = 0;
    // The next three lists are read by index together. Entry 0 of each belongs to the first
    // property, entry 1 to the second.
    std::vector<long> m_PropertyIds;
    std::vector<std::wstring> m_StringValues;
    std::vector<long> m_LongValues;
};

// One class covers the answers to all ten types, so which getters have meaning depends on the type
// that was answered.
class TSL_API CTarselMessageFoundDatabaseManagePlaylistsResult : public Tarsel::CTarselMessageResult,
                                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseManagePlaylistsResult, CTarselMessageFoundDatabaseManagePlaylists)

    long GetPlaylistId() const;
    void SetPlaylistId(long PlaylistId);
    const std::vector<long>& GetObjectIds() const;
    // Set methods replace the whole list while Push methods append, so a Set after some pushes
    // discards what they added.
    void SetObjectIds(const std::vector<long>& ObjectIds);
    void PushObjectIds(const long& ObjectId);
    const std::vector<long>& GetEntryIds() const;
    void SetEntryIds(const std::vector<long>& EntryIds);
    void PushEntryIds(const long& EntryId);
    const std::wstring& GetName() const;
    void SetName(const std::wstring& Name);
    const std::vector<long>& GetCollectionIds() const;
    void SetCollectionIds(const std::vector<long>& CollectionIds);
    void PushCollectionIds(const long& CollectionId);

private:
    long m_PlaylistId = 0;
    // Filled together with m_EntryIds for types 3 and 10, with m_CollectionIds for type 9, and
    // alone for type 7.
    std::vector<long> m_ObjectIds;
    std::vector<long> m_EntryIds;
    std::wstring m_Name;
    std::vector<long> m_CollectionIds;
};
