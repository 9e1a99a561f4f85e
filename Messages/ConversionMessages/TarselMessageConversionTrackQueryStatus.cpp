/*
 * Defines a request that asks for a medium's status by media ID, and a result that brings back one
 * number. Both layouts hold a single field and take BagAnyType, and the accessors are plain, so
 * the type number decides nothing about what travels or can be read.
 */
#include "TarselMessageConversionTrackQueryStatus.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackQueryStatus)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryStatus", fields, rows, BagAnyType};
};

// The status crosses as a bare number with no check of its value, so both sides must agree on the
// meanings. A result that was never filled reads 0.
TSL_LAYOUT(CTarselMessageConversionTrackQueryStatusResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Status, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Status),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryStatusResultByType", fields, rows, BagAnyType};
};

CTarselMessageConversionTrackQueryStatus::CTarselMessageConversionTrackQueryStatus(
    CTarselMessageConversionTrackQueryStatusMessageType type, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryStatus::GetMediaID() const, MediaID)

TSL_DEFINE_REQUEST(CTarselMessageConversionTrackQueryStatus, "{4A5A7047-2FDB-49C5-9B80-C87BACCEE683}")

TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryStatusResult::GetStatus() const, Status)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryStatusResult::SetStatus(long Status), Status)

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackQueryStatusResult, "{242C9674-32C9-4B36-8A68-1232673B4E34}")
