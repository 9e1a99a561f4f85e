/*
 * Defines a request that manages collections in four forms, and the reply to it. The type picks
 * the form: 1 and 2 start from a device, 3 and 4 from a collection, and the constructors set only
 * members that the type's row lists. Members a form does not use keep their defaults from the
 * header. The reply gives back a collection identifier for types 1 and 2, and an insert count with
 * the tag for type 4.
 */
#include "TarselMessageLibraryAppLogicManageCollectionsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicManageCollectionsSync)
{
    // The numbers belong to this table alone: CollectionID is 12 here and 10 in the reply, so they
    // cannot be carried over from one table to the other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(Size, 11),
        TSL_FIELD(CollectionID, 12),
        TSL_FIELD(Tag, 13),
        TSL_FIELD(ObjectIDs, 14),
    };
    // For example, a type 4 request for collection 7 with objects 21 and 22 and tag 5 falls under
    // the last row, while its DeviceID stays empty and its Size stays 0.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, Size),
        TSL_ROW((2), DeviceID),
        TSL_ROW((3), CollectionID),
        TSL_ROW((4), CollectionID, ObjectIDs, Tag),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicManageCollectionsSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicManageCollectionsSyncResult)
{
    // No row below names Size, so its accessors are the plain ones; there is no type to tie them
    // to.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionID, 10),
        TSL_COPY_ONLY(Size, 11),
        TSL_FIELD(NumberInserted, 12),
        TSL_FIELD(Tag, 13),
    };
    // Type 3 has a row without fields: it is a known type whose reply adds nothing of its own.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), CollectionID),
        TSL_ROW((3)),
        TSL_ROW((4), NumberInserted, Tag),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicManageCollectionsSyncResultByType", fields, rows};
};

using LibraryAppLogicManageCollectionsSync = CTarselMessageLibraryAppLogicManageCollectionsSync;

LibraryAppLogicManageCollectionsSync::CTarselMessageLibraryAppLogicManageCollectionsSync(
    CTarselMessageLibraryAppLogicManageCollectionsSyncMessageType type, std::wstring DeviceID, long Size)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_Size(Size)
{
}

LibraryAppLogicManageCollectionsSync::CTarselMessageLibraryAppLogicManageCollectionsSync(
    CTarselMessageLibraryAppLogicManageCollectionsSyncMisc1MessageType type, std::wstring DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID))
{
}

LibraryAppLogicManageCollectionsSync::CTarselMessageLibraryAppLogicManageCollectionsSync(
    CTarselMessageLibraryAppLogicManageCollectionsSyncMisc2MessageType type, long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID)
{
}

// Leaves ObjectIDs empty, so a type 4 message built this way gets its objects from later
// PushObjectIDs calls.
LibraryAppLogicManageCollectionsSync::CTarselMessageLibraryAppLogicManageCollectionsSync(
    CTarselMessageLibraryAppLogicManageCollectionsSyncMisc3MessageType type, long CollectionID, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_Tag(Tag)
{
}

// The list is taken by value and moved in, so a caller that passes a temporary or a moved vector
// pays for no copy of the elements.
LibraryAppLogicManageCollectionsSync::CTarselMessageLibraryAppLogicManageCollectionsSync(
    CTarselMessageLibraryAppLogicManageCollectionsSyncMisc3MessageType type, long CollectionID,
    std::vector<long> ObjectIDs, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_Tag(Tag), m_ObjectIDs(std::move(ObjectIDs))
{
}

TSL_GETTER(const std::wstring& LibraryAppLogicManageCollectionsSync::GetDeviceID() const, DeviceID)
TSL_GETTER(long LibraryAppLogicManageCollectionsSync::GetSize() const, Size)
TSL_GETTER(long LibraryAppLogicManageCollectionsSync::GetCollectionID() const, CollectionID)
TSL_GETTER(long LibraryAppLogicManageCollectionsSync::GetTag() const, Tag)
TSL_GETTER(const std::vector<long>& LibraryAppLogicManageCollectionsSync::GetObjectIDs() const, ObjectIDs)
TSL_PUSHER(void LibraryAppLogicManageCollectionsSync::PushObjectIDs(const long& ObjectID), ObjectIDs, ObjectID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicManageCollectionsSync, "{352E86ED-847F-464F-BD21-D02AA63E5073}")

using LibraryAppLogicManageCollectionsSyncResult = CTarselMessageLibraryAppLogicManageCollectionsSyncResult;

TSL_GETTER(long LibraryAppLogicManageCollectionsSyncResult::GetCollectionID() const, CollectionID)
TSL_SETTER(void LibraryAppLogicManageCollectionsSyncResult::SetCollectionID(long CollectionID), CollectionID)
TSL_PLAIN_GETTER(long LibraryAppLogicManageCollectionsSyncResult::GetSize() const, Size)
TSL_PLAIN_SETTER(void LibraryAppLogicManageCollectionsSyncResult::SetSize(long Size), Size)
TSL_GETTER(long LibraryAppLogicManageCollectionsSyncResult::GetNumberInserted() const, NumberInserted)
TSL_SETTER(void LibraryAppLogicManageCollectionsSyncResult::SetNumberInserted(long NumberInserted), NumberInserted)
TSL_GETTER(long LibraryAppLogicManageCollectionsSyncResult::GetTag() const, Tag)
TSL_SETTER(void LibraryAppLogicManageCollectionsSyncResult::SetTag(long Tag), Tag)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicManageCollectionsSyncResult, "{CAC6D97A-D5ED-4DE4-AA6B-D7F78D47DBAE}")
