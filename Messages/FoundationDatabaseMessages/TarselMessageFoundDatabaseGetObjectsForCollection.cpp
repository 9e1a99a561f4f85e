/*
 * Defines the request and the answer for finding the objects of a collection. The request carries
 * a list of object identifiers and one collection identifier, while the result carries a list of
 * each. Each layout ties members to numeric ids and to the message type that uses them, and its
 * descriptor gathers name, fields and rows. The request is filled by a constructor, with further
 * object identifiers pushed one at a time; the result is filled through its setters and pushers,
 * then read through its getters.
 */
#include "TarselMessageFoundDatabaseGetObjectsForCollection.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseGetObjectsForCollection = CTarselMessageFoundDatabaseGetObjectsForCollection;
using FoundDatabaseGetObjectsForCollectionResult = CTarselMessageFoundDatabaseGetObjectsForCollectionResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseGetObjectsForCollection)
{
    // Ids are unique within one bag only: 11 is a single collection identifier here but a list of
    // them in the result, so the two tables are not interchangeable.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIds, 10),
        TSL_FIELD(CollectionId, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIds, CollectionId),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseGetObjectsForCollection", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseGetObjectsForCollectionResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIds, 10),
        TSL_FIELD(CollectionIds, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIds, CollectionIds),
    };
    // The descriptor name is a string of its own, ending in ResultByType, so renaming the class
    // does not change it.
    static constexpr MessageDescriptor descriptor{
        "FoundDatabaseGetObjectsForCollectionResultByType", fields, rows, BagAnyType};
};

// Leaves the object list empty, to be filled through PushObjectIds.
FoundDatabaseGetObjectsForCollection::CTarselMessageFoundDatabaseGetObjectsForCollection(
    CTarselMessageFoundDatabaseGetObjectsForCollectionMessageType type, long CollectionId)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId)
{
}

// The vector comes by value and is moved in: a temporary costs no element copy, while a caller's
// named vector is copied and stays intact.
FoundDatabaseGetObjectsForCollection::CTarselMessageFoundDatabaseGetObjectsForCollection(
    CTarselMessageFoundDatabaseGetObjectsForCollectionMessageType type, std::vector<long> ObjectIds, long CollectionId)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIds(std::move(ObjectIds)), m_CollectionId(CollectionId)
{
}

// The plain accessors go with BagAnyType, where a field's presence does not depend on the type.
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseGetObjectsForCollection::GetObjectIds() const, ObjectIds)
TSL_PLAIN_PUSHER(void FoundDatabaseGetObjectsForCollection::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_PLAIN_GETTER(long FoundDatabaseGetObjectsForCollection::GetCollectionId() const, CollectionId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseGetObjectsForCollection, "{C00614E7-CAB5-4A4E-AFEF-55274C33304E}")

TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseGetObjectsForCollectionResult::GetObjectIds() const, ObjectIds)
TSL_PLAIN_SETTER(void FoundDatabaseGetObjectsForCollectionResult::SetObjectIds(const std::vector<long>& ObjectIds),
                 ObjectIds)
TSL_PLAIN_PUSHER(void FoundDatabaseGetObjectsForCollectionResult::PushObjectIds(const long& ObjectId), ObjectIds,
                 ObjectId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseGetObjectsForCollectionResult::GetCollectionIds() const,
                 CollectionIds)
TSL_PLAIN_SETTER(
    void FoundDatabaseGetObjectsForCollectionResult::SetCollectionIds(const std::vector<long>& CollectionIds),
    CollectionIds)
TSL_PLAIN_PUSHER(void FoundDatabaseGetObjectsForCollectionResult::PushCollectionIds(const long& CollectionId),
                 CollectionIds, CollectionId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseGetObjectsForCollectionResult, "{6CA4B380-B278-4E90-88DE-212B041DD34D}")
