// A one-way operation on one delivery group of the download queue.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Carries its own type numbers, separate from those of the synchronous group message, where types
// 1 to 3 exist.
class TSL_API CTarselMessageEmdDeliveryGroupManagementAsync : public Tarsel::CTarselMessageAsync,
                                                              public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdDeliveryGroupManagementAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageEmdDeliveryGroupManagementAsync)
    CTarselMessageEmdDeliveryGroupManagementAsync(CTarselMessageEmdDeliveryGroupManagementAsyncMessageType type,
                                                  long GroupID);

    long GetGroupID() const;

private:
    // Starts at 0 and is set by the constructor that takes a group id.
    long m_GroupID = 0;
};
