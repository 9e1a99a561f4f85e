/*
 * Defines an asynchronous notice that pairs a progress value with a cookie. The constructor stores
 * both, the plain getters return them, and the layout puts progress before cookie in the bag
 * whatever the type.
 */
#include "TarselMessageFoundPlaybackTransportProgressNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackTransportProgressNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Progress, 10),
        TSL_FIELD(Cookie, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Progress, Cookie),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackTransportProgressNotify", fields, rows, BagAnyType};
};

// Both values are long, so a swapped call compiles: 40, 7 means progress 40 with cookie 7.
CTarselMessageFoundPlaybackTransportProgressNotify::CTarselMessageFoundPlaybackTransportProgressNotify(
    CTarselMessageFoundPlaybackTransportProgressNotifyMessageType type, long Progress, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Progress(Progress), m_Cookie(Cookie)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackTransportProgressNotify::GetProgress() const, Progress)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackTransportProgressNotify::GetCookie() const, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackTransportProgressNotify, "{64B6933A-5076-4AA2-9282-6F8DD3B2494F}")
