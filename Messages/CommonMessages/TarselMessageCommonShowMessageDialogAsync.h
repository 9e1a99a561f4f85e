// Message dialog: asks for a dialog to be shown. Its texts travel as text-resource
// identifiers, the message text with a list of argument texts. Type 1 carries an
// error code, a link and one button; type 2 two buttons and the sender's component
// identifier with a cookie; types 3 and 4 only the identifier and the cookie.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declares a notice that covers both showing a dialog and the two types that only refer to one by
// identifier and cookie. The enum of the first constructor argument selects the payload. Message
// arguments can be passed as a list or pushed one at a time after construction; the other fields
// have no setter and must be right when the message is built. There is no paired result class.
class TSL_API CTarselMessageCommonShowMessageDialogAsync : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCommonShowMessageDialogAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageCommonShowMessageDialogAsyncMisc1MessageType : long { Type2 = 2 };
    // Type3 and Type4 share an enum because they carry the same two fields; only the type number
    // tells them apart.
    enum CTarselMessageCommonShowMessageDialogAsyncMisc2MessageType : long { Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageCommonShowMessageDialogAsync)
    CTarselMessageCommonShowMessageDialogAsync(CTarselMessageCommonShowMessageDialogAsyncMessageType type,
                                               std::wstring MessageTextResource, std::wstring ErrorCode,
                                               std::wstring URL, std::wstring LinkTextResource,
                                               std::wstring OKButtonTextResource, long IconType);
    // Same as the overload above plus the argument list, which comes directly after the text it
    // belongs to.
    CTarselMessageCommonShowMessageDialogAsync(CTarselMessageCommonShowMessageDialogAsyncMessageType type,
                                               std::wstring MessageTextResource,
                                               std::vector<std::wstring> MessageTextResourceArguments,
                                               std::wstring ErrorCode, std::wstring URL, std::wstring LinkTextResource,
                                               std::wstring OKButtonTextResource, long IconType);
    // The identifier and the cookie come before the button texts here, where type 1 has its error
    // code and link.
    CTarselMessageCommonShowMessageDialogAsync(CTarselMessageCommonShowMessageDialogAsyncMisc1MessageType type,
                                               std::wstring MessageTextResource, std::wstring TCID, long Cookie,
                                               std::wstring OKButtonTextResource, std::wstring CancelButtonTextResource,
                                               long IconType);
    CTarselMessageCommonShowMessageDialogAsync(CTarselMessageCommonShowMessageDialogAsyncMisc1MessageType type,
                                               std::wstring MessageTextResource,
                                               std::vector<std::wstring> MessageTextResourceArguments,
                                               std::wstring TCID, long Cookie, std::wstring OKButtonTextResource,
                                               std::wstring CancelButtonTextResource, long IconType);
    CTarselMessageCommonShowMessageDialogAsync(CTarselMessageCommonShowMessageDialogAsyncMisc2MessageType type,
                                               std::wstring TCID, long Cookie);

    // Returns a copy, as the other string getters do; the const on it keeps a caller from moving
    // out of the returned string.
    const std::wstring GetTCID() const;
    const long GetCookie() const;
    const std::wstring GetMessageTextResource() const;
    // Returns a reference rather than a copy, so copy the list if it has to be kept apart from the
    // message.
    const std::vector<std::wstring>& GetMessageTextResourceArguments() const;
    // The one way to change a message after construction. Arguments are added one by one, so push
    // them in the order the message text expects.
    void PushMessageTextResourceArguments(const std::wstring& Argument);
    const std::wstring GetErrorCode() const;
    const std::wstring GetURL() const;
    const std::wstring GetLinkTextResource() const;
    const std::wstring GetOKButtonTextResource() const;
    const std::wstring GetCancelButtonTextResource() const;
    const long GetIconType() const;

private:
    std::wstring m_TCID;
    // Type 1 has no cookie and leaves this 0, which a type 2, 3 or 4 message may also hold as a
    // real value.
    long m_Cookie = 0;
    std::wstring m_MessageTextResource;
    std::vector<std::wstring> m_MessageTextResourceArguments;
    // Set by type 1 only, like the URL and the link text; it is a string, so a code has to be
    // turned into text before it is passed.
    std::wstring m_ErrorCode;
    std::wstring m_URL;
    std::wstring m_LinkTextResource;
    std::wstring m_OKButtonTextResource;
    // Set by type 2 only, the type with two buttons.
    std::wstring m_CancelButtonTextResource;
    long m_IconType = 0;
};
