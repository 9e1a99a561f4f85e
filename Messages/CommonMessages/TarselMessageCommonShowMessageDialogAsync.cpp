/*
 * Describes the dialog request and defines its five constructors and its accessors. The rows split
 * four types into three payloads, and each payload has a full constructor that fills the members.
 * The two dialog-showing payloads also have a short constructor without argument texts, which
 * forwards to the full one. Members outside a type's row keep their defaults, and the getters are
 * tied to the type for that reason.
 */
#include "TarselMessageCommonShowMessageDialogAsync.h"

#include "Messages/framework/MessageDefinition.h"

using CommonShowMessageDialogAsync = CTarselMessageCommonShowMessageDialogAsync;

TSL_LAYOUT(CommonShowMessageDialogAsync)
{
    // The table covers the fields of all types together; no single type uses all ten.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TCID, 10),
        TSL_FIELD(Cookie, 11),
        TSL_FIELD(MessageTextResource, 12),
        TSL_FIELD(MessageTextResourceArguments, 13),
        TSL_FIELD(ErrorCode, 14),
        TSL_FIELD(URL, 15),
        TSL_FIELD(LinkTextResource, 16),
        TSL_FIELD(OKButtonTextResource, 17),
        TSL_FIELD(CancelButtonTextResource, 18),
        TSL_FIELD(IconType, 19),
    };
    // Within a row the fields follow the parameter order of the full constructor, not the order of
    // the field table. Type 2, for example, starts with the message text although TCID has the
    // lowest number.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1),
                MessageTextResource,
                MessageTextResourceArguments,
                ErrorCode,
                URL,
                LinkTextResource,
                OKButtonTextResource,
                IconType),
        TSL_ROW((2),
                MessageTextResource,
                MessageTextResourceArguments,
                TCID,
                Cookie,
                OKButtonTextResource,
                CancelButtonTextResource,
                IconType),
        TSL_ROW((3, 4), TCID, Cookie),
    };
    static constexpr MessageDescriptor descriptor{"CommonShowMessageDialogAsync", fields, rows};
};

// Forwards to the overload below with {} as an empty argument list. A call with text A, error E,
// URL U, link L, button O and icon 2 becomes A, {}, E, U, L, O, 2. The extra argument makes the
// call match the longer overload, so it cannot call itself.
CommonShowMessageDialogAsync::CTarselMessageCommonShowMessageDialogAsync(
    CTarselMessageCommonShowMessageDialogAsyncMessageType type, std::wstring MessageTextResource,
    std::wstring ErrorCode, std::wstring URL, std::wstring LinkTextResource, std::wstring OKButtonTextResource,
    long IconType)
    : CommonShowMessageDialogAsync(type, std::move(MessageTextResource), {}, std::move(ErrorCode), std::move(URL),
                                   std::move(LinkTextResource), std::move(OKButtonTextResource), IconType)
{
}

// Sets neither the component identifier, the cookie nor the cancel button, since the type 1 row
// has none of them. Four strings follow the list one after another, so a swapped pair would
// compile.
CommonShowMessageDialogAsync::CTarselMessageCommonShowMessageDialogAsync(
    CTarselMessageCommonShowMessageDialogAsyncMessageType type, std::wstring MessageTextResource,
    std::vector<std::wstring> MessageTextResourceArguments, std::wstring ErrorCode, std::wstring URL,
    std::wstring LinkTextResource, std::wstring OKButtonTextResource, long IconType)
    : Tarsel::CTarselMessageTypes(type), m_MessageTextResource(std::move(MessageTextResource)),
      m_MessageTextResourceArguments(std::move(MessageTextResourceArguments)), m_ErrorCode(std::move(ErrorCode)),
      m_URL(std::move(URL)), m_LinkTextResource(std::move(LinkTextResource)),
      m_OKButtonTextResource(std::move(OKButtonTextResource)), m_IconType(IconType)
{
}

// The type 2 counterpart of the forwarding constructor above; the list stays empty until
// PushMessageTextResourceArguments adds to it.
CommonShowMessageDialogAsync::CTarselMessageCommonShowMessageDialogAsync(
    CTarselMessageCommonShowMessageDialogAsyncMisc1MessageType type, std::wstring MessageTextResource,
    std::wstring TCID, long Cookie, std::wstring OKButtonTextResource, std::wstring CancelButtonTextResource,
    long IconType)
    : CommonShowMessageDialogAsync(type, std::move(MessageTextResource), {}, std::move(TCID), Cookie,
                                   std::move(OKButtonTextResource), std::move(CancelButtonTextResource), IconType)
{
}

// Members are initialized in the order of their declaration in the class. Each parameter is moved
// from once and feeds one member, so that order does not affect the result.
CommonShowMessageDialogAsync::CTarselMessageCommonShowMessageDialogAsync(
    CTarselMessageCommonShowMessageDialogAsyncMisc1MessageType type, std::wstring MessageTextResource,
    std::vector<std::wstring> MessageTextResourceArguments, std::wstring TCID, long Cookie,
    std::wstring OKButtonTextResource, std::wstring CancelButtonTextResource, long IconType)
    : Tarsel::CTarselMessageTypes(type), m_TCID(std::move(TCID)), m_Cookie(Cookie),
      m_MessageTextResource(std::move(MessageTextResource)),
      m_MessageTextResourceArguments(std::move(MessageTextResourceArguments)),
      m_OKButtonTextResource(std::move(OKButtonTextResource)),
      m_CancelButtonTextResource(std::move(CancelButtonTextResource)), m_IconType(IconType)
{
}

// Serves types 3 and 4 alike. All texts stay empty and the icon type stays 0, because their row
// holds only the identifier and the cookie.
CommonShowMessageDialogAsync::CTarselMessageCommonShowMessageDialogAsync(
    CTarselMessageCommonShowMessageDialogAsyncMisc2MessageType type, std::wstring TCID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_TCID(std::move(TCID)), m_Cookie(Cookie)
{
}

// No field appears in all three rows, so there is no plain getter here, unlike in the dialog
// answer. Even TCID is missing from type 1.
TSL_GETTER(const std::wstring CommonShowMessageDialogAsync::GetTCID() const, TCID)
TSL_GETTER(const long CommonShowMessageDialogAsync::GetCookie() const, Cookie)
TSL_GETTER(const std::wstring CommonShowMessageDialogAsync::GetMessageTextResource() const, MessageTextResource)
TSL_GETTER(const std::vector<std::wstring>& CommonShowMessageDialogAsync::GetMessageTextResourceArguments() const,
           MessageTextResourceArguments)
TSL_PUSHER(void CommonShowMessageDialogAsync::PushMessageTextResourceArguments(const std::wstring& Argument),
           MessageTextResourceArguments, Argument)
TSL_GETTER(const std::wstring CommonShowMessageDialogAsync::GetErrorCode() const, ErrorCode)
TSL_GETTER(const std::wstring CommonShowMessageDialogAsync::GetURL() const, URL)
TSL_GETTER(const std::wstring CommonShowMessageDialogAsync::GetLinkTextResource() const, LinkTextResource)
TSL_GETTER(const std::wstring CommonShowMessageDialogAsync::GetOKButtonTextResource() const, OKButtonTextResource)
TSL_GETTER(const std::wstring CommonShowMessageDialogAsync::GetCancelButtonTextResource() const,
           CancelButtonTextResource)
TSL_GETTER(const long CommonShowMessageDialogAsync::GetIconType() const, IconType)

TSL_DEFINE_MESSAGE(CTarselMessageCommonShowMessageDialogAsync, "{379C5206-641F-4CC5-9F39-6A3305B1BFB9}")
