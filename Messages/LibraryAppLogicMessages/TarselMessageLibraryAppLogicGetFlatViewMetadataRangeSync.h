// Flat view metadata of a range of rows: names a view, the first and last row and
// the properties wanted; the result carries the rows' identifiers and the property
// values as texts and as numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request below needs only the name of this type, as a template argument of its base; the full
// definition follows later.
class CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync)
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncMessageType type, long ViewID, long StartIndex,
        long EndIndex);
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncMessageType type, long ViewID, long StartIndex,
        long EndIndex, std::vector<long> PropertyIDs);

    long GetViewID() const;
    long GetStartIndex() const;
    long GetEndIndex() const;
    // Returns a reference, which saves copying the list. The reference must not outlive the
    // message, and a later push can invalidate iterators taken from it.
    const std::vector<long>& GetPropertyIDs() const;
    // The list has no setter: it is filled by the longer constructor, or one identifier at a time
    // through this call.
    void PushPropertyIDs(const long& PropertyID);

private:
    // The zeros apply only where a constructor leaves the fields alone; the two declared above set
    // all three numbers.
    long m_ViewID = 0;
    long m_StartIndex = 0;
    long m_EndIndex = 0;
    std::vector<long> m_PropertyIDs;
};

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    // Pairs the result with its request. The request's base names the same pair from the other
    // side, so both places change together.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult,
               CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync)

    const std::vector<long>& GetObjectIDs() const;
    void SetObjectIDs(const std::vector<long>& ObjectIDs);
    // Concerns the object list alone. Collection and entry identifiers have their own pushers, so
    // recording all three for one row takes three calls.
    void PushObjectIDs(const long& ObjectID);
    const std::vector<long>& GetCollectionIDs() const;
    void SetCollectionIDs(const std::vector<long>& CollectionIDs);
    void PushCollectionIDs(const long& CollectionID);
    const std::vector<long>& GetEntryIDs() const;
    void SetEntryIDs(const std::vector<long>& EntryIDs);
    void PushEntryIDs(const long& EntryID);
    const std::vector<std::wstring>& GetStrings() const;
    void SetStrings(const std::vector<std::wstring>& Strings);
    void PushStrings(const std::wstring& String);
    const std::vector<long>& GetNumbers() const;
    void SetNumbers(const std::vector<long>& Numbers);
    void PushNumbers(const long& Number);

private:
    std::vector<long> m_ObjectIDs;
    std::vector<long> m_CollectionIDs;
    std::vector<long> m_EntryIDs;
    // Wide texts sit apart from the longs in m_Numbers. The result has no field for property
    // identifiers; those are held by the request.
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};
