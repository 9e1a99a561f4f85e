// Operations on the play queue: the type selects the operation and the fields it
// carries. Types 1 to 9 add a library object, objects, a file, files, a CD track or
// CD tracks (3, 6 and 9 after a queue entry); 11 and 15 name one entry, 14 and 16
// several; 17 and 19 carry a state, and 18 and 20 are answered with one; 10, 12
// and 13 carry nothing but the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request's base class and TSL_RESULT in the result refer to each other's class, so one of the
// two has to be declared ahead.
class CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult;

class TSL_API CTarselMessagePlaybackAppLogicOperatePlayQueueSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each group of types with the same fields has its own enum, which lets overloads with
    // otherwise equal parameters coexist. Without this, (type, long) would be ambiguous between
    // types 2, 5, 14, 15 and 17. The enumerators share the class scope, so their names must be
    // unique across all these enums.
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMessageType : long { Type1 = 1 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc5MessageType : long { Type6 = 6 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc6MessageType : long { Type7 = 7 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc7MessageType : long { Type8 = 8 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc8MessageType : long { Type9 = 9 };
    // Five types share this enum because they have the same empty row; their numbers are not
    // contiguous, so do not test for them as a range.
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc9MessageType : long {
        Type10 = 10,
        Type12 = 12,
        Type13 = 13,
        Type18 = 18,
        Type20 = 20
    };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc10MessageType : long { Type11 = 11 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc11MessageType : long { Type14 = 14 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc12MessageType : long { Type15 = 15 };
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc13MessageType : long { Type16 = 16 };
    // Type18 does not belong here although it lies between these two: it sends no state and is
    // answered with one.
    enum CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc14MessageType : long { Type17 = 17, Type19 = 19 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicOperatePlayQueueSync)
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMessageType type, long ObjectID, long PlayNow);
    // For each type with a list there is a pair of overloads: this one takes the whole list, the
    // next leaves it empty for the pusher.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc1MessageType type, std::vector<long> ObjectIDs,
        long PlayNow);
    // Just two arguments, so the number is PlayNow; no object ID can be given here.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc1MessageType type, long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc2MessageType type, std::vector<long> ObjectIDs,
        long AfterEntryID, long PlayNow);
    // The number after the type is the entry to insert after, not an object ID as in the Type1
    // constructor.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc2MessageType type, long AfterEntryID, long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc3MessageType type, std::wstring FilePath, long PlayNow);
    // Takes several paths even when there is one; a single path without a list goes with Type4.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc4MessageType type, std::vector<std::wstring> FilePaths,
        long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc4MessageType type, long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc5MessageType type, std::vector<std::wstring> FilePaths,
        long AfterEntryID, long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc5MessageType type, long AfterEntryID, long PlayNow);
    // The drive comes before the track; both are longs, so the compiler cannot notice a swap.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc6MessageType type, long DriveID, long TrackNumber,
        long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc7MessageType type, long DriveID,
        std::vector<long> TrackNumbers, long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc7MessageType type, long DriveID, long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc8MessageType type, long DriveID,
        std::vector<long> TrackNumbers, long AfterEntryID, long PlayNow);
    // Has the same number of longs as the Type7 constructor, but the middle one is AfterEntryID
    // instead of a track number.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc8MessageType type, long DriveID, long AfterEntryID,
        long PlayNow);
    // Explicit, so that a bare enumerator such as Type10 is not turned into a message by implicit
    // conversion.
    explicit CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc9MessageType type);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc10MessageType type, long EntryID, long PlayNow);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc11MessageType type, std::vector<long> EntryIDs,
        long AfterEntryID);
    // The number is AfterEntryID; the entries themselves are still to be pushed.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc11MessageType type, long AfterEntryID);
    // Has the same shape as the overload above, yet here the number is the entry being operated
    // on.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc12MessageType type, long EntryID);
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc13MessageType type, std::vector<long> EntryIDs);
    // Explicit for the same reason as the Misc9 constructor: it too takes a type and nothing else.
    explicit CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc13MessageType type);
    // The state is a plain long, stored without a range check.
    CTarselMessagePlaybackAppLogicOperatePlayQueueSync(
        CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc14MessageType type, long State);

    long GetDriveID() const;
    long GetTrackNumber() const;
    // Filled for types 8 and 9; type 7 has its single track in GetTrackNumber.
    const std::vector<long>& GetTrackNumbers() const;
    // Meant for types 8 and 9, whose rows have TrackNumbers.
    void PushTrackNumbers(const long& TrackNumber);
    const std::wstring& GetFilePath() const;
    const std::vector<std::wstring>& GetFilePaths() const;
    // Goes with types 5 and 6.
    void PushFilePaths(const std::wstring& FilePath);
    long GetObjectID() const;
    const std::vector<long>& GetObjectIDs() const;
    // Goes with types 2 and 3, not with type 1, which has one object in its own field.
    void PushObjectIDs(const long& ObjectID);
    long GetEntryID() const;
    const std::vector<long>& GetEntryIDs() const;
    // Goes with types 14 and 16.
    void PushEntryIDs(const long& EntryID);
    long GetBeforeEntryID() const;
    // Used by types 3, 6, 9 and 14.
    long GetAfterEntryID() const;
    // The state that types 17 and 19 send; the answer to types 18 and 20 is read from the result's
    // own GetState.
    long GetState() const;
    // A long rather than a bool, passed on uninterpreted; types 1 to 9 and 11 use it.
    long GetPlayNow() const;

private:
    // Members of all the types live side by side, so an object also has room for fields its type
    // does not use; those stay zero or empty.
    long m_DriveID = 0;
    long m_TrackNumber = 0;
    std::vector<long> m_TrackNumbers;
    std::wstring m_FilePath;
    std::vector<std::wstring> m_FilePaths;
    long m_ObjectID = 0;
    std::vector<long> m_ObjectIDs;
    long m_EntryID = 0;
    std::vector<long> m_EntryIDs;
    long m_BeforeEntryID = 0;
    long m_AfterEntryID = 0;
    long m_State = 0;
    long m_PlayNow = 0;
};

// One result class serves the whole request, so the type decides whether the state has a meaning.
class TSL_API CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult : public Tarsel::CTarselMessageResult,
                                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult,
               CTarselMessagePlaybackAppLogicOperatePlayQueueSync)

    long GetState() const;
    // Call it when answering types 18 and 20, the types whose result row has the field.
    void SetState(long State);

private:
    // Zero until set, so it cannot by itself tell an unset state from a state of 0.
    long m_State = 0;
};
