// A notice about one delivery group: the group alone (1), with a status (2), or
// with an outcome (3; Result, a wide ResultString and ResultInfo are fields of
// this message of their own).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Derives from the asynchronous base and names no result class, which is why an outcome has to
// travel in fields of the message itself.
class TSL_API CTarselMessageEmdDeliveryGroupStatusNotification : public Tarsel::CTarselMessageAsync,
                                                                 public Tarsel::CTarselMessageTypes {
public:
    // One enum for each set of fields: the enumerator picks the constructor, so Type2 cannot be
    // given without a status, nor Type3 without its outcome and both texts.
    enum CTarselMessageEmdDeliveryGroupStatusNotificationMessageType : long { Type1 = 1 };
    enum CTarselMessageEmdDeliveryGroupStatusNotificationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageEmdDeliveryGroupStatusNotificationMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageEmdDeliveryGroupStatusNotification)
    CTarselMessageEmdDeliveryGroupStatusNotification(CTarselMessageEmdDeliveryGroupStatusNotificationMessageType type,
                                                     long GroupID);
    CTarselMessageEmdDeliveryGroupStatusNotification(
        CTarselMessageEmdDeliveryGroupStatusNotificationMisc1MessageType type, long GroupID, long Status);
    CTarselMessageEmdDeliveryGroupStatusNotification(
        CTarselMessageEmdDeliveryGroupStatusNotificationMisc2MessageType type, long GroupID, long Result,
        std::wstring ResultString, std::wstring ResultInfo);

    long GetGroupID() const;
    long GetStatus() const;
    long GetResult() const;
    std::wstring GetResultString() const;
    std::wstring GetResultInfo() const;

private:
    long m_GroupID = 0;
    long m_Status = 0;
    // Stays 0 for types 1 and 2, where it is merely the default and not an outcome; look at the
    // message type before reading a meaning into it.
    long m_Result = 0;
    std::wstring m_ResultString;
    std::wstring m_ResultInfo;
};
