// Service source: asks for the service source's address; the result carries it.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Pairs a request that carries nothing but its type with a result that holds an address. The
// result is declared early because the request's base needs its name.
class CTarselMessageCoreAppLogicServiceSourceSyncResult;

class TSL_API CTarselMessageCoreAppLogicServiceSourceSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicServiceSourceSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCoreAppLogicServiceSourceSyncMessageType : long { Type1 = 1 };

    // The constructor is explicit because it takes one argument: an enumerator does not turn into
    // a message unnoticed.
    TSL_MESSAGE(CTarselMessageCoreAppLogicServiceSourceSync)
    explicit CTarselMessageCoreAppLogicServiceSourceSync(CTarselMessageCoreAppLogicServiceSourceSyncMessageType type);
};

class TSL_API CTarselMessageCoreAppLogicServiceSourceSyncResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCoreAppLogicServiceSourceSyncResult, CTarselMessageCoreAppLogicServiceSourceSync)

    std::wstring GetUrl() const;
    // Taken by value, so the caller's own string is left alone unless it is moved in.
    void SetUrl(std::wstring Url);

private:
    // Empty until SetUrl has been called.
    std::wstring m_Url;
};
