/*
 * Defines a request and its result that differ from the other messages in having no fields: their
 * rows list type 1 with nothing after it, and their descriptors take no field table. The type is
 * therefore the one thing the request's constructor passes on.
 */
#include "TarselMessagePDAppLogicQueryCommandStatus.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePDAppLogicQueryCommandStatus)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicQueryCommandStatus", rows};
};

TSL_LAYOUT(CTarselMessagePDAppLogicQueryCommandStatusResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicQueryCommandStatusResultByType", rows};
};

CTarselMessagePDAppLogicQueryCommandStatus::CTarselMessagePDAppLogicQueryCommandStatus(
    CTarselMessagePDAppLogicQueryCommandStatusMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessagePDAppLogicQueryCommandStatus, "{B1515A2F-67AB-46B5-84D3-0FB334412544}")
TSL_DEFINE_MESSAGE(CTarselMessagePDAppLogicQueryCommandStatusResult, "{15545539-36A4-4DC8-9C39-1549A3747CEB}")
