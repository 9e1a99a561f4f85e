/*
 * Defines the settings request, which sends a component identifier, and a result without fields of
 * its own. What the answer says travels in the parts the result inherits, so the result needs a
 * type row but no accessors.
 */
#include "TarselMessageCoreAppLogicSettingsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicSettingsSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CompID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), CompID),
    };
    // One row that names the only field, so the getter below can be the plain kind.
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSettingsSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageCoreAppLogicSettingsSyncResult)
{
    // Type 1 is listed with no fields, matching the one type of the request.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSettingsSyncResultByType", rows};
};

CTarselMessageCoreAppLogicSettingsSync::CTarselMessageCoreAppLogicSettingsSync(
    CTarselMessageCoreAppLogicSettingsSyncMessageType type, std::wstring CompID)
    : Tarsel::CTarselMessageTypes(type), m_CompID(std::move(CompID))
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageCoreAppLogicSettingsSync::GetCompID() const, CompID)

TSL_DEFINE_REQUEST(CTarselMessageCoreAppLogicSettingsSync, "{4F34620A-FDE4-4111-9AC1-C06E91229FBC}")

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSettingsSyncResult, "{7A10B898-E06D-41A6-8145-CF1AEEB8C058}")
