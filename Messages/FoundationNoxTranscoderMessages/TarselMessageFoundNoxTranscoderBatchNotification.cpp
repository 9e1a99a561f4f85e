/*
 * Tells the framework which fields a batch notice has and which of them go with which type, and
 * builds the notice to match. Both shapes hold a BatchID and one more long, so the enum type of
 * the first argument alone decides whether that long is a result or a progress.
 */
#include "TarselMessageFoundNoxTranscoderBatchNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundNoxTranscoderBatchNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_FIELD(Progress, 11),
        TSL_FIELD(Result, 12),
    };
    // The first row spans types 1 to 5, the same run as the first enum in the header; keep the two
    // in step. The inner parentheses make the type list a single macro argument.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5)), BatchID, Result),
        TSL_ROW((6), BatchID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"FoundNoxTranscoderBatchNotification", fields, rows};
};

CTarselMessageFoundNoxTranscoderBatchNotification::CTarselMessageFoundNoxTranscoderBatchNotification(
    CTarselMessageFoundNoxTranscoderBatchNotificationMessageType type, long BatchID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_Result(Result)
{
}

// With Type6 a last argument of 40 goes to m_Progress and m_Result stays 0; with Type5 the same 40
// would go to m_Result.
CTarselMessageFoundNoxTranscoderBatchNotification::CTarselMessageFoundNoxTranscoderBatchNotification(
    CTarselMessageFoundNoxTranscoderBatchNotificationMisc1MessageType type, long BatchID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_Progress(Progress)
{
}

// Both rows carry BatchID, hence the plain form; Progress and Result each belong to one row only.
TSL_PLAIN_GETTER(long CTarselMessageFoundNoxTranscoderBatchNotification::GetBatchID() const, BatchID)
TSL_GETTER(long CTarselMessageFoundNoxTranscoderBatchNotification::GetProgress() const, Progress)
TSL_GETTER(long CTarselMessageFoundNoxTranscoderBatchNotification::GetResult() const, Result)

TSL_DEFINE_MESSAGE(CTarselMessageFoundNoxTranscoderBatchNotification, "{EEE8C1B7-2DC0-47EB-8513-63E807BC83EE}")
