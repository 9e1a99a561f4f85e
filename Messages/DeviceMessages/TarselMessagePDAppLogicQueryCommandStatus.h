// Command status query: asks for the status of the application logic's device
// commands; the result answers with its result code and string alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

class CTarselMessagePDAppLogicQueryCommandStatusResult;

class TSL_API CTarselMessagePDAppLogicQueryCommandStatus
    : public Tarsel::CTarselMessageSync<CTarselMessagePDAppLogicQueryCommandStatusResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePDAppLogicQueryCommandStatusMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePDAppLogicQueryCommandStatus)
    explicit CTarselMessagePDAppLogicQueryCommandStatus(CTarselMessagePDAppLogicQueryCommandStatusMessageType type);
};

class TSL_API CTarselMessagePDAppLogicQueryCommandStatusResult : public Tarsel::CTarselMessageResult,
                                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePDAppLogicQueryCommandStatusResult, CTarselMessagePDAppLogicQueryCommandStatus)
};
