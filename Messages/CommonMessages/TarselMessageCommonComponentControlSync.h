// Component control: a request with two types and no fields, and its result.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declares a request that says what it wants through its type alone, and a result that adds no
// data beyond its base classes. The two name each other, the request through its base class and
// the result through its macro.
class CTarselMessageCommonComponentControlSyncResult;

class TSL_API CTarselMessageCommonComponentControlSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCommonComponentControlSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Both types share one enum and one constructor because neither carries a payload.
    enum CTarselMessageCommonComponentControlSyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCommonComponentControlSync)
    explicit CTarselMessageCommonComponentControlSync(CTarselMessageCommonComponentControlSyncMessageType type);
};

class TSL_API CTarselMessageCommonComponentControlSyncResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCommonComponentControlSyncResult, CTarselMessageCommonComponentControlSync)
};
