/*
 * Lays out and defines a one-way notice: the constructor sets the type and the values, and the
 * rows choose what travels. It has no result class, so it is defined with TSL_DEFINE_MESSAGE and
 * not as a request.
 */
#include "TarselMessageFoundPlaybackNetworkNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackNetworkNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Progress, 10),
        TSL_FIELD(Cookie, 11),
    };
    // Types 1, 2 and 4 share a row; type 3 puts the progress ahead of the cookie, so (Type3, 40,
    // 7) gives 40, then 7.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 4), Cookie),
        TSL_ROW((3), Progress, Cookie),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackNetworkNotify", fields, rows};
};

CTarselMessageFoundPlaybackNetworkNotify::CTarselMessageFoundPlaybackNetworkNotify(
    CTarselMessageFoundPlaybackNetworkNotifyMessageType type, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie)
{
}

CTarselMessageFoundPlaybackNetworkNotify::CTarselMessageFoundPlaybackNetworkNotify(
    CTarselMessageFoundPlaybackNetworkNotifyMisc1MessageType type, long Progress, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Progress(Progress), m_Cookie(Cookie)
{
}

// Progress is bound to its type, unlike the cookie, as the row of type 3 alone lists it.
TSL_GETTER(long CTarselMessageFoundPlaybackNetworkNotify::GetProgress() const, Progress)
// The cookie is read whatever the type.
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackNetworkNotify::GetCookie() const, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackNetworkNotify, "{B3D184A5-6F16-411B-88B9-18424C49299F}")
