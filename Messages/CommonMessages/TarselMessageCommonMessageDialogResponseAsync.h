// Message-dialog answer: the component identifier of the dialog's sender, whether
// the dialog was cancelled and whether the user asked not to see it again; type 1
// also returns the dialog's cookie.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageCommonMessageDialogResponseAsync : public Tarsel::CTarselMessageAsync,
                                                               public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCommonMessageDialogResponseAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageCommonMessageDialogResponseAsyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCommonMessageDialogResponseAsync)
    CTarselMessageCommonMessageDialogResponseAsync(CTarselMessageCommonMessageDialogResponseAsyncMessageType type,
                                                   std::wstring TCID, long Cookie, bool Cancelled, bool DontShowAgain);
    CTarselMessageCommonMessageDialogResponseAsync(CTarselMessageCommonMessageDialogResponseAsyncMisc1MessageType type,
                                                   std::wstring TCID, bool Cancelled, bool DontShowAgain);

    // Only the cookie depends on the type; the other fields are read whatever it is.
    const std::wstring GetTCID() const;
    const long GetCookie() const;
    const bool GetCancelled() const;
    const bool GetDontShowAgain() const;

private:
    std::wstring m_TCID;
    long m_Cookie = 0;
    bool m_Cancelled = false;
    bool m_DontShowAgain = false;
};
