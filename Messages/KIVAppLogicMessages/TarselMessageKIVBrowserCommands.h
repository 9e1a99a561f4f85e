// Commands to the online music service's browser view: one that carries a URL
// (type 1) and four without fields (types 2 to 5).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageKIVBrowserCommands : public Tarsel::CTarselMessageAsync,
                                                 public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageKIVBrowserCommandsMessageType : long { Type1 = 1 };
    enum CTarselMessageKIVBrowserCommandsMisc1MessageType : long { Type2 = 2, Type3 = 3, Type4 = 4, Type5 = 5 };

    TSL_MESSAGE(CTarselMessageKIVBrowserCommands)
    CTarselMessageKIVBrowserCommands(CTarselMessageKIVBrowserCommandsMessageType type, std::wstring URL);
    explicit CTarselMessageKIVBrowserCommands(CTarselMessageKIVBrowserCommandsMisc1MessageType type);

    std::wstring GetURL() const;

private:
    std::wstring m_URL;
};
