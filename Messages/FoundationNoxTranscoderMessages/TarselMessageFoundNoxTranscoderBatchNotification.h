// A transcoder foundation batch's outcome (types 1 to 5) or progress (type 6).
#pragma once

#include "Messages/framework/TarselMessage.h"

// Derives from the asynchronous base, which names no result class, unlike the synchronous requests
// with their template argument.
class TSL_API CTarselMessageFoundNoxTranscoderBatchNotification : public Tarsel::CTarselMessageAsync,
                                                                  public Tarsel::CTarselMessageTypes {
public:
    // These types share an enum because they share a constructor and its Result argument.
    enum CTarselMessageFoundNoxTranscoderBatchNotificationMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5
    };
    // Needs an enum type of its own: both constructors take two longs after the type, so with a
    // common enum they would have the same signature and not compile.
    enum CTarselMessageFoundNoxTranscoderBatchNotificationMisc1MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageFoundNoxTranscoderBatchNotification)
    CTarselMessageFoundNoxTranscoderBatchNotification(CTarselMessageFoundNoxTranscoderBatchNotificationMessageType type,
                                                      long BatchID, long Result);
    CTarselMessageFoundNoxTranscoderBatchNotification(
        CTarselMessageFoundNoxTranscoderBatchNotificationMisc1MessageType type, long BatchID, long Progress);

    long GetBatchID() const;  // whatever the type
    // Belongs to type 6.
    long GetProgress() const;
    // Belongs to types 1 to 5.
    long GetResult() const;

private:
    long m_BatchID = 0;
    // Stays 0 in a notice built with an outcome type.
    long m_Progress = 0;
    long m_Result = 0;  // the notice's own outcome code
};
