// Sets a view's filter: parallel lists of logical operators, properties, operators
// and property values. The result carries its code and string only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Lets the request name its result type before that class is defined below.
class CTarselMessageLibraryAppLogicSetViewFilterSyncResult;

class TSL_API CTarselMessageLibraryAppLogicSetViewFilterSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicSetViewFilterSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Both constructors take Type1, so the arguments that follow it choose between an empty filter
    // and a full one.
    enum CTarselMessageLibraryAppLogicSetViewFilterSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicSetViewFilterSync)
    CTarselMessageLibraryAppLogicSetViewFilterSync(CTarselMessageLibraryAppLogicSetViewFilterSyncMessageType type,
                                                   long ViewID);
    CTarselMessageLibraryAppLogicSetViewFilterSync(CTarselMessageLibraryAppLogicSetViewFilterSyncMessageType type,
                                                   long ViewID, std::vector<long> LogicalOperatorList,
                                                   std::vector<long> PropertyIDList, std::vector<long> OperatorList,
                                                   std::vector<std::wstring> PropertyValueList);

    long GetViewID() const;
    // The four list getters return references into the message. They last no longer than the
    // message does, and a push to the same list may invalidate iterators taken from it.
    const std::vector<long>& GetLogicalOperatorList() const;
    const std::vector<long>& GetPropertyIDList() const;
    const std::vector<long>& GetOperatorList() const;
    const std::vector<std::wstring>& GetPropertyValueList() const;
    // Each Push method extends one list alone. To add a condition, push its parts to the lists in
    // the same step, so that, for example, index 1 means the second condition throughout.
    void PushLogicalOperatorList(const long& LogicalOperator);
    void PushPropertyIDList(const long& PropertyID);
    void PushOperatorList(const long& Operator);
    void PushPropertyValueList(const std::wstring& PropertyValue);

private:
    long m_ViewID = 0;
    // LogicalOperatorList and OperatorList are different things despite their like names and
    // types; they have separate field numbers, 11 and 13.
    std::vector<long> m_LogicalOperatorList;
    std::vector<long> m_PropertyIDList;
    std::vector<long> m_OperatorList;
    std::vector<std::wstring> m_PropertyValueList;
};

// Adds no fields to its base classes, so there is nothing to read here beyond what a result has in
// common with others.
class TSL_API CTarselMessageLibraryAppLogicSetViewFilterSyncResult : public Tarsel::CTarselMessageResult,
                                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicSetViewFilterSyncResult, CTarselMessageLibraryAppLogicSetViewFilterSync)
};
