// Playlist management: creates, renames, deletes, fills, reorders and exports a
// playlist; the type selects the operation and the fields it carries. The result
// answers with the new playlist, its name, or its objects, collections and entries.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The name is enough at this point: the request's base class takes it as a template argument, and
// the full class follows the request.
class CTarselMessageLibraryAppLogicManagePlaylistsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicManagePlaylistsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicManagePlaylistsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // One enum exists for each set of accepted arguments, not for each type. The enums do not
    // convert to one another, so the type argument both selects the constructor and rules out
    // arguments that belong to another form. Their numbers together run from 1 to 11 without a gap
    // and match the row tables.
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc1MessageType : long { Type2 = 2 };
    // These three types share an enum because a playlist identifier is all they take.
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc2MessageType : long { Type3 = 3, Type6 = 6, Type8 = 8 };
    // Type 4 stays out of the enum above although it has a constructor with the same arguments: it
    // can also be built with an entry list, which types 3, 6 and 8 must not accept.
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc5MessageType : long { Type7 = 7 };
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc6MessageType : long { Type9 = 9 };
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc7MessageType : long { Type10 = 10 };
    enum CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc8MessageType : long { Type11 = 11 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicManagePlaylistsSync)
    CTarselMessageLibraryAppLogicManagePlaylistsSync(CTarselMessageLibraryAppLogicManagePlaylistsSyncMessageType type,
                                                     std::wstring Name);
    // PropertyIDs and Numbers have the same type and are separated by Strings, so the order of the
    // last three arguments needs care; ObjectIDs comes before Name.
    CTarselMessageLibraryAppLogicManagePlaylistsSync(CTarselMessageLibraryAppLogicManagePlaylistsSyncMessageType type,
                                                     std::vector<long> ObjectIDs, std::wstring Name,
                                                     std::vector<long> PropertyIDs, std::vector<std::wstring> Strings,
                                                     std::vector<long> Numbers);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc1MessageType type, long PlaylistID, std::wstring Name);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc2MessageType type, long PlaylistID);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc3MessageType type, long PlaylistID);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc3MessageType type, long PlaylistID,
        std::vector<long> EntryIDs);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc4MessageType type, long PlaylistID,
        std::vector<long> ObjectIDs, long InsertPositionEntryID);
    // This constructor and the next one both take a playlist and an insert position; Type5 or
    // Type7 decides between them, and with it whether objects or entries are to be pushed.
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc4MessageType type, long PlaylistID,
        long InsertPositionEntryID);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc5MessageType type, long PlaylistID,
        long InsertPositionEntryID);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc5MessageType type, long PlaylistID,
        long InsertPositionEntryID, std::vector<long> EntryIDs);
    // Both identifiers are long, so the compiler does not notice a swap; the playlist comes first,
    // then the collection.
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc6MessageType type, long PlaylistID, long CollectionID);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc7MessageType type, long PlaylistID);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc7MessageType type, long PlaylistID,
        std::vector<long> ObjectIDs);
    CTarselMessageLibraryAppLogicManagePlaylistsSync(
        CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc8MessageType type, long PlaylistID, std::wstring FilePath);

    // Getters that return a long give a copy, while those for strings and lists give const
    // references, which should not be kept longer than the message.
    const long GetPlaylistID() const;
    const std::wstring& GetName() const;
    const std::vector<long>& GetObjectIDs() const;
    const std::vector<long>& GetEntryIDs() const;
    const long GetInsertPositionEntryID() const;
    const long GetCollectionID() const;
    const std::vector<long>& GetPropertyIDs() const;
    const std::vector<std::wstring>& GetStrings() const;
    const std::vector<long>& GetNumbers() const;
    const std::wstring& GetFilePath() const;
    // The Push methods complete a message made with a short constructor. A type 10 request for
    // playlist 4, for example, starts without objects, and pushing 31 and then 32 gives it two, in
    // that order.
    void PushObjectIDs(const long& ObjectID);
    void PushEntryIDs(const long& EntryID);
    void PushPropertyIDs(const long& PropertyID);
    void PushStrings(const std::wstring& String);
    void PushNumbers(const long& Number);

private:
    // The numbers default to 0 because no constructor sets all of them; a type 2 request leaves
    // InsertPositionEntryID and CollectionID at 0.
    long m_PlaylistID = 0;
    std::wstring m_Name;
    std::vector<long> m_ObjectIDs;
    std::vector<long> m_EntryIDs;
    long m_InsertPositionEntryID = 0;
    long m_CollectionID = 0;
    // PropertyIDs, Strings and Numbers belong to type 1 alone and stay empty in requests of other
    // types.
    std::vector<long> m_PropertyIDs;
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
    std::wstring m_FilePath;
};

class TSL_API CTarselMessageLibraryAppLogicManagePlaylistsSyncResult : public Tarsel::CTarselMessageResult,
                                                                       public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicManagePlaylistsSyncResult, CTarselMessageLibraryAppLogicManagePlaylistsSync)

    long GetPlaylistID();
    void SetPlaylistID(long PlaylistID);
    std::wstring& GetName();
    // Takes a non-const reference, so a string literal or a const string does not bind; pass a
    // named std::wstring.
    void SetName(std::wstring& Name);
    std::vector<long>& GetObjectIDs();
    void SetObjectIDs(std::vector<long>& ObjectIDs);
    void PushObjectIDs(const long& ObjectID);
    // Gives mutable access to the list, which belongs to type 9 alone; ObjectIDs, by contrast,
    // serves types 8, 9 and 10.
    std::vector<long>& GetCollectionIDs();
    void SetCollectionIDs(std::vector<long>& CollectionIDs);
    void PushCollectionIDs(const long& CollectionID);
    std::vector<long>& GetEntryIDs();
    void SetEntryIDs(std::vector<long>& EntryIDs);
    void PushEntryIDs(const long& EntryID);

private:
    // The new playlist's identifier for type 1, and 0 by default in replies of other types, which
    // do not list it.
    long m_PlaylistID = 0;
    std::wstring m_Name;
    std::vector<long> m_ObjectIDs;
    std::vector<long> m_CollectionIDs;
    std::vector<long> m_EntryIDs;
};
