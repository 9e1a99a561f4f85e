// Device foundation commands: a command to the device foundation component that
// names one device.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFoundDeviceCommands : public Tarsel::CTarselMessageAsync,
                                                  public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDeviceCommandsMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageFoundDeviceCommands)
    CTarselMessageFoundDeviceCommands(CTarselMessageFoundDeviceCommandsMessageType type, long DeviceID);

    long GetDeviceID() const;

private:
    long m_DeviceID = 0;
};
