#include "TarselMessageCommonShutdownAsync.h"

#include "framework/Marshal.h"

CTarselMessageCommonShutdownAsync::CTarselMessageCommonShutdownAsync(CTarselMessageCommonShutdownAsyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

const Tarsel::MessageDescriptor& CTarselMessageCommonShutdownAsync::Descriptor()
{
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CommonShutdownAsync", rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCommonShutdownAsync, "{B2C07DFE-CD89-4899-B0CD-1FB69D71E36E}")
