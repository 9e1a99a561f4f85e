/*
 * Describes a request that sets a view's sort order, with a field-less result, and defines the
 * request's constructors and accessors. The order is held in two parallel lists, so a property and
 * its order type are found at the same index. Lists arrive whole through the constructor or entry
 * by entry through pushes, and end up in the same members either way.
 */
#include "TarselMessageLibraryAppLogicSetViewSortOrderSync.h"

#include "Messages/framework/MessageDefinition.h"

// The view and its sort lists travel in every bag, and to the script side for
// type 1 only.
TSL_LAYOUT(CTarselMessageLibraryAppLogicSetViewSortOrderSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(PropertyIDList, 11),
        TSL_FIELD(OrderTypeList, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, PropertyIDList, OrderTypeList),
    };
    // The descriptor comes last because its initialiser uses both arrays, which must already be
    // declared.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicSetViewSortOrderSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult)
{
    // A row without fields keeps type 1 known to the layout though the result has no data of its
    // own.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicSetViewSortOrderSyncResultByType", rows};
};

using LibraryAppLogicSetViewSortOrderSync = CTarselMessageLibraryAppLogicSetViewSortOrderSync;

// Leaves both lists empty; the sort keys are then added in pairs with the Push methods.
LibraryAppLogicSetViewSortOrderSync::CTarselMessageLibraryAppLogicSetViewSortOrderSync(
    CTarselMessageLibraryAppLogicSetViewSortOrderSyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

// Both lists have the same type, so swapping them would compile: properties come first, order
// types second.
LibraryAppLogicSetViewSortOrderSync::CTarselMessageLibraryAppLogicSetViewSortOrderSync(
    CTarselMessageLibraryAppLogicSetViewSortOrderSyncMessageType type, long ViewID, std::vector<long> PropertyIDList,
    std::vector<long> OrderTypeList)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_PropertyIDList(std::move(PropertyIDList)),
      m_OrderTypeList(std::move(OrderTypeList))
{
}

// The fields share one row and travel whatever the type, hence the plain accessor forms
// throughout.
TSL_PLAIN_GETTER(long LibraryAppLogicSetViewSortOrderSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicSetViewSortOrderSync::GetPropertyIDList() const,
                 PropertyIDList)
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicSetViewSortOrderSync::GetOrderTypeList() const, OrderTypeList)
TSL_PLAIN_PUSHER(void LibraryAppLogicSetViewSortOrderSync::PushPropertyIDList(const long& PropertyID), PropertyIDList,
                 PropertyID)
TSL_PLAIN_PUSHER(void LibraryAppLogicSetViewSortOrderSync::PushOrderTypeList(const long& OrderType), OrderTypeList,
                 OrderType)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicSetViewSortOrderSync, "{0641D535-9372-432B-8708-8E0AFE6255A7}")
TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult, "{C47CE17D-A735-44B0-9D0E-9A593B327189}")
