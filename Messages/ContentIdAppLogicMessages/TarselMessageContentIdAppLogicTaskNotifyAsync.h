// The content-identification application logic's task notice about an object.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Derives from the asynchronous base and has no result class, so the receiver has no field through
// which to answer.
class TSL_API CTarselMessageContentIdAppLogicTaskNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                               public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageContentIdAppLogicTaskNotifyAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageContentIdAppLogicTaskNotifyAsync)
    CTarselMessageContentIdAppLogicTaskNotifyAsync(CTarselMessageContentIdAppLogicTaskNotifyAsyncMessageType type,
                                                   long ObjectID);

    // There is no setter; the identifier is fixed when the message is built.
    long GetObjectID() const;

private:
    long m_ObjectID = 0;
};
