// Shutdown query: asks whether a component can shut down; the result says so.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declared ahead because the request's base class names the result, while the result in turn names
// the request.
class CTarselMessageCommonShutdownSyncResult;

class TSL_API CTarselMessageCommonShutdownSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCommonShutdownSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Both types share one constructor, as neither carries a value.
    enum CTarselMessageCommonShutdownSyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCommonShutdownSync)
    explicit CTarselMessageCommonShutdownSync(CTarselMessageCommonShutdownSyncMessageType type);
};

class TSL_API CTarselMessageCommonShutdownSyncResult : public Tarsel::CTarselMessageResult,
                                                       public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCommonShutdownSyncResult, CTarselMessageCommonShutdownSync)

    bool GetbCanShutdown() const;
    void SetbCanShutdown(bool bCanShutdown);

private:
    // Starts as false, so a result on which the flag was never set says that shutdown is not
    // possible.
    bool m_bCanShutdown = false;
};
