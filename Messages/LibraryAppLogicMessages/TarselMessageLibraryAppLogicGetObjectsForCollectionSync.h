// Objects of a collection: names a collection and, when built with them, a list of
// objects; the result lists objects and collections.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// The request's base class needs this name as a template argument before the result is defined
// further down.
class CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetObjectsForCollectionSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetObjectsForCollectionSync)
    CTarselMessageLibraryAppLogicGetObjectsForCollectionSync(
        CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncMessageType type, long CollectionID);
    // The list comes before the collection here, while the shorter constructor takes the
    // collection straight after the type.
    CTarselMessageLibraryAppLogicGetObjectsForCollectionSync(
        CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncMessageType type, std::vector<long> ObjectIDs,
        long CollectionID);

    const std::vector<long>& GetObjectIDs() const;
    // Adds to the request after construction, which is how objects get into one built from a
    // collection alone.
    void PushObjectIDs(const long& ObjectID);
    long GetCollectionID() const;

private:
    std::vector<long> m_ObjectIDs;
    // The initializer keeps the value defined in any constructor that does not set it.
    long m_CollectionID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult,
               CTarselMessageLibraryAppLogicGetObjectsForCollectionSync)

    const std::vector<long>& GetObjectIDs() const;
    // Takes a whole list at once, where the pusher below takes one entry.
    void SetObjectIDs(const std::vector<long>& ObjectIDs);
    void PushObjectIDs(const long& ObjectID);
    const std::vector<long>& GetCollectionIDs() const;
    void SetCollectionIDs(const std::vector<long>& CollectionIDs);
    void PushCollectionIDs(const long& CollectionID);

private:
    // Two lists with setters and pushers of their own; filling one leaves the other as it was, so
    // their lengths may differ.
    std::vector<long> m_ObjectIDs;
    std::vector<long> m_CollectionIDs;
};
