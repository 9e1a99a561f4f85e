/*
 * Defines a delivery group request and the result that answers it. The request names either one
 * group or a source and destination pair, depending on its type. The result has no fields of its
 * own, but its row must still list the request's types.
 */
#include "TarselMessageEmdDeliveryGroupManagementSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdDeliveryGroupManagementSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupID, 10),
        TSL_FIELD(SourceGroupID, 11),
        TSL_FIELD(DestGroupID, 12),
    };
    // Type 2 leaves GroupID out: built with 4 and 9, it carries SourceGroupID 4 and DestGroupID 9
    // while m_GroupID is not set.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3), GroupID),
        TSL_ROW((2), SourceGroupID, DestGroupID),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryGroupManagementSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageEmdDeliveryGroupManagementSyncResult)
{
    // Covers types 1, 2 and 3, the same set as the request's two rows together; a new request type
    // needs an entry here too.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3)),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryGroupManagementSyncResultByType", rows};
};

CTarselMessageEmdDeliveryGroupManagementSync::CTarselMessageEmdDeliveryGroupManagementSync(
    CTarselMessageEmdDeliveryGroupManagementSyncMessageType type, long GroupID)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID)
{
}

// Source comes before destination, and both are longs, so swapped arguments would compile and
// reverse the operation.
CTarselMessageEmdDeliveryGroupManagementSync::CTarselMessageEmdDeliveryGroupManagementSync(
    CTarselMessageEmdDeliveryGroupManagementSyncMisc1MessageType type, long SourceGroupID, long DestGroupID)
    : Tarsel::CTarselMessageTypes(type), m_SourceGroupID(SourceGroupID), m_DestGroupID(DestGroupID)
{
}

TSL_GETTER(long CTarselMessageEmdDeliveryGroupManagementSync::GetGroupID() const, GroupID)
TSL_GETTER(long CTarselMessageEmdDeliveryGroupManagementSync::GetSourceGroupID() const, SourceGroupID)
TSL_GETTER(long CTarselMessageEmdDeliveryGroupManagementSync::GetDestGroupID() const, DestGroupID)

TSL_DEFINE_REQUEST(CTarselMessageEmdDeliveryGroupManagementSync, "{2EC8B7BE-5005-499C-89CF-5C65B5258857}")

TSL_DEFINE_MESSAGE(CTarselMessageEmdDeliveryGroupManagementSyncResult, "{0EB03767-55A4-406B-8F23-884D1230C9BF}")
