#include "TarselMessageCommonShutdownSync.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageCommonShutdownSyncResult>;

CTarselMessageCommonShutdownSync::CTarselMessageCommonShutdownSync(CTarselMessageCommonShutdownSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

const Tarsel::MessageDescriptor& CTarselMessageCommonShutdownSync::Descriptor()
{
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CommonShutdownSync", rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCommonShutdownSync, "{ACADE17D-6F98-4302-B6B2-DADF321646FA}")

bool CTarselMessageCommonShutdownSyncResult::GetbCanShutdown() const { return m_bCanShutdown; }
void CTarselMessageCommonShutdownSyncResult::SetbCanShutdown(bool bCanShutdown) { m_bCanShutdown = bCanShutdown; }

const Tarsel::MessageDescriptor& CTarselMessageCommonShutdownSyncResult::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(bCanShutdown, 10),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2), bCanShutdown),
    };
    static constexpr Tarsel::FieldList bag = TSL_FIELD_LIST(bCanShutdown);
    static constexpr Tarsel::MessageDescriptor descriptor{"CommonShutdownSyncResultByType", fields, rows, &bag};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCommonShutdownSyncResult, "{3F819F40-DD72-429B-8C2D-7D845550BABC}")
