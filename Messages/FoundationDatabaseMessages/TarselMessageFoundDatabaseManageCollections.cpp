/*
 * Defines the request that changes collections, and its result. The request's type selects one of
 * three shapes: a new identifier with size and ordering, objects for a position in a collection,
 * or a named group under a parent group. The result follows the same type numbers, with a
 * collection identifier for type 1, nothing for type 2 and a group identifier for type 3. Both
 * sides therefore have to agree on the type before a getter is called.
 */
#include "TarselMessageFoundDatabaseManageCollections.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseManageCollections = CTarselMessageFoundDatabaseManageCollections;
using FoundDatabaseManageCollectionsResult = CTarselMessageFoundDatabaseManageCollectionsResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseManageCollections)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Identifier, 10),
        TSL_FIELD(Size, 11),
        TSL_FIELD(Ordered, 12),
        TSL_FIELD(CollectionId, 13),
        TSL_FIELD(InsertPositionObjectId, 14),
        TSL_FIELD(ObjectIds, 15),
        TSL_FIELD(ParentGroupId, 16),
    };
    // Several fields serve two types: Identifier goes with types 1 and 3, CollectionId and
    // InsertPositionObjectId with types 2 and 3. The type 3 row follows the constructor's
    // parameter order, not the numeric ids, which run 13, 16, 10, 14.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Identifier, Size, Ordered),
        TSL_ROW((2), CollectionId, InsertPositionObjectId, ObjectIds),
        TSL_ROW((3), CollectionId, ParentGroupId, Identifier, InsertPositionObjectId),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseManageCollections", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseManageCollectionsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionId, 10),
        TSL_FIELD(GroupId, 11),
    };
    // Type 2 is listed without a field, so its answer has no identifier to read.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), CollectionId),
        TSL_ROW((2)),
        TSL_ROW((3), GroupId),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseManageCollectionsResultByType", fields, rows};
};

// Size and Ordered convert to each other implicitly, so a call with the two swapped still
// compiles.
FoundDatabaseManageCollections::CTarselMessageFoundDatabaseManageCollections(
    CTarselMessageFoundDatabaseManageCollectionsMessageType type, std::wstring Identifier, long Size, bool Ordered)
    : Tarsel::CTarselMessageTypes(type), m_Identifier(std::move(Identifier)), m_Size(Size), m_Ordered(Ordered)
{
}

// Leaves the object list empty; PushObjectIds adds the objects afterwards, in the order they are
// pushed.
FoundDatabaseManageCollections::CTarselMessageFoundDatabaseManageCollections(
    CTarselMessageFoundDatabaseManageCollectionsMisc1MessageType type, long CollectionId, long InsertPositionObjectId)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_InsertPositionObjectId(InsertPositionObjectId)
{
}

// Takes the object list ready-made and moves it in, which saves a copy when the caller passes a
// temporary or uses std::move.
FoundDatabaseManageCollections::CTarselMessageFoundDatabaseManageCollections(
    CTarselMessageFoundDatabaseManageCollectionsMisc1MessageType type, long CollectionId, long InsertPositionObjectId,
    std::vector<long> ObjectIds)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_InsertPositionObjectId(InsertPositionObjectId),
      m_ObjectIds(std::move(ObjectIds))
{
}

// Three of the parameters are long, and CollectionId and ParentGroupId stand side by side, so an
// exchange of the two goes unnoticed by the compiler. The initializers are written in another
// order than the parameters, but each pairs a member with the parameter of the same name.
FoundDatabaseManageCollections::CTarselMessageFoundDatabaseManageCollections(
    CTarselMessageFoundDatabaseManageCollectionsMisc2MessageType type, long CollectionId, long ParentGroupId,
    std::wstring Identifier, long InsertPositionObjectId)
    : Tarsel::CTarselMessageTypes(type), m_Identifier(std::move(Identifier)), m_CollectionId(CollectionId),
      m_InsertPositionObjectId(InsertPositionObjectId), m_ParentGroupId(ParentGroupId)
{
}

// No request field belongs to all three types, so the non-plain macros are used throughout, as
// they are for the result, whose two fields each belong to one type.
TSL_GETTER(const std::wstring& FoundDatabaseManageCollections::GetIdentifier() const, Identifier)
TSL_GETTER(long FoundDatabaseManageCollections::GetSize() const, Size)
TSL_GETTER(bool FoundDatabaseManageCollections::GetOrdered() const, Ordered)
TSL_GETTER(long FoundDatabaseManageCollections::GetCollectionId() const, CollectionId)
TSL_GETTER(long FoundDatabaseManageCollections::GetInsertPositionObjectId() const, InsertPositionObjectId)
TSL_GETTER(const std::vector<long>& FoundDatabaseManageCollections::GetObjectIds() const, ObjectIds)
TSL_PUSHER(void FoundDatabaseManageCollections::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_GETTER(long FoundDatabaseManageCollections::GetParentGroupId() const, ParentGroupId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseManageCollections, "{4549532C-398C-4F1A-BEB8-7818B0649301}")

TSL_GETTER(long FoundDatabaseManageCollectionsResult::GetCollectionId() const, CollectionId)
TSL_SETTER(void FoundDatabaseManageCollectionsResult::SetCollectionId(long CollectionId), CollectionId)
TSL_GETTER(long FoundDatabaseManageCollectionsResult::GetGroupId() const, GroupId)
TSL_SETTER(void FoundDatabaseManageCollectionsResult::SetGroupId(long GroupId), GroupId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseManageCollectionsResult, "{5FE9EFF4-627B-47CD-B3CC-464735A35438}")
