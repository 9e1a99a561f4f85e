// Objects of a collection: the result answers with object and collection
// identifiers. Both bags carry their fields whatever the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Declared ahead because the request names the result as its template argument before that class
// is defined; the result in turn names the request in TSL_RESULT.
class CTarselMessageFoundDatabaseGetObjectsForCollectionResult;

class TSL_API CTarselMessageFoundDatabaseGetObjectsForCollection
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseGetObjectsForCollectionResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // An enum rather than a long, so a bare 1 does not compile as the type and callers have to
    // name Type1.
    enum CTarselMessageFoundDatabaseGetObjectsForCollectionMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseGetObjectsForCollection)
    CTarselMessageFoundDatabaseGetObjectsForCollection(
        CTarselMessageFoundDatabaseGetObjectsForCollectionMessageType type, long CollectionId);
    CTarselMessageFoundDatabaseGetObjectsForCollection(
        CTarselMessageFoundDatabaseGetObjectsForCollectionMessageType type, std::vector<long> ObjectIds,
        long CollectionId);

    // The reference points into the message, so copy the list if it must outlive the message.
    const std::vector<long>& GetObjectIds() const;
    void PushObjectIds(const long& ObjectId);
    // No setter matches this getter; the value comes in through the constructors.
    long GetCollectionId() const;

private:
    std::vector<long> m_ObjectIds;
    // Stays 0 unless a constructor supplies a value.
    long m_CollectionId = 0;
};

class TSL_API CTarselMessageFoundDatabaseGetObjectsForCollectionResult : public Tarsel::CTarselMessageResult,
                                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseGetObjectsForCollectionResult,
               CTarselMessageFoundDatabaseGetObjectsForCollection)

    const std::vector<long>& GetObjectIds() const;
    void SetObjectIds(const std::vector<long>& ObjectIds);
    void PushObjectIds(const long& ObjectId);
    const std::vector<long>& GetCollectionIds() const;
    void SetCollectionIds(const std::vector<long>& CollectionIds);
    void PushCollectionIds(const long& CollectionId);

private:
    // The two lists are filled by separate calls, and no method here adds to both at once.
    std::vector<long> m_ObjectIds;
    std::vector<long> m_CollectionIds;
};
