// Application-level device information: a device together with the name its
// user gave it.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Here the device is identified by a string, unlike the messages that use a numeric DeviceID, so
// the two kinds of id cannot be exchanged.
class TSL_API CTarselMessagePDAppLogicDeviceInformation : public Tarsel::CTarselMessageAsync,
                                                          public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePDAppLogicDeviceInformationMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePDAppLogicDeviceInformation)
    CTarselMessagePDAppLogicDeviceInformation(CTarselMessagePDAppLogicDeviceInformationMessageType type,
                                              std::wstring DeviceUniqueID, std::wstring UserDeviceName);

    const std::wstring GetDeviceUniqueID() const;
    const std::wstring GetUserDeviceName() const;

private:
    // Both strings start empty and are set together by the constructor that takes a type.
    std::wstring m_DeviceUniqueID;
    std::wstring m_UserDeviceName;
};
