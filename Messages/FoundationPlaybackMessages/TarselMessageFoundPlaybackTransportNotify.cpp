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

long CTarselMessageFoundPlaybackTransportNotify::GetStatus() const { return m_Status; }
long CTarselMessageFoundPlaybackTransportNotify::GetPosition() const { return m_Position; }
float CTarselMessageFoundPlaybackTransportNotify::GetRate() const { return m_Rate; }
long CTarselMessageFoundPlaybackTransportNotify::GetCookie() const { return m_Cookie; }

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackTransportNotify, "{DFF17D2F-32A9-4936-9732-61F3A1077259}")
