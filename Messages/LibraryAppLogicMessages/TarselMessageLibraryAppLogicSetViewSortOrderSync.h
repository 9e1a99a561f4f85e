// Sets a view's sort order: parallel lists of properties and order types. The
// result carries its code and string only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// The request below uses this name as a template argument, so it has to be declared first.
class CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult;

class TSL_API CTarselMessageLibraryAppLogicSetViewSortOrderSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicSetViewSortOrderSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicSetViewSortOrderSync)
    CTarselMessageLibraryAppLogicSetViewSortOrderSync(CTarselMessageLibraryAppLogicSetViewSortOrderSyncMessageType type,
                                                      long ViewID);
    // Takes the lists by value, so a caller can move them in or pass copies and keep its own.
    CTarselMessageLibraryAppLogicSetViewSortOrderSync(CTarselMessageLibraryAppLogicSetViewSortOrderSyncMessageType type,
                                                      long ViewID, std::vector<long> PropertyIDList,
                                                      std::vector<long> OrderTypeList);

    long GetViewID() const;
    // Refers to the message's own list; copy it if it is needed after the message is gone.
    const std::vector<long>& GetPropertyIDList() const;
    const std::vector<long>& GetOrderTypeList() const;
    // Pair each call with one to PushOrderTypeList. After two pushes on each list, index 1 holds
    // the second property and its order type; a push left out would shift the later pairs.
    void PushPropertyIDList(const long& PropertyID);
    void PushOrderTypeList(const long& OrderType);

private:
    long m_ViewID = 0;
    std::vector<long> m_PropertyIDList;
    std::vector<long> m_OrderTypeList;
};

// Answers the request without fields of its own, so no getters or setters are declared.
class TSL_API CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult : public Tarsel::CTarselMessageResult,
                                                                        public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult,
               CTarselMessageLibraryAppLogicSetViewSortOrderSync)
};
