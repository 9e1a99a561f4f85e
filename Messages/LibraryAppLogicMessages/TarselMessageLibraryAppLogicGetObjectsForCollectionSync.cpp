/*
 * Tells the message framework how the request for a collection's objects and its result are laid
 * out, and defines the constructors and accessors of both. Each layout numbers the fields of its
 * class and lists which of them belong to a message type. The accessor macros refer to the same
 * field names, so a field has to agree between the class, its layout and its accessors. The
 * closing macros give each class its own GUID.
 */
#include "TarselMessageLibraryAppLogicGetObjectsForCollectionSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectsForCollectionSync)
{
    // Numbers are counted per class: 11 is a single collection here but a list of collections in
    // the result, so a number means nothing without its message.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(CollectionID, 11),
    };
    // The inner parentheses keep the types one macro argument; the names after them are the fields
    // that go with those types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, CollectionID),
    };
    // BagAnyType lets the bag carry both fields whatever the type, while the row above names type
    // 1 only.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetObjectsForCollectionSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(CollectionIDs, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, CollectionIDs),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetObjectsForCollectionSyncResultByType", fields, rows, BagAnyType};
};

// Leaves the object list empty; PushObjectIDs can still fill it afterwards.
CTarselMessageLibraryAppLogicGetObjectsForCollectionSync::CTarselMessageLibraryAppLogicGetObjectsForCollectionSync(
    CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncMessageType type, long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID)
{
}

// The list is taken by value and moved in, so a caller that passes a temporary pays for no copy.
CTarselMessageLibraryAppLogicGetObjectsForCollectionSync::CTarselMessageLibraryAppLogicGetObjectsForCollectionSync(
    CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncMessageType type, std::vector<long> ObjectIDs,
    long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_CollectionID(CollectionID)
{
}

TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectsForCollectionSync::GetObjectIDs()
                     const,
                 ObjectIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectsForCollectionSync::PushObjectIDs(const long& ObjectID),
                 ObjectIDs, ObjectID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetObjectsForCollectionSync::GetCollectionID() const, CollectionID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetObjectsForCollectionSync, "{05D34931-51A8-49B5-8225-275E8E9518CA}")

TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult::GetObjectIDs()
                     const,
                 ObjectIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult::SetObjectIDs(
                     const std::vector<long>& ObjectIDs),
                 ObjectIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult::PushObjectIDs(const long& ObjectID), ObjectIDs,
    ObjectID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult::GetCollectionIDs() const,
    CollectionIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult::SetCollectionIDs(
                     const std::vector<long>& CollectionIDs),
                 CollectionIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult::PushCollectionIDs(const long& CollectionID),
    CollectionIDs, CollectionID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult,
                   "{A604D02F-105D-44A6-9D5C-6EBE24C68C14}")
