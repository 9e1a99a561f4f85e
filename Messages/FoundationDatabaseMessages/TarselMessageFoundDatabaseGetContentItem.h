// Content-item look-up: the properties wanted of a list of objects (type 1) or
// of one object (type 2) in a collection. The result carries the outcome only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

class CTarselMessageFoundDatabaseGetContentItemResult;

class TSL_API CTarselMessageFoundDatabaseGetContentItem
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseGetContentItemResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each form has an enum of its own, so the type argument picks the constructor: Type1 cannot
    // be combined with a single object, nor Type2 with a list of objects.
    enum CTarselMessageFoundDatabaseGetContentItemMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseGetContentItemMisc1MessageType : long { Type2 = 2 };

    // Every constructor written out below asks for the collection, since both types carry it.
    TSL_MESSAGE(CTarselMessageFoundDatabaseGetContentItem)
    CTarselMessageFoundDatabaseGetContentItem(CTarselMessageFoundDatabaseGetContentItemMessageType type,
                                              long CollectionId);
    CTarselMessageFoundDatabaseGetContentItem(CTarselMessageFoundDatabaseGetContentItemMessageType type,
                                              std::vector<long> ObjectIds, std::vector<long> PropertyList,
                                              long CollectionId);
    // Both identifiers are plain longs, so swapped arguments would compile unnoticed: the object
    // comes first, the collection last. The property list starts empty and can be filled with
    // PushPropertyList.
    CTarselMessageFoundDatabaseGetContentItem(CTarselMessageFoundDatabaseGetContentItemMisc1MessageType type,
                                              long ObjectId, long CollectionId);
    CTarselMessageFoundDatabaseGetContentItem(CTarselMessageFoundDatabaseGetContentItemMisc1MessageType type,
                                              long ObjectId, std::vector<long> PropertyList, long CollectionId);

    const std::vector<long>& GetObjectIds() const;
    void PushObjectIds(const long& ObjectId);
    const std::vector<long>& GetPropertyList() const;
    void PushPropertyList(const long& PropertyId);
    long GetCollectionId() const;
    // Like the collection, the single object has no setter or pusher here; a caller gives it to
    // the constructor.
    long GetObjectId() const;

private:
    std::vector<long> m_ObjectIds;
    std::vector<long> m_PropertyList;
    long m_CollectionId = 0;
    // The constructors of type 1 do not set this member, so it keeps 0 there. A 0 alone does not
    // tell an unset object from one given as 0; the type does.
    long m_ObjectId = 0;
};

class TSL_API CTarselMessageFoundDatabaseGetContentItemResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseGetContentItemResult, CTarselMessageFoundDatabaseGetContentItem)
};
