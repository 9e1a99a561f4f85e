/*
 * Defines a request for properties of objects in a collection and a result without fields of its
 * own. The request has two forms, told apart by the type: one names its objects by a list, the
 * other names a single object. The property list and the collection are common to both, so the
 * code for them does not depend on the type. The constructors follow the same split and fill just
 * the object member that their type uses.
 */
#include "TarselMessageFoundDatabaseGetContentItem.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseGetContentItem = CTarselMessageFoundDatabaseGetContentItem;

TSL_LAYOUT(CTarselMessageFoundDatabaseGetContentItem)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIds, 10),
        TSL_FIELD(PropertyList, 11),
        TSL_FIELD(CollectionId, 12),
        TSL_FIELD(ObjectId, 13),
    };
    // The rows differ in their first field alone: type 1 has the list ObjectIds, type 2 the single
    // ObjectId.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIds, PropertyList, CollectionId),
        TSL_ROW((2), ObjectId, PropertyList, CollectionId),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseGetContentItem", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseGetContentItemResult)
{
    // With no fields to describe there is no field table, as C++ does not allow an array without
    // elements; the descriptor is built from the rows alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseGetContentItemResultByType", rows};
};

FoundDatabaseGetContentItem::CTarselMessageFoundDatabaseGetContentItem(
    CTarselMessageFoundDatabaseGetContentItemMessageType type, long CollectionId)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId)
{
}

FoundDatabaseGetContentItem::CTarselMessageFoundDatabaseGetContentItem(
    CTarselMessageFoundDatabaseGetContentItemMessageType type, std::vector<long> ObjectIds,
    std::vector<long> PropertyList, long CollectionId)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIds(std::move(ObjectIds)), m_PropertyList(std::move(PropertyList)),
      m_CollectionId(CollectionId)
{
}

// Members are initialized in the order of their declaration, whatever the order written here, and
// m_CollectionId is declared before m_ObjectId. Keeping both orders alike avoids a compiler
// warning.
FoundDatabaseGetContentItem::CTarselMessageFoundDatabaseGetContentItem(
    CTarselMessageFoundDatabaseGetContentItemMisc1MessageType type, long ObjectId, long CollectionId)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_ObjectId(ObjectId)
{
}

FoundDatabaseGetContentItem::CTarselMessageFoundDatabaseGetContentItem(
    CTarselMessageFoundDatabaseGetContentItemMisc1MessageType type, long ObjectId, std::vector<long> PropertyList,
    long CollectionId)
    : Tarsel::CTarselMessageTypes(type), m_PropertyList(std::move(PropertyList)), m_CollectionId(CollectionId),
      m_ObjectId(ObjectId)
{
}

// ObjectIds and ObjectId each belong to one type and use TSL_GETTER, while the fields of both
// types use the plain forms.
TSL_GETTER(const std::vector<long>& FoundDatabaseGetContentItem::GetObjectIds() const, ObjectIds)
TSL_PUSHER(void FoundDatabaseGetContentItem::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseGetContentItem::GetPropertyList() const, PropertyList)
TSL_PLAIN_PUSHER(void FoundDatabaseGetContentItem::PushPropertyList(const long& PropertyId), PropertyList, PropertyId)
TSL_PLAIN_GETTER(long FoundDatabaseGetContentItem::GetCollectionId() const, CollectionId)
TSL_GETTER(long FoundDatabaseGetContentItem::GetObjectId() const, ObjectId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseGetContentItem, "{633840F0-7A40-4826-AF53-E63F6FB996AF}")
TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseGetContentItemResult, "{016F30E5-F74E-47A5-B9EF-2E23A64B9AF0}")
