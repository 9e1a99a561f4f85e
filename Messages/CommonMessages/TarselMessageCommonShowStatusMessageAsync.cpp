/*
 * Tells the message framework which fields go with which message type, builds a message for a
 * chosen type and gives access to its fields. The layout pairs a field table with rows of types,
 * and a constructor fills just the members that the row of its type names. Types with a text
 * resource can be built with or without argument texts; the shorter constructors hand over to the
 * longer ones with an empty list.
 */
#include "TarselMessageCommonShowStatusMessageAsync.h"

#include "Messages/framework/MessageDefinition.h"

using CommonShowStatusMessageAsync = CTarselMessageCommonShowStatusMessageAsync;

TSL_LAYOUT(CommonShowStatusMessageAsync)
{
    // A field that a row below names needs an entry here, under a number of its own; this layout
    // uses 10 to 17.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Cookie, 10),
        TSL_FIELD(MessageText, 11),
        TSL_FIELD(MessageTextResource, 12),
        TSL_FIELD(MessageTextResourceArguments, 13),
        TSL_FIELD(ButtonType, 14),
        TSL_FIELD(ExtraData, 15),
        TSL_FIELD(Duration, 16),
        TSL_FIELD(PopUpNow, 17),
    };
    // Types 1 to 5 each belong to one row. Types 1 and 3 share one because they carry the same
    // fields, and type 4 is type 2 without ButtonType and ExtraData. A constructor and the row of
    // its type have to change together, or a member is set that the row does not mention.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3), MessageText, Cookie, Duration, PopUpNow),
        TSL_ROW(
            (2), MessageTextResource, MessageTextResourceArguments, ButtonType, ExtraData, Cookie, Duration, PopUpNow),
        TSL_ROW((4), MessageTextResource, MessageTextResourceArguments, Cookie, Duration, PopUpNow),
        TSL_ROW((5), Cookie),
    };
    static constexpr MessageDescriptor descriptor{"CommonShowStatusMessageAsync", fields, rows};
};

CommonShowStatusMessageAsync::CTarselMessageCommonShowStatusMessageAsync(
    CTarselMessageCommonShowStatusMessageAsyncMessageType type, std::wstring MessageText, long Cookie, long Duration,
    bool PopUpNow)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie), m_MessageText(std::move(MessageText)), m_Duration(Duration),
      m_PopUpNow(PopUpNow)
{
}

// The {} becomes an empty argument list and selects the eight-parameter constructor below, so both
// ways of building type 2 share one initialiser list.
CommonShowStatusMessageAsync::CTarselMessageCommonShowStatusMessageAsync(
    CTarselMessageCommonShowStatusMessageAsyncMisc1MessageType type, std::wstring MessageTextResource, long ButtonType,
    long ExtraData, long Cookie, long Duration, bool PopUpNow)
    : CommonShowStatusMessageAsync(type, std::move(MessageTextResource), {}, ButtonType, ExtraData, Cookie, Duration,
                                   PopUpNow)
{
}

CommonShowStatusMessageAsync::CTarselMessageCommonShowStatusMessageAsync(
    CTarselMessageCommonShowStatusMessageAsyncMisc1MessageType type, std::wstring MessageTextResource,
    std::vector<std::wstring> MessageTextResourceArguments, long ButtonType, long ExtraData, long Cookie, long Duration,
    bool PopUpNow)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie), m_MessageTextResource(std::move(MessageTextResource)),
      m_MessageTextResourceArguments(std::move(MessageTextResourceArguments)), m_ButtonType(ButtonType),
      m_ExtraData(ExtraData), m_Duration(Duration), m_PopUpNow(PopUpNow)
{
}

// Works like the short form of type 2: with {} in third place, the six arguments match the type 4
// constructor that takes a vector.
CommonShowStatusMessageAsync::CTarselMessageCommonShowStatusMessageAsync(
    CTarselMessageCommonShowStatusMessageAsyncMisc2MessageType type, std::wstring MessageTextResource, long Cookie,
    long Duration, bool PopUpNow)
    : CommonShowStatusMessageAsync(type, std::move(MessageTextResource), {}, Cookie, Duration, PopUpNow)
{
}

// Type 4 has no button type or extra data, so both members keep their default of 0.
CommonShowStatusMessageAsync::CTarselMessageCommonShowStatusMessageAsync(
    CTarselMessageCommonShowStatusMessageAsyncMisc2MessageType type, std::wstring MessageTextResource,
    std::vector<std::wstring> MessageTextResourceArguments, long Cookie, long Duration, bool PopUpNow)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie), m_MessageTextResource(std::move(MessageTextResource)),
      m_MessageTextResourceArguments(std::move(MessageTextResourceArguments)), m_Duration(Duration),
      m_PopUpNow(PopUpNow)
{
}

// With cookie 7, m_Cookie is 7 while the texts stay empty, the numbers 0 and the pop-up flag
// false.
CommonShowStatusMessageAsync::CTarselMessageCommonShowStatusMessageAsync(
    CTarselMessageCommonShowStatusMessageAsyncMisc3MessageType type, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie)
{
}

// Cookie is in all five rows and uses the plain getter; each field below is absent from at least
// one row and uses TSL_GETTER.
TSL_PLAIN_GETTER(long CommonShowStatusMessageAsync::GetCookie() const, Cookie)

TSL_GETTER(std::wstring CommonShowStatusMessageAsync::GetMessageText() const, MessageText)
TSL_GETTER(std::wstring CommonShowStatusMessageAsync::GetMessageTextResource() const, MessageTextResource)
TSL_GETTER(const std::vector<std::wstring>& CommonShowStatusMessageAsync::GetMessageTextResourceArguments() const,
           MessageTextResourceArguments)
TSL_PUSHER(void CommonShowStatusMessageAsync::PushMessageTextResourceArguments(const std::wstring& Argument),
           MessageTextResourceArguments, Argument)
TSL_GETTER(long CommonShowStatusMessageAsync::GetButtonType() const, ButtonType)
TSL_GETTER(long CommonShowStatusMessageAsync::GetExtraData() const, ExtraData)
TSL_GETTER(long CommonShowStatusMessageAsync::GetDuration() const, Duration)
TSL_GETTER(bool CommonShowStatusMessageAsync::GetPopUpNow() const, PopUpNow)

TSL_DEFINE_MESSAGE(CTarselMessageCommonShowStatusMessageAsync, "{550EA352-008B-404E-9B81-8E08B640C6B1}")
