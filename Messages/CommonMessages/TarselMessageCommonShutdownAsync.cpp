/*
 * Defines a shutdown message whose single type carries no fields, so the descriptor gets rows but
 * no field table and the constructor only passes the type on.
 */
#include "TarselMessageCommonShutdownAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCommonShutdownAsync)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"CommonShutdownAsync", rows};
};

CTarselMessageCommonShutdownAsync::CTarselMessageCommonShutdownAsync(CTarselMessageCommonShutdownAsyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_MESSAGE(CTarselMessageCommonShutdownAsync, "{B2C07DFE-CD89-4899-B0CD-1FB69D71E36E}")
