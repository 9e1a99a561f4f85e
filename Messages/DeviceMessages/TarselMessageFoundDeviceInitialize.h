// Device foundation initialization: hands the component the application's
// identifier and name and the location of its plug-ins.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Being asynchronous, the message has no result class through which the component could report
// whether the initialization worked.
class TSL_API CTarselMessageFoundDeviceInitialize : public Tarsel::CTarselMessageAsync,
                                                    public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDeviceInitializeMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundDeviceInitialize)
    CTarselMessageFoundDeviceInitialize(CTarselMessageFoundDeviceInitializeMessageType type, long ApplicationID,
                                        std::wstring ApplicationName, std::wstring PluginLocation);

    long GetApplicationID() const;
    // The strings are returned by value, so the caller's copy stays valid after the message is
    // gone; keep it in a variable when it is used repeatedly.
    std::wstring GetApplicationName() const;
    std::wstring GetPluginLocation() const;

private:
    long m_ApplicationID = 0;
    std::wstring m_ApplicationName;
    std::wstring m_PluginLocation;
};
