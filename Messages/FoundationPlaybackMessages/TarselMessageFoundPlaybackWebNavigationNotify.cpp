/*
 * Describes and builds a one-type message that pairs a text with a number. The constructor moves
 * the text into the message, and the getters hand both values back.
 */
#include "TarselMessageFoundPlaybackWebNavigationNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackWebNavigationNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(URL, 10),
        TSL_FIELD(Cookie, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), URL, Cookie),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackWebNavigationNotify", fields, rows, BagAnyType};
};

// The text is taken by value and moved on, so a caller passing a temporary pays for no extra copy.
CTarselMessageFoundPlaybackWebNavigationNotify::CTarselMessageFoundPlaybackWebNavigationNotify(
    CTarselMessageFoundPlaybackWebNavigationNotifyMessageType type, std::wstring URL, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_URL(std::move(URL)), m_Cookie(Cookie)
{
}

// These use the plain getter, the form that answers under every type; here both fields belong to
// the only type there is.
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundPlaybackWebNavigationNotify::GetURL() const, URL)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackWebNavigationNotify::GetCookie() const, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackWebNavigationNotify, "{D7B63CAD-0C96-4231-A06F-096B63E5C777}")
