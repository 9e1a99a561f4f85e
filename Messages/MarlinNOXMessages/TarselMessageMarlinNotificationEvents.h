// Events of the rights extension: fourteen types, some bare, some with an outcome
// (Result and a wide ResultString, fields of this message of their own), one
// with a progress value and one with a message type, subtype and string data.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageMarlinNotificationEvents : public Tarsel::CTarselMessageAsync,
                                                       public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageMarlinNotificationEventsMessageType : long {
        Type1 = 1,
        Type3 = 3,
        Type5 = 5,
        Type7 = 7,
        Type10 = 10,
        Type12 = 12
    };
    enum CTarselMessageMarlinNotificationEventsMisc1MessageType : long {
        Type2 = 2,
        Type4 = 4,
        Type6 = 6,
        Type8 = 8,
        Type11 = 11,
        Type13 = 13
    };
    enum CTarselMessageMarlinNotificationEventsMisc2MessageType : long { Type9 = 9 };
    enum CTarselMessageMarlinNotificationEventsMisc3MessageType : long { Type14 = 14 };

    TSL_MESSAGE(CTarselMessageMarlinNotificationEvents)
    explicit CTarselMessageMarlinNotificationEvents(CTarselMessageMarlinNotificationEventsMessageType type);
    CTarselMessageMarlinNotificationEvents(CTarselMessageMarlinNotificationEventsMisc1MessageType type, long Result,
                                           std::wstring ResultString);
    CTarselMessageMarlinNotificationEvents(CTarselMessageMarlinNotificationEventsMisc2MessageType type, long Progress);
    CTarselMessageMarlinNotificationEvents(CTarselMessageMarlinNotificationEventsMisc3MessageType type, long EmdMsgType,
                                           long MsgSubType, long Result, std::wstring ResultString,
                                           std::wstring StringData);

    long GetProgress() const;
    long GetResult() const;
    const std::wstring& GetResultString() const;
    long GetEmdMsgType() const;
    long GetMsgSubType() const;
    const std::wstring& GetStringData() const;

private:
    long m_Progress = 0;
    long m_Result = 0;
    std::wstring m_ResultString;
    long m_EmdMsgType = 0;
    long m_MsgSubType = 0;
    std::wstring m_StringData;
};
