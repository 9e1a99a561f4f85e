// Collection management: creates a collection (type 1), places objects in a
// collection (type 2), or creates a group within one (type 3). The result answers
// with the new collection or group.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request's base class takes the result type as a template argument, while the result's
// TSL_RESULT line names the request, so one of the two has to be declared ahead of its definition.
class CTarselMessageFoundDatabaseManageCollectionsResult;

class TSL_API CTarselMessageFoundDatabaseManageCollections
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseManageCollectionsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each message type has its own enum, so the type argument helps pick the constructor at
    // compile time. The enumerators are unscoped and land in the class scope, so their names must
    // differ across the three enums.
    enum CTarselMessageFoundDatabaseManageCollectionsMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseManageCollectionsMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundDatabaseManageCollectionsMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseManageCollections)
    CTarselMessageFoundDatabaseManageCollections(CTarselMessageFoundDatabaseManageCollectionsMessageType type,
                                                 std::wstring Identifier, long Size, bool Ordered);
    // Takes no object list; this form goes with PushObjectIds, called once for each object to
    // place.
    CTarselMessageFoundDatabaseManageCollections(CTarselMessageFoundDatabaseManageCollectionsMisc1MessageType type,
                                                 long CollectionId, long InsertPositionObjectId);
    CTarselMessageFoundDatabaseManageCollections(CTarselMessageFoundDatabaseManageCollectionsMisc1MessageType type,
                                                 long CollectionId, long InsertPositionObjectId,
                                                 std::vector<long> ObjectIds);
    // CollectionId and ParentGroupId are neighbouring longs, so swapping them still compiles.
    CTarselMessageFoundDatabaseManageCollections(CTarselMessageFoundDatabaseManageCollectionsMisc2MessageType type,
                                                 long CollectionId, long ParentGroupId, std::wstring Identifier,
                                                 long InsertPositionObjectId);

    const std::wstring& GetIdentifier() const;
    long GetSize() const;
    bool GetOrdered() const;
    long GetCollectionId() const;
    long GetInsertPositionObjectId() const;
    const std::vector<long>& GetObjectIds() const;
    void PushObjectIds(const long& ObjectId);
    long GetParentGroupId() const;

private:
    // The members serve all three types together. A type 1 request has no CollectionId argument,
    // for example, and the zero initialisers keep such a field defined.
    std::wstring m_Identifier;
    long m_Size = 0;
    bool m_Ordered = false;
    long m_CollectionId = 0;
    long m_InsertPositionObjectId = 0;
    std::vector<long> m_ObjectIds;
    long m_ParentGroupId = 0;
};

class TSL_API CTarselMessageFoundDatabaseManageCollectionsResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseManageCollectionsResult, CTarselMessageFoundDatabaseManageCollections)

    long GetCollectionId() const;
    void SetCollectionId(long CollectionId);
    long GetGroupId() const;
    void SetGroupId(long GroupId);

private:
    // Both ids start at 0, so a result where just one was set still reads back defined values.
    long m_CollectionId = 0;
    long m_GroupId = 0;
};
