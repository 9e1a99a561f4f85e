/*
 * Describes the three requests of a content-list session and their results, and defines their
 * constructors and accessors. The data runs in a circle: a type 1 request names a collection and
 * storage type, its result brings back a SessionID, and the caller puts that identifier into type
 * 2 requests to get ObjectIDs and into a type 3 request to close. The type of a message decides
 * which fields belong to it, so rows, constructors and accessors have to stay in step.
 */
#include "TarselMessageLibraryAppLogicOperateContentListSessionSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicOperateContentListSessionSync)
{
    // Field numbers belong to one layout: SessionID is 13 here but 10 in the result.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionID, 10),
        TSL_FIELD(StorageObjectType, 11),
        TSL_FIELD(ChunkSize, 12),
        TSL_FIELD(SessionID, 13),
    };
    // No field is common to all three rows. SessionID is absent from type 1, since the session
    // does not exist until that request is answered.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), CollectionID, StorageObjectType),
        TSL_ROW((2), SessionID, ChunkSize),
        TSL_ROW((3), SessionID),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicOperateContentListSessionSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SessionID, 10),
        TSL_FIELD(ObjectIDs, 11),
    };
    // The type 3 row names no field: closing a session has nothing to hand back, but the type
    // still has its row.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SessionID),
        TSL_ROW((2), ObjectIDs),
        TSL_ROW((3)),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicOperateContentListSessionSyncResultByType", fields, rows};
};

using LibraryAppLogicOperateContentListSessionSync = CTarselMessageLibraryAppLogicOperateContentListSessionSync;

// The alias shortens the qualifier, but a constructor's own name must still be the real class
// name.
LibraryAppLogicOperateContentListSessionSync::CTarselMessageLibraryAppLogicOperateContentListSessionSync(
    CTarselMessageLibraryAppLogicOperateContentListSessionSyncMessageType type, long CollectionID,
    long StorageObjectType)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_StorageObjectType(StorageObjectType)
{
}

// The parameters put SessionID first, while the initialisers follow the order in which the members
// are declared. Both are long, so swapped arguments would compile without complaint.
LibraryAppLogicOperateContentListSessionSync::CTarselMessageLibraryAppLogicOperateContentListSessionSync(
    CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc1MessageType type, long SessionID, long ChunkSize)
    : Tarsel::CTarselMessageTypes(type), m_ChunkSize(ChunkSize), m_SessionID(SessionID)
{
}

// Leaves the collection, storage type and chunk size at 0, as the type 3 row lists the session
// alone.
LibraryAppLogicOperateContentListSessionSync::CTarselMessageLibraryAppLogicOperateContentListSessionSync(
    CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc2MessageType type, long SessionID)
    : Tarsel::CTarselMessageTypes(type), m_SessionID(SessionID)
{
}

// None of these fields belongs to all three types, so none uses the plain getter form.
TSL_GETTER(long LibraryAppLogicOperateContentListSessionSync::GetCollectionID() const, CollectionID)
TSL_GETTER(long LibraryAppLogicOperateContentListSessionSync::GetStorageObjectType() const, StorageObjectType)
TSL_GETTER(long LibraryAppLogicOperateContentListSessionSync::GetChunkSize() const, ChunkSize)
TSL_GETTER(long LibraryAppLogicOperateContentListSessionSync::GetSessionID() const, SessionID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicOperateContentListSessionSync, "{92C8BCDC-085A-42E9-951D-36D7E150C6DB}")

using LibraryAppLogicOperateContentListSessionSyncResult =
    CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult;

// SessionID belongs to type 1 results and ObjectIDs to type 2, so the accessor has to match the
// type of the request that was sent.
TSL_GETTER(long LibraryAppLogicOperateContentListSessionSyncResult::GetSessionID() const, SessionID)
TSL_SETTER(void LibraryAppLogicOperateContentListSessionSyncResult::SetSessionID(long SessionID), SessionID)
TSL_GETTER(std::vector<long> LibraryAppLogicOperateContentListSessionSyncResult::GetObjectIDs() const, ObjectIDs)
TSL_SETTER(void LibraryAppLogicOperateContentListSessionSyncResult::SetObjectIDs(std::vector<long> ObjectIDs),
           ObjectIDs)
TSL_PUSHER(void LibraryAppLogicOperateContentListSessionSyncResult::PushObjectIDs(const long& ObjectID), ObjectIDs,
           ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult,
                   "{601A28B5-42D6-4E0E-81A5-690BE55B92DB}")
