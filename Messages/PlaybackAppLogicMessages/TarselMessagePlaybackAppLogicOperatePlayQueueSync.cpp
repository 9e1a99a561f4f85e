/*
 * Lays out the request that operates on the play queue, and its result, for twenty types that draw
 * their fields from one shared set of members. The type fixes two things: its enum picks the
 * constructor overload at compile time, and its value picks the row of fields. A constructor fills
 * members of its row and leaves the others at their zero or empty defaults. Where a row has a
 * list, a shorter overload omits it so that the items can be pushed afterwards. The result holds a
 * single state, which its rows give to types 18 and 20.
 */
#include "TarselMessagePlaybackAppLogicOperatePlayQueueSync.h"

#include "Messages/framework/MessageDefinition.h"

// Each type carries the fields of its long constructor, in that constructor's order.
// BeforeEntryID holds key 19 but travels only by copy.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicOperatePlayQueueSync)
{
    // One table serves all the rows, so a field keeps its key whichever type uses it: AfterEntryID
    // is 20 for types 3, 6, 9 and 14 alike. Singular and plural forms are separate fields, as with
    // ObjectID at 15 and ObjectIDs at 16.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(TrackNumber, 11),
        TSL_FIELD(TrackNumbers, 12),
        TSL_FIELD(FilePath, 13),
        TSL_FIELD(FilePaths, 14),
        TSL_FIELD(ObjectID, 15),
        TSL_FIELD(ObjectIDs, 16),
        TSL_FIELD(EntryID, 17),
        TSL_FIELD(EntryIDs, 18),
        TSL_COPY_ONLY(BeforeEntryID, 19),
        TSL_FIELD(AfterEntryID, 20),
        TSL_FIELD(State, 21),
        TSL_FIELD(PlayNow, 22),
    };
    // Each row matches one enum in the header, fifteen of each, and together the rows name the
    // types 1 to 20 once. A new type needs a place in an enum, a row here and a row in the
    // result's table. For example, type 9 lists DriveID, TrackNumbers, AfterEntryID and PlayNow,
    // which are keys 10, 12, 20 and 22.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID, PlayNow),
        TSL_ROW((2), ObjectIDs, PlayNow),
        TSL_ROW((3), ObjectIDs, AfterEntryID, PlayNow),
        TSL_ROW((4), FilePath, PlayNow),
        TSL_ROW((5), FilePaths, PlayNow),
        TSL_ROW((6), FilePaths, AfterEntryID, PlayNow),
        TSL_ROW((7), DriveID, TrackNumber, PlayNow),
        TSL_ROW((8), DriveID, TrackNumbers, PlayNow),
        TSL_ROW((9), DriveID, TrackNumbers, AfterEntryID, PlayNow),
        TSL_ROW((10, 12, 13, 18, 20)),
        TSL_ROW((11), EntryID, PlayNow),
        TSL_ROW((14), EntryIDs, AfterEntryID),
        TSL_ROW((15), EntryID),
        TSL_ROW((16), EntryIDs),
        TSL_ROW((17, 19), State),
    };
    // BagAnyType is absent here, in contrast to the metadata request, because the fields depend on
    // the type.
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicOperatePlayQueueSync", fields, rows};
};

// Every type is answered; 18 and 20 with a state.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult)
{
    // State has key 10 in the result but 21 in the request; the two tables are numbered
    // independently.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(State, 10),
    };
    // Types 1 to 17 and 19 make 18 types without a field, and 18 and 20 make up the twenty. The
    // second row keeps those types known to the result although they bring back no state.
    static constexpr TypeRow rows[] = {
        TSL_ROW((18, 20), State),
        TSL_ROW((TSL_TYPES(1, 17), 19)),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicOperatePlayQueueSyncResultByType", fields, rows};
};

// Type 1. The first number is an object ID here, whereas the same argument shape with Type3 means
// an after-entry ID and with Type11 an entry ID.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMessageType type, long ObjectID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID), m_PlayNow(PlayNow)
{
}

// Type 2 with the whole list at hand; the by-value parameter is moved into the member.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc1MessageType type, std::vector<long> ObjectIDs, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_PlayNow(PlayNow)
{
}

// Type 2 with the list still empty. For example, (Type2, 1) followed by PushObjectIDs(5) and
// PushObjectIDs(9) gives the objects 5 and 9 with PlayNow 1.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc1MessageType type, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_PlayNow(PlayNow)
{
}

// Type 3 is type 2 plus the entry to insert after, which sits between the list and PlayNow.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc2MessageType type, std::vector<long> ObjectIDs,
    long AfterEntryID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_AfterEntryID(AfterEntryID),
      m_PlayNow(PlayNow)
{
}

// Type 3 without its list, so (Type3, 7, 1) means AfterEntryID 7 and PlayNow 1; the object IDs
// follow through PushObjectIDs.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc2MessageType type, long AfterEntryID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_AfterEntryID(AfterEntryID), m_PlayNow(PlayNow)
{
}

// Type 4. The path is stored as given, with no check that it is non-empty or that the file exists.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc3MessageType type, std::wstring FilePath, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_FilePath(std::move(FilePath)), m_PlayNow(PlayNow)
{
}

CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc4MessageType type, std::vector<std::wstring> FilePaths,
    long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_FilePaths(std::move(FilePaths)), m_PlayNow(PlayNow)
{
}

// Type 5 without its list; the paths follow through PushFilePaths. It has the same shape as the
// short form of type 2, and the enum alone tells them apart.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc4MessageType type, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_PlayNow(PlayNow)
{
}

CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc5MessageType type, std::vector<std::wstring> FilePaths,
    long AfterEntryID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_FilePaths(std::move(FilePaths)), m_AfterEntryID(AfterEntryID),
      m_PlayNow(PlayNow)
{
}

// Type 6 without its list. Both numbers are plain longs, so swapping AfterEntryID and PlayNow
// would still compile.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc5MessageType type, long AfterEntryID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_AfterEntryID(AfterEntryID), m_PlayNow(PlayNow)
{
}

// Type 7 names one track through m_TrackNumber and leaves m_TrackNumbers empty; types 8 and 9 do
// the reverse.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc6MessageType type, long DriveID, long TrackNumber,
    long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackNumber(TrackNumber), m_PlayNow(PlayNow)
{
}

CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc7MessageType type, long DriveID,
    std::vector<long> TrackNumbers, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackNumbers(std::move(TrackNumbers)), m_PlayNow(PlayNow)
{
}

// Type 8 without its list. The first number is the drive, so (Type8, 2, 1) means DriveID 2 and
// PlayNow 1, and the tracks follow through PushTrackNumbers.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc7MessageType type, long DriveID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_PlayNow(PlayNow)
{
}

// Type 9 uses four fields, more than any other row: the drive, its tracks, the entry to insert
// after, and PlayNow.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc8MessageType type, long DriveID,
    std::vector<long> TrackNumbers, long AfterEntryID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackNumbers(std::move(TrackNumbers)),
      m_AfterEntryID(AfterEntryID), m_PlayNow(PlayNow)
{
}

// Type 9 without its list; three longs in a row, in the order drive, after-entry, PlayNow.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc8MessageType type, long DriveID, long AfterEntryID,
    long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_AfterEntryID(AfterEntryID), m_PlayNow(PlayNow)
{
}

// Shared by types 10, 12, 13, 18 and 20, which differ in nothing but the stored type value.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc9MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Type 11 is the one operation on an existing entry that also takes PlayNow.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc10MessageType type, long EntryID, long PlayNow)
    : Tarsel::CTarselMessageTypes(type), m_EntryID(EntryID), m_PlayNow(PlayNow)
{
}

// Type 14 has an after-entry ID but no PlayNow, so the last number is not the flag that closes the
// lists of types 1 to 9.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc11MessageType type, std::vector<long> EntryIDs,
    long AfterEntryID)
    : Tarsel::CTarselMessageTypes(type), m_EntryIDs(std::move(EntryIDs)), m_AfterEntryID(AfterEntryID)
{
}

// Type 14 without its list. The single number is AfterEntryID, while the same shape with Type2 or
// Type5 sets PlayNow.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc11MessageType type, long AfterEntryID)
    : Tarsel::CTarselMessageTypes(type), m_AfterEntryID(AfterEntryID)
{
}

// Type 15 names one entry in m_EntryID; type 16 uses the separate list m_EntryIDs, even for a
// single entry.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc12MessageType type, long EntryID)
    : Tarsel::CTarselMessageTypes(type), m_EntryID(EntryID)
{
}

CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc13MessageType type, std::vector<long> EntryIDs)
    : Tarsel::CTarselMessageTypes(type), m_EntryIDs(std::move(EntryIDs))
{
}

// Type 16 without its list; until PushEntryIDs is called, the request names no entries.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc13MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Shared by types 17 and 19, which both send a state. Types 18 and 20 send none and find it in the
// result instead.
CTarselMessagePlaybackAppLogicOperatePlayQueueSync::CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
    CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc14MessageType type, long State)
    : Tarsel::CTarselMessageTypes(type), m_State(State)
{
}

// Fields that appear in the rows use TSL_GETTER and TSL_PUSHER, not the plain forms of the
// BagAnyType messages. Check the type before reading a field, because members outside its row keep
// their defaults, and a 0 there is not a value that was sent.
TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetDriveID() const, DriveID)
TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetTrackNumber() const, TrackNumber)
TSL_GETTER(const std::vector<long>& CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetTrackNumbers() const,
           TrackNumbers)
TSL_PUSHER(void CTarselMessagePlaybackAppLogicOperatePlayQueueSync::PushTrackNumbers(const long& TrackNumber),
           TrackNumbers, TrackNumber)
TSL_GETTER(const std::wstring& CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetFilePath() const, FilePath)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetFilePaths() const,
           FilePaths)
TSL_PUSHER(void CTarselMessagePlaybackAppLogicOperatePlayQueueSync::PushFilePaths(const std::wstring& FilePath),
           FilePaths, FilePath)
TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetObjectID() const, ObjectID)
TSL_GETTER(const std::vector<long>& CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetObjectIDs() const, ObjectIDs)
TSL_PUSHER(void CTarselMessagePlaybackAppLogicOperatePlayQueueSync::PushObjectIDs(const long& ObjectID), ObjectIDs,
           ObjectID)
TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetEntryID() const, EntryID)
TSL_GETTER(const std::vector<long>& CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetEntryIDs() const, EntryIDs)
TSL_PUSHER(void CTarselMessagePlaybackAppLogicOperatePlayQueueSync::PushEntryIDs(const long& EntryID), EntryIDs,
           EntryID)
TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetBeforeEntryID() const, BeforeEntryID)
TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetAfterEntryID() const, AfterEntryID)
TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetState() const, State)
TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSync::GetPlayNow() const, PlayNow)

TSL_DEFINE_REQUEST(CTarselMessagePlaybackAppLogicOperatePlayQueueSync, "{7061E6F0-C93C-4373-B87C-A3BC00EF0399}")

TSL_GETTER(long CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult::GetState() const, State)
TSL_SETTER(void CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult::SetState(long State), State)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult, "{45D92897-9CFF-47C2-B9F4-A8239AE20BE9}")
