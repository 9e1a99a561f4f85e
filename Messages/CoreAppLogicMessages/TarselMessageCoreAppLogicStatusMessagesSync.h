// Status messages: a request to the core application logic about status messages.
// Type 1 carries nothing and is answered with a status identifier; types 2 to 4
// name a status, type 5 a status with a percentage.
#pragma once

#include "Messages/framework/TarselMessage.h"

// The request's base template takes the result class as its argument before that class is defined,
// and the result in turn names the request, so one of the two has to be declared ahead.
class CTarselMessageCoreAppLogicStatusMessagesSyncResult;

class TSL_API CTarselMessageCoreAppLogicStatusMessagesSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicStatusMessagesSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCoreAppLogicStatusMessagesSyncMessageType : long { Type1 = 1 };
    // These three share one enum because they share one payload, so a single constructor serves
    // them. Type5 is kept apart as it also needs a percentage.
    enum CTarselMessageCoreAppLogicStatusMessagesSyncMisc1MessageType : long { Type2 = 2, Type3 = 3, Type4 = 4 };
    enum CTarselMessageCoreAppLogicStatusMessagesSyncMisc2MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicStatusMessagesSync)
    explicit CTarselMessageCoreAppLogicStatusMessagesSync(CTarselMessageCoreAppLogicStatusMessagesSyncMessageType type);
    CTarselMessageCoreAppLogicStatusMessagesSync(CTarselMessageCoreAppLogicStatusMessagesSyncMisc1MessageType type,
                                                 long StatusID);
    CTarselMessageCoreAppLogicStatusMessagesSync(CTarselMessageCoreAppLogicStatusMessagesSyncMisc2MessageType type,
                                                 long StatusID, long Percent);

    long GetStatusID() const;
    long GetPercent() const;

private:
    long m_StatusID = 0;
    long m_Percent = 0;
};

class TSL_API CTarselMessageCoreAppLogicStatusMessagesSyncResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCoreAppLogicStatusMessagesSyncResult, CTarselMessageCoreAppLogicStatusMessagesSync)

    long GetStatusID() const;
    // Fills the answer to a type 1 request. The result rows for types 2 to 5 list no StatusID, so
    // a value set for them is not part of their layout.
    void SetStatusID(long StatusID);

private:
    long m_StatusID = 0;
};
