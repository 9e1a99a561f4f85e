// Content item: names an object, the properties wanted and a collection; the
// result carries the content item as one text.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

class CTarselMessageLibraryAppLogicGetContentItemSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetContentItemSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetContentItemSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // One type covers both constructors, so here the argument count, not the enum, picks the
    // overload.
    enum CTarselMessageLibraryAppLogicGetContentItemSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetContentItemSync)
    CTarselMessageLibraryAppLogicGetContentItemSync(CTarselMessageLibraryAppLogicGetContentItemSyncMessageType type,
                                                    long ObjectID, long CollectionID);
    CTarselMessageLibraryAppLogicGetContentItemSync(CTarselMessageLibraryAppLogicGetContentItemSyncMessageType type,
                                                    long ObjectID, std::vector<long> PropertyIDs, long CollectionID);

    long GetObjectID() const;
    // Returned by reference, so take a copy if the list must outlive the message.
    const std::vector<long>& GetPropertyIDs() const;
    // Takes one id per call; after the constructor without a list, this is how the list gets its
    // entries.
    void PushPropertyIDs(const long& PropertyID);
    long GetCollectionID() const;

private:
    long m_ObjectID = 0;
    // Needs no initialiser because a vector starts empty, while the two long members would be
    // indeterminate without their = 0.
    std::vector<long> m_PropertyIDs;
    long m_CollectionID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetContentItemSyncResult : public Tarsel::CTarselMessageResult,
                                                                      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicGetContentItemSyncResult, CTarselMessageLibraryAppLogicGetContentItemSync)

    const std::wstring& GetContentItem() const;
    // Takes a const reference, so the string of the caller is left unchanged.
    void SetContentItem(const std::wstring& ContentItem);

private:
    std::wstring m_ContentItem;
};
