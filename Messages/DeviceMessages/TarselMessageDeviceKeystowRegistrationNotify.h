// Keystow registration notice: a report about a device's Keystow registration,
// with a result for type 2.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// One-way like the registration message, and with the same text form of DeviceID and DeviceType,
// so both values can be carried over from one to the other unchanged.
class TSL_API CTarselMessageDeviceKeystowRegistrationNotify : public Tarsel::CTarselMessageAsync,
                                                              public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDeviceKeystowRegistrationNotifyMessageType : long { Type1 = 1 };
    // A separate enum makes the result compulsory: Type2 without it does not compile, nor does
    // Type1 with it.
    enum CTarselMessageDeviceKeystowRegistrationNotifyMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageDeviceKeystowRegistrationNotify)
    CTarselMessageDeviceKeystowRegistrationNotify(CTarselMessageDeviceKeystowRegistrationNotifyMessageType type,
                                                  std::wstring DeviceID, std::wstring DeviceType);
    CTarselMessageDeviceKeystowRegistrationNotify(CTarselMessageDeviceKeystowRegistrationNotifyMisc1MessageType type,
                                                  std::wstring DeviceID, std::wstring DeviceType, long Result);

    std::wstring GetDeviceID() const;
    std::wstring GetDeviceType() const;
    long GetResult() const;

private:
    std::wstring m_DeviceID;
    std::wstring m_DeviceType;
    // Check the type before reading this, since 0 is also what a type 1 notice holds.
    long m_Result = 0;
};
