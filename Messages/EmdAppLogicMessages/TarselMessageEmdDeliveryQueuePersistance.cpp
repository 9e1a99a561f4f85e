/*
 * Describes and builds a request that consists of its type alone, and a result that adds no fields
 * of its own.
 */
#include "TarselMessageEmdDeliveryQueuePersistance.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdDeliveryQueuePersistance)
{
    // With no fields there is no field table, and the descriptor takes the rows alone; they still
    // list both types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryQueuePersistance", rows};
};

TSL_LAYOUT(CTarselMessageEmdDeliveryQueuePersistanceResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryQueuePersistanceResultByType", rows};
};

CTarselMessageEmdDeliveryQueuePersistance::CTarselMessageEmdDeliveryQueuePersistance(
    CTarselMessageEmdDeliveryQueuePersistanceMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Messages that expect a result use this macro; results and one-way messages use
// TSL_DEFINE_MESSAGE.
TSL_DEFINE_REQUEST(CTarselMessageEmdDeliveryQueuePersistance, "{755B20A0-FFD1-4E97-BF5F-EEE1A846FB86}")

TSL_DEFINE_MESSAGE(CTarselMessageEmdDeliveryQueuePersistanceResult, "{C7BC85EC-3D32-4A2D-BA4F-9AF645490B22}")
