// Metadata of a range of play-queue entries: the request names the range and the
// properties wanted; the result answers with the entries, their objects and the
// values as texts and numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the two classes name each other: the request's base takes the result as a
// template argument, and TSL_RESULT in the result names the request.
class CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult;

class TSL_API CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // An enum instead of a bare long, so a plain integer does not convert to it and cannot slip in
    // as the type.
    enum CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync)
    CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync(
        CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncMessageType type, long StartIndex, long EndIndex);
    // With four arguments the property list comes last, after both bounds; leaving it out selects
    // the overload above.
    CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync(
        CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncMessageType type, long StartIndex, long EndIndex,
        std::vector<long> PropertyIDs);

    long GetStartIndex() const;
    long GetEndIndex() const;
    // Returns a reference, so copy the list if it has to outlive the message.
    const std::vector<long>& GetPropertyIDs() const;
    // Complements the shorter constructor, but also works on a list that was passed in at
    // construction.
    void PushPropertyIDs(const long& PropertyID);

private:
    // Both constructors declared here overwrite these zeros; they count when an object is made
    // without naming a range.
    long m_StartIndex = 0;
    long m_EndIndex = 0;
    std::vector<long> m_PropertyIDs;
};

class TSL_API CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    // Names this class first and its request second; the order matches the pairing made by the
    // request's base class.
    TSL_RESULT(CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult,
               CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync)

    const std::vector<long>& GetEntryIDs() const;
    // Takes a const reference, so the caller keeps its own list.
    void SetEntryIDs(const std::vector<long>& EntryIDs);
    void PushEntryIDs(const long& EntryID);
    const std::vector<long>& GetObjectIDs() const;
    void SetObjectIDs(const std::vector<long>& ObjectIDs);
    void PushObjectIDs(const long& ObjectID);
    const std::vector<std::wstring>& GetStrings() const;
    void SetStrings(const std::vector<std::wstring>& Strings);
    void PushStrings(const std::wstring& String);
    const std::vector<long>& GetNumbers() const;
    void SetNumbers(const std::vector<long>& Numbers);
    void PushNumbers(const long& Number);

private:
    // The lists are independent members: pushing an entry ID adds nothing to the other three, so
    // whoever fills the result has to keep them consistent.
    std::vector<long> m_EntryIDs;
    std::vector<long> m_ObjectIDs;
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};
