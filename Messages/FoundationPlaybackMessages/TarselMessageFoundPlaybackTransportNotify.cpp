/*
 * Defines an asynchronous transport notice of four types with the same content, a cookie. Status,
 * position and rate have getters but no constructor argument or setter; they are listed as
 * copy-only and left out of the row, so the bag carries the cookie alone.
 */
#include "TarselMessageFoundPlaybackTransportNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackTransportNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_COPY_ONLY(Status, 10),
        TSL_COPY_ONLY(Position, 11),
        TSL_COPY_ONLY(Rate, 12),
        TSL_FIELD(Cookie, 13),
    };
    // One row serves types 1 to 4, both ends included; a further type would have to be added here
    // as well as to the enum.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 4)), Cookie),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackTransportNotify", fields, rows, BagAnyType};
};

CTarselMessageFoundPlaybackTransportNotify::CTarselMessageFoundPlaybackTransportNotify(
    CTarselMessageFoundPlaybackTransportNotifyMessageType type, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackTransportNotify::GetStatus() const, Status)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackTransportNotify::GetPosition() const, Position)
TSL_PLAIN_GETTER(float CTarselMessageFoundPlaybackTransportNotify::GetRate() const, Rate)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackTransportNotify::GetCookie() const, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackTransportNotify, "{DFF17D2F-32A9-4936-9732-61F3A1077259}")
