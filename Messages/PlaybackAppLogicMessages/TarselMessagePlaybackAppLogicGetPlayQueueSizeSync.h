// Size of the play queue: the request carries nothing but its type; the result
// answers with the size.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Needed before the request, whose base class takes the result type as a template argument.
class CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult;

class TSL_API CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Callers pass Type1 by name, as a plain integer does not convert to the enum.
    enum CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync)
    explicit CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync(
        CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncMessageType type);
};

class TSL_API CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult : public Tarsel::CTarselMessageResult,
                                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult,
               CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync)

    long GetSize() const;
    // Has no pusher beside it, unlike the list fields of other results, because there is one value
    // to replace.
    void SetSize(long Size);

private:
    // A result whose size was never set therefore reads as 0, the same as an empty queue.
    long m_Size = 0;
};
