/*
 * Describes an asynchronous notice as static tables and builds it. The layout gives each field a
 * key and lists the fields each type carries; the constructors fill the same fields that the row
 * of their type names. A new field therefore has to be added to the table, the row and the
 * constructor together.
 */
#include "TarselMessageEmdGlobalDeliveryStatusNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdGlobalDeliveryStatusNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Result, 10),
        TSL_FIELD(ResultString, 11),
        TSL_FIELD(ResultInfo, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3)),
        TSL_ROW((2, 4), Result, ResultString, ResultInfo),
    };
    static constexpr MessageDescriptor descriptor{"EmdGlobalDeliveryStatusNotification", fields, rows};
};

CTarselMessageEmdGlobalDeliveryStatusNotification::CTarselMessageEmdGlobalDeliveryStatusNotification(
    CTarselMessageEmdGlobalDeliveryStatusNotificationMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Its enum holds just types 2 and 4, the types whose row lists all three fields. The strings are
// taken by value and moved in, so a caller's temporary is not copied.
CTarselMessageEmdGlobalDeliveryStatusNotification::CTarselMessageEmdGlobalDeliveryStatusNotification(
    CTarselMessageEmdGlobalDeliveryStatusNotificationMisc1MessageType type, long Result, std::wstring ResultString,
    std::wstring ResultInfo)
    : Tarsel::CTarselMessageTypes(type), m_Result(Result), m_ResultString(std::move(ResultString)),
      m_ResultInfo(std::move(ResultInfo))
{
}

TSL_GETTER(long CTarselMessageEmdGlobalDeliveryStatusNotification::GetResult() const, Result)
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryStatusNotification::GetResultString() const, ResultString)
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryStatusNotification::GetResultInfo() const, ResultInfo)

TSL_DEFINE_MESSAGE(CTarselMessageEmdGlobalDeliveryStatusNotification, "{C7CBCC8C-9C11-457D-9B63-36B9195DBBA9}")
