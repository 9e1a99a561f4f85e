// A conversion batch's outcome (types 1 to 5) or progress (type 6).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageConversionNotification : public Tarsel::CTarselMessageAsync,
                                                     public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionNotificationMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5
    };
    enum CTarselMessageConversionNotificationMisc1MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageConversionNotification)
    CTarselMessageConversionNotification(CTarselMessageConversionNotificationMessageType type, std::wstring BatchID,
                                         long Result);
    CTarselMessageConversionNotification(CTarselMessageConversionNotificationMisc1MessageType type,
                                         std::wstring BatchID, long Progress);

    std::wstring GetBatchID() const;  // whatever the type
    long GetEvent() const;            // whatever the type
    long GetProgress() const;
    long GetResult() const;

private:
    std::wstring m_BatchID;
    long m_Event = 0;  // travels only by copy
    long m_Progress = 0;
    long m_Result = 0;  // the notice's own outcome code
};
