/*
 * Defines an asynchronous rendering notice with three shapes of content. The enum of the
 * constructor's first argument fixes the shape, the constructor stores just that shape's fields,
 * and the row for the type lists the same ones. The other fields keep their starting values.
 */
#include "TarselMessageFoundPlaybackRenderingNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackRenderingNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaLocation, 10),
        TSL_FIELD(Result, 11),
        TSL_FIELD(Data, 12),
        TSL_FIELD(Cookie, 13),
        TSL_FIELD(Metering, 14),
    };
    // Types are grouped by content, not by number, so 3 and 5 share a row and 4 has its own. A
    // type 4 notice with data "abc" and cookie 7 carries those two, in that order.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), MediaLocation, Result, Cookie, Metering),
        TSL_ROW((3, 5), Cookie),
        TSL_ROW((4), Data, Cookie),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackRenderingNotify", fields, rows};
};

// Result, cookie and metering convert to one another silently, so only their order in the call
// tells them apart.
CTarselMessageFoundPlaybackRenderingNotify::CTarselMessageFoundPlaybackRenderingNotify(
    CTarselMessageFoundPlaybackRenderingNotifyMessageType type, std::wstring MediaLocation, long Result, long Cookie,
    bool Metering)
    : Tarsel::CTarselMessageTypes(type), m_MediaLocation(std::move(MediaLocation)), m_Result(Result), m_Cookie(Cookie),
      m_Metering(Metering)
{
}

CTarselMessageFoundPlaybackRenderingNotify::CTarselMessageFoundPlaybackRenderingNotify(
    CTarselMessageFoundPlaybackRenderingNotifyMisc1MessageType type, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie)
{
}

CTarselMessageFoundPlaybackRenderingNotify::CTarselMessageFoundPlaybackRenderingNotify(
    CTarselMessageFoundPlaybackRenderingNotifyMisc2MessageType type, std::wstring Data, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Data(std::move(Data)), m_Cookie(Cookie)
{
}

// The cookie stands in all three rows; the other fields are each missing from some, which is why
// their getters are the type-bound kind.
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackRenderingNotify::GetMediaLocation() const, MediaLocation)
TSL_GETTER(long CTarselMessageFoundPlaybackRenderingNotify::GetResult() const, Result)
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackRenderingNotify::GetData() const, Data)
// The cookie is read whatever the type.
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackRenderingNotify::GetCookie() const, Cookie)
TSL_GETTER(bool CTarselMessageFoundPlaybackRenderingNotify::GetMetering() const, Metering)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackRenderingNotify, "{B371E650-36D9-4268-832A-CE3F1702EB31}")
