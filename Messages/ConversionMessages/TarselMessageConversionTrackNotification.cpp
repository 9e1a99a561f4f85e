/*
 * Describes and builds the notice about one track of a batch. BatchID and MediaID identify the
 * track in every type; the rest depends on which of the three enums the type comes from, and the
 * constructors and layout rows follow the same split. The plain getters cover the shared fields,
 * and the others belong to particular types.
 */
#include "TarselMessageConversionTrackNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackNotification)
{
    // Event is copied but has no key, which is why the numbers go from 11 to 13.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_FIELD(MediaID, 11),
        TSL_COPY_ONLY(Event, TSL_NO_KEY),
        TSL_FIELD(OutputPath, 13),
        TSL_FIELD(Progress, 14),
        TSL_FIELD(Result, 15),
        TSL_FIELD(ObjectID, 16),
    };
    // TSL_TYPES(1, 5) is a range, so type 3 also carries OutputPath and Result, while types 6 and
    // 7 each swap both for a single number.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5)), BatchID, MediaID, OutputPath, Result),
        TSL_ROW((6), BatchID, MediaID, Progress),
        TSL_ROW((7), BatchID, MediaID, ObjectID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackNotification", fields, rows};
};

CTarselMessageConversionTrackNotification::CTarselMessageConversionTrackNotification(
    CTarselMessageConversionTrackNotificationMessageType type, std::wstring BatchID, long MediaID,
    std::wstring OutputPath, long Result)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_MediaID(MediaID),
      m_OutputPath(std::move(OutputPath)), m_Result(Result)
{
}

CTarselMessageConversionTrackNotification::CTarselMessageConversionTrackNotification(
    CTarselMessageConversionTrackNotificationMisc1MessageType type, std::wstring BatchID, long MediaID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_MediaID(MediaID), m_Progress(Progress)
{
}

// Type 7 takes the same kinds of parameter as type 6. With Type7 a last argument of 40 becomes
// ObjectID 40; with Type6 it would be 40 in m_Progress.
CTarselMessageConversionTrackNotification::CTarselMessageConversionTrackNotification(
    CTarselMessageConversionTrackNotificationMisc2MessageType type, std::wstring BatchID, long MediaID, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_MediaID(MediaID), m_ObjectID(ObjectID)
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageConversionTrackNotification::GetBatchID() const, BatchID)
TSL_PLAIN_GETTER(long CTarselMessageConversionTrackNotification::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(long CTarselMessageConversionTrackNotification::GetEvent() const, Event)
TSL_GETTER(std::wstring CTarselMessageConversionTrackNotification::GetOutputPath() const, OutputPath)
TSL_GETTER(long CTarselMessageConversionTrackNotification::GetProgress() const, Progress)
TSL_GETTER(long CTarselMessageConversionTrackNotification::GetResult() const, Result)
TSL_GETTER(long CTarselMessageConversionTrackNotification::GetObjectID() const, ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackNotification, "{BA698B56-93DF-41EB-979E-63DC7D86B30A}")
