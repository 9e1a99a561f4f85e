/*
 * Defines an asynchronous command that is usually no more than its type number. Two types carry
 * one long each, and their own constructors store it in separate members. The row table states
 * which types those are.
 */
#include "TarselMessagePlaybackAppLogicTransport.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlaybackAppLogicTransport)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SeekPos, 10),
        TSL_FIELD(Volume, 11),
    };
    // The range includes both ends, so 4100 to 4108 gives nine types, and 4111 and 4112 bring the
    // first row to eleven. 4109 and 4110 sit between them with rows of their own.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(4100, 4108), 4111, 4112)),
        TSL_ROW((4109), SeekPos),
        TSL_ROW((4110), Volume),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicTransport", fields, rows};
};

CTarselMessagePlaybackAppLogicTransport::CTarselMessagePlaybackAppLogicTransport(
    CTarselMessagePlaybackAppLogicTransportMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessagePlaybackAppLogicTransport::CTarselMessagePlaybackAppLogicTransport(
    CTarselMessagePlaybackAppLogicTransportSeekMessageType type, long SeekPos)
    : Tarsel::CTarselMessageTypes(type), m_SeekPos(SeekPos)
{
}

// Takes a long just as the seek overload does, so the enum alone decides where the number goes: 50
// with Type4110 ends up in m_Volume, with Type4109 in m_SeekPos.
CTarselMessagePlaybackAppLogicTransport::CTarselMessagePlaybackAppLogicTransport(
    CTarselMessagePlaybackAppLogicTransportVolumeMessageType type, long Volume)
    : Tarsel::CTarselMessageTypes(type), m_Volume(Volume)
{
}

TSL_GETTER(long CTarselMessagePlaybackAppLogicTransport::GetSeekPos() const, SeekPos)
TSL_GETTER(long CTarselMessagePlaybackAppLogicTransport::GetVolume() const, Volume)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicTransport, "{8E1DB526-4841-4A18-A188-76B0F6321757}")
