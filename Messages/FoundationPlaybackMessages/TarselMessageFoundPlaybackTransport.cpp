/*
 * Defines a synchronous transport request and its result. Most request types are bare commands;
 * type 4 adds a seek position and type 5 a rate, and each constructor fits one of these three
 * cases. The result has a rate bound to type 6 and capabilities that stand outside the type rows.
 */
#include "TarselMessageFoundPlaybackTransport.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackTransport)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SeekPos, 10),
        TSL_FIELD(Rate, 11),
    };
    // Both ranges include their ends, giving 1, 2, 3, 6, 7 and 8, the types that are built from
    // the type alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3), TSL_TYPES(6, 8))),
        TSL_ROW((4), SeekPos),
        TSL_ROW((5), Rate),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackTransport", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackTransportResult)
{
    // Capabilities is listed for copying only and appears in no row below.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Rate, 10),
        TSL_COPY_ONLY(Capabilities, 11),
    };
    // The rate goes in with type 5 but comes out with type 6, so 5 is in the empty row here, while
    // in the request it is 6 that has no fields.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5), 7, 8)),
        TSL_ROW((6), Rate),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackTransportResultByType", fields, rows};
};

CTarselMessageFoundPlaybackTransport::CTarselMessageFoundPlaybackTransport(
    CTarselMessageFoundPlaybackTransportMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageFoundPlaybackTransport::CTarselMessageFoundPlaybackTransport(
    CTarselMessageFoundPlaybackTransportMisc1MessageType type, long SeekPos)
    : Tarsel::CTarselMessageTypes(type), m_SeekPos(SeekPos)
{
}

CTarselMessageFoundPlaybackTransport::CTarselMessageFoundPlaybackTransport(
    CTarselMessageFoundPlaybackTransportMisc2MessageType type, float Rate)
    : Tarsel::CTarselMessageTypes(type), m_Rate(Rate)
{
}

TSL_GETTER(long CTarselMessageFoundPlaybackTransport::GetSeekPos() const, SeekPos)
TSL_GETTER(float CTarselMessageFoundPlaybackTransport::GetRate() const, Rate)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackTransport, "{6943349C-104B-434B-8AFF-DE5B15CA749D}")

TSL_GETTER(float CTarselMessageFoundPlaybackTransportResult::GetRate() const, Rate)
TSL_SETTER(void CTarselMessageFoundPlaybackTransportResult::SetRate(float Rate), Rate)
// The capabilities belong to no type: read and written whatever the type.
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackTransportResult::GetCapabilities() const, Capabilities)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackTransportResult::SetCapabilities(long Capabilities), Capabilities)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackTransportResult, "{E09C7219-014D-4A4E-8B92-34DCFF44B763}")
