/*
 * Defines the asynchronous delivery group message: one type, one field and no result. The group id
 * goes from the constructor to the member, and the row for type 1 lists it as the message's
 * content.
 */
#include "TarselMessageEmdDeliveryGroupManagementAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdDeliveryGroupManagementAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), GroupID),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryGroupManagementAsync", fields, rows, BagAnyType};
};

CTarselMessageEmdDeliveryGroupManagementAsync::CTarselMessageEmdDeliveryGroupManagementAsync(
    CTarselMessageEmdDeliveryGroupManagementAsyncMessageType type, long GroupID)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID)
{
}

// Plain getter, as type 1 is the one type and its row includes GroupID.
TSL_PLAIN_GETTER(long CTarselMessageEmdDeliveryGroupManagementAsync::GetGroupID() const, GroupID)

TSL_DEFINE_MESSAGE(CTarselMessageEmdDeliveryGroupManagementAsync, "{7ED2C365-5F6E-4B2E-AB8D-D9FF96464DBB}")
