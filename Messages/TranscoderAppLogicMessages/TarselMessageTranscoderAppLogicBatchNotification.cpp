/*
 * Defines an asynchronous notice about a batch, which reports either a result or a progress
 * number. Both constructors store the batch's number, and the type decides which second value goes
 * with it.
 */
#include "TarselMessageTranscoderAppLogicBatchNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageTranscoderAppLogicBatchNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_FIELD(Progress, 11),
        TSL_FIELD(Result, 12),
    };
    // Types 1 to 5 carry a result and type 6 a progress number; BatchID is in both rows, so each
    // notice names its batch.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5)), BatchID, Result),
        TSL_ROW((6), BatchID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"TranscoderAppLogicBatchNotification", fields, rows};
};

CTarselMessageTranscoderAppLogicBatchNotification::CTarselMessageTranscoderAppLogicBatchNotification(
    CTarselMessageTranscoderAppLogicBatchNotificationMessageType type, long BatchID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_Result(Result)
{
}

// Both constructors take two longs after the type, so the enum alone tells them apart: 7 and 40
// with this one give BatchID 7 and Progress 40, and Result is not set from either.
CTarselMessageTranscoderAppLogicBatchNotification::CTarselMessageTranscoderAppLogicBatchNotification(
    CTarselMessageTranscoderAppLogicBatchNotificationMisc1MessageType type, long BatchID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_Progress(Progress)
{
}

TSL_PLAIN_GETTER(long CTarselMessageTranscoderAppLogicBatchNotification::GetBatchID() const, BatchID)
TSL_GETTER(long CTarselMessageTranscoderAppLogicBatchNotification::GetProgress() const, Progress)
TSL_GETTER(long CTarselMessageTranscoderAppLogicBatchNotification::GetResult() const, Result)

TSL_DEFINE_MESSAGE(CTarselMessageTranscoderAppLogicBatchNotification, "{C2694010-000C-490E-BB21-5EA37B7861DE}")
