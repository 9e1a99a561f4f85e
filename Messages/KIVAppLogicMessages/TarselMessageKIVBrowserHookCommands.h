// Commands that the online music service's pages raise through the browser's
// hooks: a command of URL, method, parameter and behaviour (type 1), a bare URL
// (types 2 and 3), a transaction command (type 4), an update (type 5) and a
// client action (type 6).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// One class holds the fields of all its commands side by side, so a message of any type has room
// for all of them and fills only those of its own type.
class TSL_API CTarselMessageKIVBrowserHookCommands : public Tarsel::CTarselMessageAsync,
                                                     public Tarsel::CTarselMessageTypes {
public:
    // The numbers in these enums must agree with the types in the layout's rows. A new command
    // needs an enumerator, a row and a constructor that takes its fields.
    enum CTarselMessageKIVBrowserHookCommandsMessageType : long { Type1 = 1 };
    // Both enumerators share one enum because they take the same argument; adding a value here
    // makes it acceptable to the URL constructor.
    enum CTarselMessageKIVBrowserHookCommandsMisc1MessageType : long { Type2 = 2, Type3 = 3 };
    enum CTarselMessageKIVBrowserHookCommandsMisc2MessageType : long { Type4 = 4 };
    enum CTarselMessageKIVBrowserHookCommandsMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageKIVBrowserHookCommandsMisc4MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageKIVBrowserHookCommands)
    CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMessageType type, std::wstring URL,
                                         std::wstring Method, std::wstring Param, std::wstring Behavior);
    // Not explicit, and it needn't be to stop a lone string or type from converting, because it
    // requires two arguments.
    CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc1MessageType type, std::wstring URL);
    CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc2MessageType type,
                                         std::wstring TransType, std::wstring Priority, std::wstring Param1,
                                         std::wstring Param2, std::wstring Param3);
    CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc3MessageType type,
                                         std::wstring identifier1, std::wstring identifier2, std::wstring updateName,
                                         std::wstring newValue);
    CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc4MessageType type, std::wstring Action,
                                         std::wstring ClientParam, std::wstring Param1, std::wstring Param2,
                                         std::wstring Param3);

    // The getters return references, so no text is copied on reading. A caller that needs a value
    // beyond the life of the message has to copy it.
    const std::wstring& GetURL() const;
    const std::wstring& GetMethod() const;
    const std::wstring& GetParam() const;
    const std::wstring& GetBehavior() const;
    const std::wstring& GetTransType() const;
    const std::wstring& GetPriority() const;
    // Read these three together with the type, since both type 4 and type 6 fill them.
    const std::wstring& GetParam1() const;
    const std::wstring& GetParam2() const;
    const std::wstring& GetParam3() const;
    const std::wstring& Getidentifier1() const;
    const std::wstring& Getidentifier2() const;
    const std::wstring& GetupdateName() const;
    const std::wstring& GetnewValue() const;
    const std::wstring& GetAction() const;
    const std::wstring& GetClientParam() const;

private:
    // An empty string here can mean that the type has no such field or that the sender passed an
    // empty text; the type settles which.
    std::wstring m_URL;
    std::wstring m_Method;
    std::wstring m_Param;
    std::wstring m_Behavior;
    std::wstring m_TransType;
    std::wstring m_Priority;
    std::wstring m_Param1;
    std::wstring m_Param2;
    std::wstring m_Param3;
    std::wstring m_identifier1;
    std::wstring m_identifier2;
    std::wstring m_updateName;
    std::wstring m_newValue;
    std::wstring m_Action;
    std::wstring m_ClientParam;
};
