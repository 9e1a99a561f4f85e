// A notice of an outcome of the global delivery: types 2 and 4 carry Result, a
// wide ResultString and ResultInfo (fields of this message of their own); types
// 1 and 3 carry the type alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageEmdGlobalDeliveryStatusNotification : public Tarsel::CTarselMessageAsync,
                                                                  public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdGlobalDeliveryStatusNotificationMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageEmdGlobalDeliveryStatusNotificationMisc1MessageType : long { Type2 = 2, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageEmdGlobalDeliveryStatusNotification)
    explicit CTarselMessageEmdGlobalDeliveryStatusNotification(
        CTarselMessageEmdGlobalDeliveryStatusNotificationMessageType type);
    CTarselMessageEmdGlobalDeliveryStatusNotification(
        CTarselMessageEmdGlobalDeliveryStatusNotificationMisc1MessageType type, long Result, std::wstring ResultString,
        std::wstring ResultInfo);

    long GetResult() const;
    std::wstring GetResultString() const;
    std::wstring GetResultInfo() const;

private:
    long m_Result = 0;
    std::wstring m_ResultString;
    std::wstring m_ResultInfo;
};
