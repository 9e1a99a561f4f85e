#include "TarselMessageLibraryAppLogicOperateContentListSessionSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicOperateContentListSessionSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionID, 10),
        TSL_FIELD(StorageObjectType, 11),
        TSL_FIELD(ChunkSize, 12),
        TSL_FIELD(SessionID, 13),
    };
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
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SessionID),
        TSL_ROW((2), ObjectIDs),
        TSL_ROW((3)),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicOperateContentListSessionSyncResultByType", fields, rows};
};

using CContentListSession = CTarselMessageLibraryAppLogicOperateContentListSessionSync;

CContentListSession::CTarselMessageLibraryAppLogicOperateContentListSessionSync(
    CTarselMessageLibraryAppLogicOperateContentListSessionSyncMessageType type, long CollectionID,
    long StorageObjectType)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_StorageObjectType(StorageObjectType)
{
}

CContentListSession::CTarselMessageLibraryAppLogicOperateContentListSessionSync(
    CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc1MessageType type, long SessionID, long ChunkSize)
    : Tarsel::CTarselMessageTypes(type), m_ChunkSize(ChunkSize), m_SessionID(SessionID)
{
}

CContentListSession::CTarselMessageLibraryAppLogicOperateContentListSessionSync(
    CTarselMessageLibraryAppLogicOperateContentListSessionSyncMisc2MessageType type, long SessionID)
    : Tarsel::CTarselMessageTypes(type), m_SessionID(SessionID)
{
}

TSL_GETTER(long CContentListSession::GetCollectionID() const, CollectionID)
TSL_GETTER(long CContentListSession::GetStorageObjectType() const, StorageObjectType)
TSL_GETTER(long CContentListSession::GetChunkSize() const, ChunkSize)
TSL_GETTER(long CContentListSession::GetSessionID() const, SessionID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicOperateContentListSessionSync, "{92C8BCDC-085A-42E9-951D-36D7E150C6DB}")

using CContentListSessionResult = CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult;

TSL_GETTER(long CContentListSessionResult::GetSessionID() const, SessionID)
TSL_SETTER(void CContentListSessionResult::SetSessionID(long SessionID), SessionID)
TSL_GETTER(std::vector<long> CContentListSessionResult::GetObjectIDs() const, ObjectIDs)
TSL_SETTER(void CContentListSessionResult::SetObjectIDs(std::vector<long> ObjectIDs), ObjectIDs)
TSL_PUSHER(void CContentListSessionResult::PushObjectIDs(const long& ObjectID), ObjectIDs, ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult,
                   "{601A28B5-42D6-4E0E-81A5-690BE55B92DB}")
