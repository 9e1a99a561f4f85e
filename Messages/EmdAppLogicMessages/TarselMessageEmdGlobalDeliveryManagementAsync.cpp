/*
 * Describes and builds a one-way message that either hands over a URL with its post parameters or
 * consists of the type alone.
 */
#include "TarselMessageEmdGlobalDeliveryManagementAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdGlobalDeliveryManagementAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Url, 10),
        TSL_FIELD(PostParams, 11),
    };
    // Type 2 is listed with no fields, so both enumerators have a row.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Url, PostParams),
        TSL_ROW((2)),
    };
    static constexpr MessageDescriptor descriptor{"EmdGlobalDeliveryManagementAsync", fields, rows};
};

// Both arguments are wide strings and the compiler cannot tell them apart: the URL comes first.
CTarselMessageEmdGlobalDeliveryManagementAsync::CTarselMessageEmdGlobalDeliveryManagementAsync(
    CTarselMessageEmdGlobalDeliveryManagementAsyncMessageType type, std::wstring Url, std::wstring PostParams)
    : Tarsel::CTarselMessageTypes(type), m_Url(std::move(Url)), m_PostParams(std::move(PostParams))
{
}

// Leaves both strings empty, which for type 2 means absent rather than blank.
CTarselMessageEmdGlobalDeliveryManagementAsync::CTarselMessageEmdGlobalDeliveryManagementAsync(
    CTarselMessageEmdGlobalDeliveryManagementAsyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Neither field is in every row, so there is no plain getter here.
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryManagementAsync::GetUrl() const, Url)
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryManagementAsync::GetPostParams() const, PostParams)

TSL_DEFINE_MESSAGE(CTarselMessageEmdGlobalDeliveryManagementAsync, "{93A53798-82E3-4119-9D66-D2A6CAC0E871}")
