// Shutdown notice: one type, no fields.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCommonShutdownAsync : public Tarsel::CTarselMessageAsync,
                                                  public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCommonShutdownAsyncMessageType : long { Type1 = 1 };

    // The constructor is explicit so that a bare Type1 does not turn into a message by implicit
    // conversion where a message is expected.
    TSL_MESSAGE(CTarselMessageCommonShutdownAsync)
    explicit CTarselMessageCommonShutdownAsync(CTarselMessageCommonShutdownAsyncMessageType type);
};
