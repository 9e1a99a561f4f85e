// Status message: asks for a status message to be shown, as plain text (types 1
// and 3) or as a text-resource identifier with argument texts (types 2 and 4),
// each with a duration and a pop-up flag; type 2 adds a button type and extra
// data. Every type carries the sender's cookie; type 5 carries nothing else.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// One class covers all five message types. It has no setters: apart from the argument texts, which
// can be appended, the field values come in through the constructors.
class TSL_API CTarselMessageCommonShowStatusMessageAsync : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    // Each enum groups the types that take the same constructor parameters. Because the enums are
    // distinct C++ types, passing Type4 rather than Type2 selects another overload, and a field
    // set that does not fit the type fails to compile.
    enum CTarselMessageCommonShowStatusMessageAsyncMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageCommonShowStatusMessageAsyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageCommonShowStatusMessageAsyncMisc2MessageType : long { Type4 = 4 };
    enum CTarselMessageCommonShowStatusMessageAsyncMisc3MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageCommonShowStatusMessageAsync)
    CTarselMessageCommonShowStatusMessageAsync(CTarselMessageCommonShowStatusMessageAsyncMessageType type,
                                               std::wstring MessageText, long Cookie, long Duration, bool PopUpNow);
    CTarselMessageCommonShowStatusMessageAsync(CTarselMessageCommonShowStatusMessageAsyncMisc1MessageType type,
                                               std::wstring MessageTextResource, long ButtonType, long ExtraData,
                                               long Cookie, long Duration, bool PopUpNow);
    // ButtonType, ExtraData, Cookie and Duration are all long, so the compiler accepts them in a
    // wrong order; callers must keep to this one.
    CTarselMessageCommonShowStatusMessageAsync(CTarselMessageCommonShowStatusMessageAsyncMisc1MessageType type,
                                               std::wstring MessageTextResource,
                                               std::vector<std::wstring> MessageTextResourceArguments, long ButtonType,
                                               long ExtraData, long Cookie, long Duration, bool PopUpNow);
    CTarselMessageCommonShowStatusMessageAsync(CTarselMessageCommonShowStatusMessageAsyncMisc2MessageType type,
                                               std::wstring MessageTextResource, long Cookie, long Duration,
                                               bool PopUpNow);
    CTarselMessageCommonShowStatusMessageAsync(CTarselMessageCommonShowStatusMessageAsyncMisc2MessageType type,
                                               std::wstring MessageTextResource,
                                               std::vector<std::wstring> MessageTextResourceArguments, long Cookie,
                                               long Duration, bool PopUpNow);
    CTarselMessageCommonShowStatusMessageAsync(CTarselMessageCommonShowStatusMessageAsyncMisc3MessageType type,
                                               long Cookie);

    // The cookie is read whatever the type.
    long GetCookie() const;
    // Belongs to types 1 and 3; the other types name no plain text in their rows.
    std::wstring GetMessageText() const;
    // Belongs to types 2 and 4, which name a text resource in place of the text.
    std::wstring GetMessageTextResource() const;
    const std::vector<std::wstring>& GetMessageTextResourceArguments() const;
    // Adds one argument text to a message that already exists, so types 2 and 4 can start from the
    // constructor without a list and be filled step by step.
    void PushMessageTextResourceArguments(const std::wstring& Argument);
    // Belongs to type 2 alone, as does the extra data.
    long GetButtonType() const;
    long GetExtraData() const;
    // Belongs to types 1 to 4, as does the pop-up flag; type 5 has neither.
    long GetDuration() const;
    bool GetPopUpNow() const;

private:
    // The defaults here matter because no constructor sets every member: those outside the type's
    // row keep the value given here.
    long m_Cookie = 0;
    std::wstring m_MessageText;
    std::wstring m_MessageTextResource;
    std::vector<std::wstring> m_MessageTextResourceArguments;
    long m_ButtonType = 0;
    long m_ExtraData = 0;
    long m_Duration = 0;
    bool m_PopUpNow = false;
};
