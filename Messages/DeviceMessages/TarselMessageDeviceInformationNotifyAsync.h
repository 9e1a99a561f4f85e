// Device information notice: a device's capacity and free space.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Derives from CTarselMessageAsync, which names no result class, unlike the synchronous device
// information request.
class TSL_API CTarselMessageDeviceInformationNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDeviceInformationNotifyAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageDeviceInformationNotifyAsync)
    CTarselMessageDeviceInformationNotifyAsync(CTarselMessageDeviceInformationNotifyAsyncMessageType type,
                                               long DeviceID, double Capacity, double AvailableBytes);

    const long GetDeviceID() const;
    const double GetCapacity() const;
    const double GetAvailableBytes() const;
    const std::wstring GetUserDeviceName() const;

private:
    long m_DeviceID = 0;
    // Doubles, matching the two size fields of the device information result, so figures can pass
    // between them without conversion.
    double m_Capacity = 0;
    double m_AvailableBytes = 0;
    // Left out by the constructor above, so it is empty in a message built that way.
    std::wstring m_UserDeviceName;
};
