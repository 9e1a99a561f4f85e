// A request about the persistence of the download queue: two types, no fields;
// the result answers with its code and text alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

class CTarselMessageEmdDeliveryQueuePersistanceResult;

class TSL_API CTarselMessageEmdDeliveryQueuePersistance
    : public Tarsel::CTarselMessageSync<CTarselMessageEmdDeliveryQueuePersistanceResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdDeliveryQueuePersistanceMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageEmdDeliveryQueuePersistance)
    explicit CTarselMessageEmdDeliveryQueuePersistance(CTarselMessageEmdDeliveryQueuePersistanceMessageType type);
};

class TSL_API CTarselMessageEmdDeliveryQueuePersistanceResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageEmdDeliveryQueuePersistanceResult, CTarselMessageEmdDeliveryQueuePersistance)
};
