// Collection management: a device's collection (with its size), a collection, or
// objects added to a collection under a tag. The result answers with the
// collection, or with the number of objects inserted and the tag.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request names this class as a template argument of its base, so the name has to exist first.
class CTarselMessageLibraryAppLogicManageCollectionsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicManageCollectionsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicManageCollectionsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Four one-value enums instead of a single one let the type argument choose the constructor,
    // so a type is accepted only together with the arguments its form takes.
    enum CTarselMessageLibraryAppLogicManageCollectionsSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicManageCollectionsSyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageLibraryAppLogicManageCollectionsSyncMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageLibraryAppLogicManageCollectionsSyncMisc3MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicManageCollectionsSync)
    CTarselMessageLibraryAppLogicManageCollectionsSync(
        CTarselMessageLibraryAppLogicManageCollectionsSyncMessageType type, std::wstring DeviceID, long Size);
    CTarselMessageLibraryAppLogicManageCollectionsSync(
        CTarselMessageLibraryAppLogicManageCollectionsSyncMisc1MessageType type, std::wstring DeviceID);
    CTarselMessageLibraryAppLogicManageCollectionsSync(
        CTarselMessageLibraryAppLogicManageCollectionsSyncMisc2MessageType type, long CollectionID);
    // CollectionID and Tag are both long, so a call with the two swapped still compiles; the
    // collection comes first.
    CTarselMessageLibraryAppLogicManageCollectionsSync(
        CTarselMessageLibraryAppLogicManageCollectionsSyncMisc3MessageType type, long CollectionID, long Tag);
    CTarselMessageLibraryAppLogicManageCollectionsSync(
        CTarselMessageLibraryAppLogicManageCollectionsSyncMisc3MessageType type, long CollectionID,
        std::vector<long> ObjectIDs, long Tag);

    const std::wstring& GetDeviceID() const;
    long GetSize() const;
    long GetCollectionID() const;
    long GetTag() const;
    // Hands out a reference rather than a copy, so iterators and element references taken from the
    // list may stop being valid once PushObjectIDs makes it grow.
    const std::vector<long>& GetObjectIDs() const;
    void PushObjectIDs(const long& ObjectID);

private:
    std::wstring m_DeviceID;
    // The zero defaults matter because a constructor sets only its own form's members: a type 2
    // request sets DeviceID and leaves the numbers at 0.
    long m_Size = 0;
    long m_CollectionID = 0;
    long m_Tag = 0;
    std::vector<long> m_ObjectIDs;
};

class TSL_API CTarselMessageLibraryAppLogicManageCollectionsSyncResult : public Tarsel::CTarselMessageResult,
                                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicManageCollectionsSyncResult,
               CTarselMessageLibraryAppLogicManageCollectionsSync)

    long GetCollectionID() const;
    void SetCollectionID(long CollectionID);
    // The size travels only with copies: no bag or script object carries it.
    long GetSize() const;
    void SetSize(long Size);
    long GetNumberInserted() const;
    void SetNumberInserted(long NumberInserted);
    // Belongs to type 4, the same type that sends a tag in the request.
    long GetTag() const;
    void SetTag(long Tag);

private:
    long m_CollectionID = 0;
    long m_Size = 0;
    // Holds 0 by default, the same value as in a reply that reports no inserts.
    long m_NumberInserted = 0;
    long m_Tag = 0;
};
