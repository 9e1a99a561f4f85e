// Flat view metadata of a range of rows as XML: asks what the plain range read
// asks; the result carries the rows' identifiers and the values as XML texts.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// An incomplete type is enough here, because the request only passes it to its base template.
class CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Fixing the underlying type to long gives Type1 the size of a long. The type row in the
    // layout uses the same value, 1, so the two have to stay equal.
    enum CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync)
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncMessageType type, long ViewID, long StartIndex,
        long EndIndex);
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncMessageType type, long ViewID, long StartIndex,
        long EndIndex, std::vector<long> PropertyIDs);

    long GetViewID() const;
    long GetStartIndex() const;
    long GetEndIndex() const;
    // The reference is bound to this message; copy the vector if it is needed after the message is
    // gone.
    const std::vector<long>& GetPropertyIDs() const;
    // Complements the shorter constructor, which starts with no properties. After the longer
    // constructor, the list already holds what was passed in.
    void PushPropertyIDs(const long& PropertyID);

private:
    // Both constructors declared above overwrite these three zeros with their arguments, without
    // checking the order of the indexes.
    long m_ViewID = 0;
    long m_StartIndex = 0;
    long m_EndIndex = 0;
    std::vector<long> m_PropertyIDs;
};

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    // The result comes first and its request second; swapping them would name the wrong class as
    // the result.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult,
               CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync)

    const std::vector<long>& GetObjectIDs() const;
    void SetObjectIDs(const std::vector<long>& ObjectIDs);
    void PushObjectIDs(const long& ObjectID);
    const std::vector<long>& GetCollectionIDs() const;
    void SetCollectionIDs(const std::vector<long>& CollectionIDs);
    void PushCollectionIDs(const long& CollectionID);
    const std::vector<long>& GetEntryIDs() const;
    void SetEntryIDs(const std::vector<long>& EntryIDs);
    void PushEntryIDs(const long& EntryID);
    const std::vector<std::wstring>& GetXMLStrings() const;
    // Takes a const reference, so the caller's vector stays unchanged and usable after the call.
    void SetXMLStrings(const std::vector<std::wstring>& XMLStrings);
    void PushXMLStrings(const std::wstring& XMLString);

private:
    std::vector<long> m_ObjectIDs;
    std::vector<long> m_CollectionIDs;
    std::vector<long> m_EntryIDs;
    // The only value list of this result: numeric properties have no vector of their own, unlike
    // in the plain range result.
    std::vector<std::wstring> m_XMLStrings;
};
