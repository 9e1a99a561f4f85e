// The play queue's view has changed: the view and the queue's size.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Derives from the async base, which takes no result type, so the sender gets no answer object to
// read.
class TSL_API CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                                              public Tarsel::CTarselMessageTypes {
public:
    // A single type, but still an enum, to keep a plain integer from being passed as the type.
    enum CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync)
    CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync(
        CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsyncMessageType type, long PlayQueueViewID, long Size);

    long GetPlayQueueViewID() const;
    long GetSize() const;

private:
    // Without setters in this class, the values are chosen when the notification is built.
    long m_PlayQueueViewID = 0;
    long m_Size = 0;
};
