/*
 * Describes a request and a result whose whole content is the type number, so the layouts have
 * rows but no field table.
 */
#include "TarselMessageCommonComponentControlSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCommonComponentControlSync)
{
    // The row names no fields but still has to list both types, as the rows are where a layout
    // states its types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"CommonComponentControlSync", rows};
};

TSL_LAYOUT(CTarselMessageCommonComponentControlSyncResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"CommonComponentControlSyncResultByType", rows};
};

CTarselMessageCommonComponentControlSync::CTarselMessageCommonComponentControlSync(
    CTarselMessageCommonComponentControlSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The request and its result are defined by different macros and each has its own identifier.
TSL_DEFINE_REQUEST(CTarselMessageCommonComponentControlSync, "{0A272B9A-95ED-470D-9D14-C0F55A329E0F}")

TSL_DEFINE_MESSAGE(CTarselMessageCommonComponentControlSyncResult, "{F3C585C0-6708-45D8-9598-DAD92DF927F5}")
