/*
 * Defines a shutdown request and the result that answers it. The request carries nothing beyond
 * its type, 1 or 2, while the result holds one flag for either type. The flag is written through
 * the setter and read back through the getter.
 */
#include "TarselMessageCommonShutdownSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCommonShutdownSync)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"CommonShutdownSync", rows};
};

TSL_LAYOUT(CTarselMessageCommonShutdownSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(bCanShutdown, 10),
    };
    // Both request types need to be listed here too, since either can be answered with the flag.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), bCanShutdown),
    };
    static constexpr MessageDescriptor descriptor{"CommonShutdownSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageCommonShutdownSync::CTarselMessageCommonShutdownSync(CTarselMessageCommonShutdownSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageCommonShutdownSync, "{ACADE17D-6F98-4302-B6B2-DADF321646FA}")

TSL_PLAIN_GETTER(bool CTarselMessageCommonShutdownSyncResult::GetbCanShutdown() const, bCanShutdown)
TSL_PLAIN_SETTER(void CTarselMessageCommonShutdownSyncResult::SetbCanShutdown(bool bCanShutdown), bCanShutdown)

TSL_DEFINE_MESSAGE(CTarselMessageCommonShutdownSyncResult, "{3F819F40-DD72-429B-8C2D-7D845550BABC}")
