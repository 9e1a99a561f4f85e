#include "TarselMessageCoreAppLogicSettingsSync.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicSettingsSyncResult>;

CTarselMessageCoreAppLogicSettingsSync::CTarselMessageCoreAppLogicSettingsSync(
    CTarselMessageCoreAppLogicSettingsSyncMessageType type, std::wstring CompID)
    : Tarsel::CTarselMessageTypes(type), m_CompID(std::move(CompID))
{
}

std::wstring CTarselMessageCoreAppLogicSettingsSync::GetCompID() const { return m_CompID; }

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicSettingsSync::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(CompID, 10),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1), CompID),
    };
    // The bag carries CompID whatever the type.
    static constexpr Tarsel::FieldList bag = TSL_FIELD_LIST(CompID);
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicSettingsSync", fields, rows, &bag};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSettingsSync, "{4F34620A-FDE4-4111-9AC1-C06E91229FBC}")

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicSettingsSyncResult::Descriptor()
{
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicSettingsSyncResultByType", rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSettingsSyncResult, "{7A10B898-E06D-41A6-8145-CF1AEEB8C058}")
