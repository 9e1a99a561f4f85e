// Operates the content-identification application logic: type 1 without a value,
// type 2 with a number of seconds. The result answers with its code and text alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

// The request's base class needs this name before the result is defined further down.
class CTarselMessageContentIdAppLogicOperateSyncResult;

class TSL_API CTarselMessageContentIdAppLogicOperateSync
    : public Tarsel::CTarselMessageSync<CTarselMessageContentIdAppLogicOperateSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageContentIdAppLogicOperateSyncMessageType : long { Type1 = 1 };
    // Type2 has an enum of its own so that it cannot be built without seconds: passing it alone
    // matches no constructor.
    enum CTarselMessageContentIdAppLogicOperateSyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageContentIdAppLogicOperateSync)
    explicit CTarselMessageContentIdAppLogicOperateSync(CTarselMessageContentIdAppLogicOperateSyncMessageType type);
    CTarselMessageContentIdAppLogicOperateSync(CTarselMessageContentIdAppLogicOperateSyncMisc1MessageType type,
                                               long Seconds);

    // Meaningful for type 2 only. A 0 can also be the default of a type 1 message, so look at the
    // type before using the value.
    long GetSeconds() const;

private:
    long m_Seconds = 0;
};

// Adds no members, since neither request type has a value to return.
class TSL_API CTarselMessageContentIdAppLogicOperateSyncResult : public Tarsel::CTarselMessageResult,
                                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageContentIdAppLogicOperateSyncResult, CTarselMessageContentIdAppLogicOperateSync)
};
