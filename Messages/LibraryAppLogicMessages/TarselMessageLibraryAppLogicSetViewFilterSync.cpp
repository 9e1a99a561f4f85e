/*
 * Describes a request that sets a view's filter, together with its field-less result, and defines
 * the request's constructors and accessors. The filter is spread over four parallel lists, so one
 * condition is read across them at the same index. The lists can be handed over whole in the
 * constructor or built up by pushes, and both ways fill the same members. Since the lists travel
 * separately, their order has to be kept from the caller through to the receiver.
 */
#include "TarselMessageLibraryAppLogicSetViewFilterSync.h"

#include "Messages/framework/MessageDefinition.h"

// The view and its filter lists travel in every bag, and to the script side for
// type 1 only.
TSL_LAYOUT(CTarselMessageLibraryAppLogicSetViewFilterSync)
{
    // PropertyValueList holds strings, while the other three lists hold long values, so a value
    // for a numeric property has to be given as text.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(LogicalOperatorList, 11),
        TSL_FIELD(PropertyIDList, 12),
        TSL_FIELD(OperatorList, 13),
        TSL_FIELD(PropertyValueList, 14),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, LogicalOperatorList, PropertyIDList, OperatorList, PropertyValueList),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicSetViewFilterSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicSetViewFilterSyncResult)
{
    // The result has a type but no fields of its own. There is no fields array, because C++ does
    // not allow an array of length zero, and the descriptor is built from a name and rows alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicSetViewFilterSyncResultByType", rows};
};

using LibraryAppLogicSetViewFilterSync = CTarselMessageLibraryAppLogicSetViewFilterSync;

// Starts with all four lists empty, ready for the Push methods.
LibraryAppLogicSetViewFilterSync::CTarselMessageLibraryAppLogicSetViewFilterSync(
    CTarselMessageLibraryAppLogicSetViewFilterSyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

// Three of the list parameters have the same type, so the compiler cannot catch a mix-up between
// them: the order is logical operators, properties, operators. Each list is moved into its member,
// which spares a copy when the caller passes temporaries.
LibraryAppLogicSetViewFilterSync::CTarselMessageLibraryAppLogicSetViewFilterSync(
    CTarselMessageLibraryAppLogicSetViewFilterSyncMessageType type, long ViewID, std::vector<long> LogicalOperatorList,
    std::vector<long> PropertyIDList, std::vector<long> OperatorList, std::vector<std::wstring> PropertyValueList)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_LogicalOperatorList(std::move(LogicalOperatorList)),
      m_PropertyIDList(std::move(PropertyIDList)), m_OperatorList(std::move(OperatorList)),
      m_PropertyValueList(std::move(PropertyValueList))
{
}

// All five fields stand in the single row and travel under BagAnyType, so getters and pushers
// alike use the plain form.
TSL_PLAIN_GETTER(long LibraryAppLogicSetViewFilterSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicSetViewFilterSync::GetLogicalOperatorList() const,
                 LogicalOperatorList)
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicSetViewFilterSync::GetPropertyIDList() const, PropertyIDList)
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicSetViewFilterSync::GetOperatorList() const, OperatorList)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& LibraryAppLogicSetViewFilterSync::GetPropertyValueList() const,
                 PropertyValueList)
TSL_PLAIN_PUSHER(void LibraryAppLogicSetViewFilterSync::PushLogicalOperatorList(const long& LogicalOperator),
                 LogicalOperatorList, LogicalOperator)
TSL_PLAIN_PUSHER(void LibraryAppLogicSetViewFilterSync::PushPropertyIDList(const long& PropertyID), PropertyIDList,
                 PropertyID)
TSL_PLAIN_PUSHER(void LibraryAppLogicSetViewFilterSync::PushOperatorList(const long& Operator), OperatorList, Operator)
TSL_PLAIN_PUSHER(void LibraryAppLogicSetViewFilterSync::PushPropertyValueList(const std::wstring& PropertyValue),
                 PropertyValueList, PropertyValue)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicSetViewFilterSync, "{5BA91C2E-2C05-4E46-A524-F1D976923C07}")
TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicSetViewFilterSyncResult, "{0E91E56C-F9C4-46BC-B262-2C1A1E011D9B}")
