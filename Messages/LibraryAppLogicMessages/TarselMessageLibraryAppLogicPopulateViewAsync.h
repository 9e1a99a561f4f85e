// Asks the library to populate a view.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Derives from the asynchronous base and names no result, unlike the Sync messages, so a sender
// gets no answer through this class.
class TSL_API CTarselMessageLibraryAppLogicPopulateViewAsync : public Tarsel::CTarselMessageAsync,
                                                               public Tarsel::CTarselMessageTypes {
public:
    // With a single type there is one constructor and one enum.
    enum CTarselMessageLibraryAppLogicPopulateViewAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicPopulateViewAsync)
    CTarselMessageLibraryAppLogicPopulateViewAsync(CTarselMessageLibraryAppLogicPopulateViewAsyncMessageType type,
                                                   long ViewID);

    long GetViewID() const;

private:
    long m_ViewID = 0;
};
