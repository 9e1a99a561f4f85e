/*
 * Describes and builds the batch notice, which reports either a result code or a progress value.
 * The type's enum chooses the constructor, the constructor fills one of the two numbers, and the
 * layout rows name the same number for that type.
 */
#include "TarselMessageConversionNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionNotification)
{
    // Event has no key and sits in no row, so number 11 is skipped between BatchID and Progress.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_COPY_ONLY(Event, TSL_NO_KEY),
        TSL_FIELD(Progress, 12),
        TSL_FIELD(Result, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5)), BatchID, Result),
        TSL_ROW((6), BatchID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"ConversionNotification", fields, rows};
};

CTarselMessageConversionNotification::CTarselMessageConversionNotification(
    CTarselMessageConversionNotificationMessageType type, std::wstring BatchID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_Result(Result)
{
}

// Same parameter shape as the constructor above; only Type6 makes the last number a progress
// value, leaving m_Result at 0.
CTarselMessageConversionNotification::CTarselMessageConversionNotification(
    CTarselMessageConversionNotificationMisc1MessageType type, std::wstring BatchID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_Progress(Progress)
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageConversionNotification::GetBatchID() const, BatchID)
TSL_PLAIN_GETTER(long CTarselMessageConversionNotification::GetEvent() const, Event)
TSL_GETTER(long CTarselMessageConversionNotification::GetProgress() const, Progress)
TSL_GETTER(long CTarselMessageConversionNotification::GetResult() const, Result)

TSL_DEFINE_MESSAGE(CTarselMessageConversionNotification, "{F668CBF4-7DED-43C2-A8E4-58130ABEB58C}")
