// Content-list sessions: opens a session over a collection's objects of one storage
// type (type 1), reads the next chunk of a session (type 2) or closes it (type 3).
// The result answers with the new session or the chunk's objects.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Needed before the request, which names the result as a template argument.
class CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult;

class TSL_API CTarselMessageLibraryAppLogicOperateContentListSessionSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // One enum for each type, because each type has its own arguments. Types 1 and 2 both take two
    // long values, so the enum type is what tells their constructors apart; a plain number would
    // not convert to either enum.
    enum CTarselMessageLibraryAppLogicOperateContentListSessionSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicOperateContentListSessionSync)
    CTarselMessageLibraryAppLogicOperateContentListSessionSync(
        CTarselMessageLibraryAppLogicOperateContentListSessionSyncMessageType type, long CollectionID,
        long StorageObjectType);
    // SessionID is the identifier from a type 1 result, so a type 1 exchange has to come first.
    CTarselMessageLibraryAppLogicOperateContentListSessionSync(
        CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc1MessageType type, long SessionID,
        long ChunkSize);
    CTarselMessageLibraryAppLogicOperateContentListSessionSync(
        CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc2MessageType type, long SessionID);

    long GetCollectionID() const;
    long GetStorageObjectType() const;
    // Belongs to type 2; the other constructors leave it at 0.
    long GetChunkSize() const;
    long GetSessionID() const;

private:
    long m_CollectionID = 0;
    long m_StorageObjectType = 0;
    long m_ChunkSize = 0;
    long m_SessionID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult,
               CTarselMessageLibraryAppLogicOperateContentListSessionSync)

    long GetSessionID() const;
    void SetSessionID(long SessionID);
    // Returns a copy of the vector. Keep it in a local variable when iterating, since begin() and
    // end() from two separate calls would belong to different vectors.
    std::vector<long> GetObjectIDs() const;
    // Takes the vector by value, so a caller that no longer needs its list can move it in.
    void SetObjectIDs(std::vector<long> ObjectIDs);
    // Adds a single identifier, which lets a chunk be built up one object at a time instead of
    // being passed whole to SetObjectIDs.
    void PushObjectIDs(const long& ObjectID);

private:
    // Stays 0 until SetSessionID is called, so 0 can also mean that no session was set.
    long m_SessionID = 0;
    std::vector<long> m_ObjectIDs;
};
