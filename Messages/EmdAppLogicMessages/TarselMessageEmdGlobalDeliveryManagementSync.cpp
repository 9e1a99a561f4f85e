/*
 * Describes and builds a request that passes a file with type 1 and nothing but the type with 2 to
 * 4, along with a result that has no fields of its own.
 */
#include "TarselMessageEmdGlobalDeliveryManagementSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdGlobalDeliveryManagementSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(File, 10),
    };
    // TSL_TYPES(2, 4) stands for 2, 3 and 4; together with the first row that covers both enums.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), File),
        TSL_ROW((TSL_TYPES(2, 4))),
    };
    static constexpr MessageDescriptor descriptor{"EmdGlobalDeliveryManagementSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageEmdGlobalDeliveryManagementSyncResult)
{
    // The result has one row for all four types, since File goes out with type 1 but is not sent
    // back.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 4))),
    };
    static constexpr MessageDescriptor descriptor{"EmdGlobalDeliveryManagementSyncResultByType", rows};
};

CTarselMessageEmdGlobalDeliveryManagementSync::CTarselMessageEmdGlobalDeliveryManagementSync(
    CTarselMessageEmdGlobalDeliveryManagementSyncMessageType type, std::wstring File)
    : Tarsel::CTarselMessageTypes(type), m_File(std::move(File))
{
}

CTarselMessageEmdGlobalDeliveryManagementSync::CTarselMessageEmdGlobalDeliveryManagementSync(
    CTarselMessageEmdGlobalDeliveryManagementSyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// File belongs to type 1 alone; in a request of type 2, 3 or 4 the member is just an empty
// default.
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryManagementSync::GetFile() const, File)

TSL_DEFINE_REQUEST(CTarselMessageEmdGlobalDeliveryManagementSync, "{2BA7A3A7-3FC9-4F6B-B900-B756B4737BF0}")

TSL_DEFINE_MESSAGE(CTarselMessageEmdGlobalDeliveryManagementSyncResult, "{0AAF4B91-3A60-4E62-BBE6-3AE3401A2348}")
