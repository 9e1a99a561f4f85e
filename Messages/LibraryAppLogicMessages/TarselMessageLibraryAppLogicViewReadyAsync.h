// Tells that a view is ready, with its size.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Sender and receiver share only this data: the message has no result class and no way to alter
// its numbers once built.
class TSL_API CTarselMessageLibraryAppLogicViewReadyAsync : public Tarsel::CTarselMessageAsync,
                                                            public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicViewReadyAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicViewReadyAsync)
    CTarselMessageLibraryAppLogicViewReadyAsync(CTarselMessageLibraryAppLogicViewReadyAsyncMessageType type,
                                                long ViewID, long ViewSize);

    long GetViewID() const;
    long GetViewSize() const;

private:
    // Both members default to 0 for constructors that do not set them.
    long m_ViewID = 0;
    long m_ViewSize = 0;
};
