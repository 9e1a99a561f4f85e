/*
 * Defines a request with two types and a result without fields of its own. Type 1 is built from
 * the type alone, type 2 also takes a number of seconds, and the layout rows mirror that split.
 * The result still lists both types, so each request type has a matching row.
 */
#include "TarselMessageContentIdAppLogicOperateSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageContentIdAppLogicOperateSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Seconds, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
        TSL_ROW((2), Seconds),
    };
    static constexpr MessageDescriptor descriptor{"ContentIdAppLogicOperateSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageContentIdAppLogicOperateSyncResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"ContentIdAppLogicOperateSyncResultByType", rows};
};

CTarselMessageContentIdAppLogicOperateSync::CTarselMessageContentIdAppLogicOperateSync(
    CTarselMessageContentIdAppLogicOperateSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageContentIdAppLogicOperateSync::CTarselMessageContentIdAppLogicOperateSync(
    CTarselMessageContentIdAppLogicOperateSyncMisc1MessageType type, long Seconds)
    : Tarsel::CTarselMessageTypes(type), m_Seconds(Seconds)
{
}

// Seconds is only in the row of type 2; a type 1 message leaves the member at 0.
TSL_GETTER(long CTarselMessageContentIdAppLogicOperateSync::GetSeconds() const, Seconds)

TSL_DEFINE_REQUEST(CTarselMessageContentIdAppLogicOperateSync, "{2FEEEDD9-2F63-43F3-ACCA-60E51527BB85}")

TSL_DEFINE_MESSAGE(CTarselMessageContentIdAppLogicOperateSyncResult, "{65B9E6DF-2AE3-42F2-9D06-5D07AA802F7F}")
