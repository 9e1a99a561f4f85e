/*
 * Describes the dialog answer in two forms that differ only in the cookie. The rows state this for
 * the layout, the two constructors for callers, and the getters follow it: the cookie's is tied to
 * the type, the other three are plain.
 */
#include "TarselMessageCommonMessageDialogResponseAsync.h"

#include "Messages/framework/MessageDefinition.h"

using CommonMessageDialogResponseAsync = CTarselMessageCommonMessageDialogResponseAsync;

TSL_LAYOUT(CommonMessageDialogResponseAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TCID, 10),
        TSL_FIELD(Cookie, 11),
        TSL_FIELD(Cancelled, 12),
        TSL_FIELD(DontShowAgain, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TCID, Cookie, Cancelled, DontShowAgain),
        TSL_ROW((2), TCID, Cancelled, DontShowAgain),
    };
    static constexpr MessageDescriptor descriptor{"CommonMessageDialogResponseAsync", fields, rows};
};

// The alias shortens the class name before the colons, but the constructor itself must keep the
// real class name.
CommonMessageDialogResponseAsync::CTarselMessageCommonMessageDialogResponseAsync(
    CTarselMessageCommonMessageDialogResponseAsyncMessageType type, std::wstring TCID, long Cookie, bool Cancelled,
    bool DontShowAgain)
    : Tarsel::CTarselMessageTypes(type), m_TCID(std::move(TCID)), m_Cookie(Cookie), m_Cancelled(Cancelled),
      m_DontShowAgain(DontShowAgain)
{
}

// Leaves m_Cookie at its default of 0. The two flags are both bool, so swapping them compiles
// without complaint; the order is cancelled first, then do not show again.
CommonMessageDialogResponseAsync::CTarselMessageCommonMessageDialogResponseAsync(
    CTarselMessageCommonMessageDialogResponseAsyncMisc1MessageType type, std::wstring TCID, bool Cancelled,
    bool DontShowAgain)
    : Tarsel::CTarselMessageTypes(type), m_TCID(std::move(TCID)), m_Cancelled(Cancelled), m_DontShowAgain(DontShowAgain)
{
}

TSL_PLAIN_GETTER(const std::wstring CommonMessageDialogResponseAsync::GetTCID() const, TCID)

TSL_GETTER(const long CommonMessageDialogResponseAsync::GetCookie() const, Cookie)

TSL_PLAIN_GETTER(const bool CommonMessageDialogResponseAsync::GetCancelled() const, Cancelled)
TSL_PLAIN_GETTER(const bool CommonMessageDialogResponseAsync::GetDontShowAgain() const, DontShowAgain)

TSL_DEFINE_MESSAGE(CTarselMessageCommonMessageDialogResponseAsync, "{466EE0AD-4A71-4E35-9A5B-F44DF75C12FD}")
