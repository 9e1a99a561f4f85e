/*
 * Defines a request that carries only its type and a result that answers with one flag. The
 * request has no field table, while the result lists bCanShutdown for both types, so the flag is
 * read the same way whichever type was asked.
 */
#include "TarselMessageFoundDeviceShutdownSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundDeviceShutdownSync)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDeviceShutdownSync", rows};
};

TSL_LAYOUT(CTarselMessageFoundDeviceShutdownSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(bCanShutdown, 10),
    };
    // The result's types mirror those of the request; a new request type needs its number here as
    // well, so that its answer lists the flag.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), bCanShutdown),
    };
    static constexpr MessageDescriptor descriptor{"FoundDeviceShutdownSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageFoundDeviceShutdownSync::CTarselMessageFoundDeviceShutdownSync(
    CTarselMessageFoundDeviceShutdownSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageFoundDeviceShutdownSync, "{2A8AD951-B289-48D5-92D4-5A91620EEBB4}")

TSL_PLAIN_GETTER(bool CTarselMessageFoundDeviceShutdownSyncResult::GetbCanShutdown(), bCanShutdown)
TSL_PLAIN_SETTER(void CTarselMessageFoundDeviceShutdownSyncResult::SetbCanShutdown(bool bCanShutdown), bCanShutdown)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDeviceShutdownSyncResult, "{10C06E56-C18C-4D6F-B022-09AB5D5F2E51}")
