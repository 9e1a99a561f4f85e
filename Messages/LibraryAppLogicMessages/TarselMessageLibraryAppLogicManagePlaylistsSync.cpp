/*
 * Defines the playlist request, with eleven types that share one class, and its reply. A
 * constructor stores the type in the base class and the arguments in members; the row table then
 * says which fields belong to that type. Several types have a shorter constructor that leaves a
 * list empty, to be filled by the Push methods before the message is used. The reply has its own
 * table, since what comes back for a type differs from what was sent.
 */
#include "TarselMessageLibraryAppLogicManagePlaylistsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicManagePlaylistsSync)
{
    // Numbers are local to a table: EntryIDs is 13 here and 14 in the reply, and 13 in the reply
    // is CollectionIDs, a list, not the single CollectionID that is 15 here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PlaylistID, 10),
        TSL_FIELD(Name, 11),
        TSL_FIELD(ObjectIDs, 12),
        TSL_FIELD(EntryIDs, 13),
        TSL_FIELD(InsertPositionEntryID, 14),
        TSL_FIELD(CollectionID, 15),
        TSL_FIELD(PropertyIDs, 16),
        TSL_FIELD(Strings, 17),
        TSL_FIELD(Numbers, 18),
        TSL_FIELD(FilePath, 19),
    };
    // Types 3, 6 and 8 need nothing but a playlist and share a row. As a worked case, a type 5
    // request for playlist 4 with objects 31 and 32 and insert position entry 9 uses PlaylistID,
    // ObjectIDs and InsertPositionEntryID; Name and FilePath are no part of it.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, Name, PropertyIDs, Strings, Numbers),
        TSL_ROW((2), PlaylistID, Name),
        TSL_ROW((3, 6, 8), PlaylistID),
        TSL_ROW((4), PlaylistID, EntryIDs),
        TSL_ROW((5), PlaylistID, ObjectIDs, InsertPositionEntryID),
        TSL_ROW((7), PlaylistID, InsertPositionEntryID, EntryIDs),
        TSL_ROW((9), PlaylistID, CollectionID),
        TSL_ROW((10), PlaylistID, ObjectIDs),
        TSL_ROW((11), PlaylistID, FilePath),
    };
    // Built from the two arrays above, so it has to come after them.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicManagePlaylistsSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicManagePlaylistsSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PlaylistID, 10),
        TSL_FIELD(Name, 11),
        TSL_FIELD(ObjectIDs, 12),
        TSL_FIELD(CollectionIDs, 13),
        TSL_FIELD(EntryIDs, 14),
    };
    // Types that share a request row can part ways here: of 3, 6 and 8, type 3 answers with Name,
    // type 8 with ObjectIDs and type 6 with no field. A type added to the request table needs a
    // place in this one too.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), PlaylistID),
        TSL_ROW((2, 4, 5, 6, 7, 11)),
        TSL_ROW((3), Name),
        TSL_ROW((8), ObjectIDs),
        TSL_ROW((9), ObjectIDs, CollectionIDs),
        TSL_ROW((10), ObjectIDs, EntryIDs),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicManagePlaylistsSyncResultByType", fields, rows};
};

using LibraryAppLogicManagePlaylistsSync = CTarselMessageLibraryAppLogicManagePlaylistsSync;

// The alias shortens the qualifier, while the constructor keeps the class's full name. ObjectIDs,
// PropertyIDs, Strings and Numbers start empty here and can be added with the Push methods.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMessageType type, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name))
{
}

// The initialisers follow the order in which the header declares the members, because C++ runs
// them in that order: m_Name is set before m_ObjectIDs although the name is passed after the list.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMessageType type, std::vector<long> ObjectIDs, std::wstring Name,
    std::vector<long> PropertyIDs, std::vector<std::wstring> Strings, std::vector<long> Numbers)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name)), m_ObjectIDs(std::move(ObjectIDs)),
      m_PropertyIDs(std::move(PropertyIDs)), m_Strings(std::move(Strings)), m_Numbers(std::move(Numbers))
{
}

LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc1MessageType type, long PlaylistID, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_Name(std::move(Name))
{
}

// Serves types 3, 6 and 8; the type value passed to the base class is the one thing that tells the
// three messages apart.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc2MessageType type, long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID)
{
}

// Has the same arguments as the constructor above and is chosen by its enum alone. EntryIDs is
// left empty for PushEntryIDs.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc3MessageType type, long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID)
{
}

LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc3MessageType type, long PlaylistID, std::vector<long> EntryIDs)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_EntryIDs(std::move(EntryIDs))
{
}

// The objects come before the insert position here, whereas the type 7 constructor takes the
// position first and its entries last.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc4MessageType type, long PlaylistID, std::vector<long> ObjectIDs,
    long InsertPositionEntryID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_ObjectIDs(std::move(ObjectIDs)),
      m_InsertPositionEntryID(InsertPositionEntryID)
{
}

// Leaves ObjectIDs empty; the objects to insert are added afterwards with PushObjectIDs.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc4MessageType type, long PlaylistID, long InsertPositionEntryID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_InsertPositionEntryID(InsertPositionEntryID)
{
}

// Differs from the short type 5 constructor in nothing but the enum, and the list left to fill is
// EntryIDs rather than ObjectIDs.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc5MessageType type, long PlaylistID, long InsertPositionEntryID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_InsertPositionEntryID(InsertPositionEntryID)
{
}

LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc5MessageType type, long PlaylistID, long InsertPositionEntryID,
    std::vector<long> EntryIDs)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_EntryIDs(std::move(EntryIDs)),
      m_InsertPositionEntryID(InsertPositionEntryID)
{
}

// Also takes two long values after the type, but for type 9 the second is a collection, not an
// insert position.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc6MessageType type, long PlaylistID, long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_CollectionID(CollectionID)
{
}

LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc7MessageType type, long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID)
{
}

// Type 10 sends ObjectIDs, and its reply row holds ObjectIDs again together with EntryIDs.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc7MessageType type, long PlaylistID, std::vector<long> ObjectIDs)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_ObjectIDs(std::move(ObjectIDs))
{
}

// Type 11 is the one form with a file path; its reply row has no fields.
LibraryAppLogicManagePlaylistsSync::CTarselMessageLibraryAppLogicManagePlaylistsSync(
    CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc8MessageType type, long PlaylistID, std::wstring FilePath)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_FilePath(std::move(FilePath))
{
}

// The const on a returned long does not restrict callers, but it is part of the function type, so
// header and definition have to agree on it. Even PlaylistID has no plain getter, because type 1
// does not carry it.
TSL_GETTER(const long LibraryAppLogicManagePlaylistsSync::GetPlaylistID() const, PlaylistID)
TSL_GETTER(const std::wstring& LibraryAppLogicManagePlaylistsSync::GetName() const, Name)
TSL_GETTER(const std::vector<long>& LibraryAppLogicManagePlaylistsSync::GetObjectIDs() const, ObjectIDs)
TSL_GETTER(const std::vector<long>& LibraryAppLogicManagePlaylistsSync::GetEntryIDs() const, EntryIDs)
TSL_GETTER(const long LibraryAppLogicManagePlaylistsSync::GetInsertPositionEntryID() const, InsertPositionEntryID)
TSL_GETTER(const long LibraryAppLogicManagePlaylistsSync::GetCollectionID() const, CollectionID)
TSL_GETTER(const std::vector<long>& LibraryAppLogicManagePlaylistsSync::GetPropertyIDs() const, PropertyIDs)
TSL_GETTER(const std::vector<std::wstring>& LibraryAppLogicManagePlaylistsSync::GetStrings() const, Strings)
TSL_GETTER(const std::vector<long>& LibraryAppLogicManagePlaylistsSync::GetNumbers() const, Numbers)
TSL_GETTER(const std::wstring& LibraryAppLogicManagePlaylistsSync::GetFilePath() const, FilePath)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSync::PushObjectIDs(const long& ObjectID), ObjectIDs, ObjectID)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSync::PushEntryIDs(const long& EntryID), EntryIDs, EntryID)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSync::PushPropertyIDs(const long& PropertyID), PropertyIDs, PropertyID)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSync::PushStrings(const std::wstring& String), Strings, String)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSync::PushNumbers(const long& Number), Numbers, Number)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicManagePlaylistsSync, "{1733BD34-5ECA-4A0F-967B-5C69099BAC74}")

using LibraryAppLogicManagePlaylistsSyncResult = CTarselMessageLibraryAppLogicManagePlaylistsSyncResult;

// These getters are not const and return the string and the lists by mutable reference, so a
// caller can change the contents in place or move them out. The matching setters take non-const
// references, so they need a named, modifiable variable; a temporary does not bind.
TSL_GETTER(long LibraryAppLogicManagePlaylistsSyncResult::GetPlaylistID(), PlaylistID)
TSL_SETTER(void LibraryAppLogicManagePlaylistsSyncResult::SetPlaylistID(long PlaylistID), PlaylistID)
TSL_GETTER(std::wstring& LibraryAppLogicManagePlaylistsSyncResult::GetName(), Name)
TSL_SETTER(void LibraryAppLogicManagePlaylistsSyncResult::SetName(std::wstring& Name), Name)
TSL_GETTER(std::vector<long>& LibraryAppLogicManagePlaylistsSyncResult::GetObjectIDs(), ObjectIDs)
TSL_SETTER(void LibraryAppLogicManagePlaylistsSyncResult::SetObjectIDs(std::vector<long>& ObjectIDs), ObjectIDs)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSyncResult::PushObjectIDs(const long& ObjectID), ObjectIDs, ObjectID)
TSL_GETTER(std::vector<long>& LibraryAppLogicManagePlaylistsSyncResult::GetCollectionIDs(), CollectionIDs)
TSL_SETTER(void LibraryAppLogicManagePlaylistsSyncResult::SetCollectionIDs(std::vector<long>& CollectionIDs),
           CollectionIDs)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSyncResult::PushCollectionIDs(const long& CollectionID), CollectionIDs,
           CollectionID)
TSL_GETTER(std::vector<long>& LibraryAppLogicManagePlaylistsSyncResult::GetEntryIDs(), EntryIDs)
TSL_SETTER(void LibraryAppLogicManagePlaylistsSyncResult::SetEntryIDs(std::vector<long>& EntryIDs), EntryIDs)
TSL_PUSHER(void LibraryAppLogicManagePlaylistsSyncResult::PushEntryIDs(const long& EntryID), EntryIDs, EntryID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicManagePlaylistsSyncResult, "{A7073B2F-E841-467F-BBD2-297A65753576}")
