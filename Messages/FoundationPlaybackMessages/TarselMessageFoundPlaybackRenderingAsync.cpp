/*
 * Defines an asynchronous rendering command whose type decides which text it carries. Each
 * constructor fills one text and the cookie, the matching row names those same fields, and the
 * getters of the two texts are bound to the type while the cookie's is not.
 */
#include "TarselMessageFoundPlaybackRenderingAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackRenderingAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaLocation, 10),
        TSL_FIELD(StationURL, 11),
        TSL_FIELD(Cookie, 12),
    };
    // Without BagAnyType in the descriptor the type picks the row, so a type 2 command carries the
    // station URL and cookie but no media location.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaLocation, Cookie),
        TSL_ROW((2), StationURL, Cookie),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackRenderingAsync", fields, rows};
};

CTarselMessageFoundPlaybackRenderingAsync::CTarselMessageFoundPlaybackRenderingAsync(
    CTarselMessageFoundPlaybackRenderingAsyncMessageType type, std::wstring MediaLocation, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_MediaLocation(std::move(MediaLocation)), m_Cookie(Cookie)
{
}

// The enum of the first argument alone selects this overload over the one above; the media
// location stays empty.
CTarselMessageFoundPlaybackRenderingAsync::CTarselMessageFoundPlaybackRenderingAsync(
    CTarselMessageFoundPlaybackRenderingAsyncMisc1MessageType type, std::wstring StationURL, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_StationURL(std::move(StationURL)), m_Cookie(Cookie)
{
}

TSL_GETTER(std::wstring CTarselMessageFoundPlaybackRenderingAsync::GetMediaLocation() const, MediaLocation)
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackRenderingAsync::GetStationURL() const, StationURL)
// The cookie is read whatever the type.
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackRenderingAsync::GetCookie() const, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackRenderingAsync, "{E00934FB-0DC3-4DDD-B851-4C70AFDDC806}")
