// Multi-level view metadata of a range of a node's entries: library objects
// (type 1) or child nodes (type 2); the result lists them and carries the values
// as texts and as numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request names the result as a template argument of its base, while
// the result names the request in TSL_RESULT.
class CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // These values are the type numbers used in the layout rows of the .cpp, so a new enumerator
    // needs a row there in both the request and the result.
    enum CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync)
    CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncMessageType type, long ViewID, long ParentNodeID,
        long StartIndex, long EndIndex);
    // Pass the property list with std::move when the caller no longer needs it.
    CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncMessageType type, long ViewID, long ParentNodeID,
        long StartIndex, long EndIndex, std::vector<long> PropertyIDs);

    // The request declares no setters for its four scalars; they are given at construction, and
    // only the property list has a method to extend it.
    long GetViewID() const;
    long GetParentNodeID() const;
    long GetStartIndex() const;
    long GetEndIndex() const;
    // Returns a reference, so it must not be used after the message is destroyed.
    const std::vector<long>& GetPropertyIDs() const;
    void PushPropertyIDs(const long& PropertyID);

private:
    // The zero defaults apply only where a constructor does not name the member; both constructors
    // above set all four scalars.
    long m_ViewID = 0;
    long m_ParentNodeID = 0;
    long m_StartIndex = 0;
    long m_EndIndex = 0;
    std::vector<long> m_PropertyIDs;
};

// Unlike the request, the result has a setter and a pusher for each list, so it can be filled step
// by step after it is created.
class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult,
               CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync)

    const std::vector<long>& GetObjectIDs() const;
    void SetObjectIDs(const std::vector<long>& ObjectIDs);
    void PushObjectIDs(const long& ObjectID);
    const std::vector<long>& GetNodeObjectIDs() const;
    void SetNodeObjectIDs(const std::vector<long>& NodeObjectIDs);
    void PushNodeObjectIDs(const long& NodeObjectID);
    const std::vector<long>& GetNodeIDs() const;
    // Neither result type lists this field in its row, so use SetNodeObjectIDs for node data that
    // belongs to a type 2 result.
    void SetNodeIDs(const std::vector<long>& NodeIDs);
    void PushNodeIDs(const long& NodeID);
    const std::vector<long>& GetNodeSizes() const;
    void SetNodeSizes(const std::vector<long>& NodeSizes);
    void PushNodeSizes(const long& NodeSize);
    const std::vector<std::wstring>& GetStrings() const;
    void SetStrings(const std::vector<std::wstring>& Strings);
    void PushStrings(const std::wstring& String);
    const std::vector<long>& GetNumbers() const;
    void SetNumbers(const std::vector<long>& Numbers);
    void PushNumbers(const long& Number);

private:
    // Listed for type 1 only.
    std::vector<long> m_ObjectIDs;
    // Listed for type 2 only, together with m_NodeSizes.
    std::vector<long> m_NodeObjectIDs;
    // Carried only by copies; its bag key stays reserved.
    std::vector<long> m_NodeIDs;
    std::vector<long> m_NodeSizes;
    // Listed for both types, as is m_Numbers.
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};
