#include "TarselMessageCommonComponentControlSync.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageCommonComponentControlSyncResult>;

CTarselMessageCommonComponentControlSync::CTarselMessageCommonComponentControlSync(
    CTarselMessageCommonComponentControlSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

const Tarsel::MessageDescriptor& CTarselMessageCommonComponentControlSync::Descriptor()
{
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CommonComponentControlSync", rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCommonComponentControlSync, "{0A272B9A-95ED-470D-9D14-C0F55A329E0F}")

const Tarsel::MessageDescriptor& CTarselMessageCommonComponentControlSyncResult::Descriptor()
{
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CommonComponentControlSyncResultByType", rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCommonComponentControlSyncResult, "{F3C585C0-6708-45D8-9598-DAD92DF927F5}")
