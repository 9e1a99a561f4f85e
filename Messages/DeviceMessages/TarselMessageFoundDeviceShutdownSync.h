// Device foundation shutdown query: asks the component whether it can shut
// down; the result answers with bCanShutdown.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Needed before the request class, whose base takes the result type as a template argument.
class CTarselMessageFoundDeviceShutdownSyncResult;

class TSL_API CTarselMessageFoundDeviceShutdownSync
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDeviceShutdownSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDeviceShutdownSyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundDeviceShutdownSync)
    explicit CTarselMessageFoundDeviceShutdownSync(CTarselMessageFoundDeviceShutdownSyncMessageType type);
};

// Carries the answer to either type of request.
class TSL_API CTarselMessageFoundDeviceShutdownSyncResult : public Tarsel::CTarselMessageResult,
                                                            public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDeviceShutdownSyncResult, CTarselMessageFoundDeviceShutdownSync)

    bool GetbCanShutdown();
    void SetbCanShutdown(bool bCanShutdown);

private:
    // Starts as false, so a result in which nobody has set the flag reads as "cannot shut down"; a
    // handler that agrees has to call SetbCanShutdown(true).
    bool m_bCanShutdown = false;
};
