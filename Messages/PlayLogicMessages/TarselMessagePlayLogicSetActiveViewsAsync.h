// Active views: tells the play logic which view is active.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Derives from the asynchronous base and names no result type, so the class gives the sender no
// typed answer.
class TSL_API CTarselMessagePlayLogicSetActiveViewsAsync : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    // One enum for both values, since either type needs the same ViewID parameter.
    enum CTarselMessagePlayLogicSetActiveViewsAsyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessagePlayLogicSetActiveViewsAsync)
    CTarselMessagePlayLogicSetActiveViewsAsync(CTarselMessagePlayLogicSetActiveViewsAsyncMessageType type, long ViewID);

    long GetViewID() const;

private:
    long m_ViewID = 0;
};
