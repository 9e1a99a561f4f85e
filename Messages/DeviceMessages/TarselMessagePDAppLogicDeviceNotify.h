// Application-level device notice: a device with its names, type, collection,
// connection state and capabilities (type 1), or the device alone (types 2 to 5).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Derives from the asynchronous base and names no result class, unlike the synchronous requests,
// which pass theirs as a template argument.
class TSL_API CTarselMessagePDAppLogicDeviceNotify : public Tarsel::CTarselMessageAsync,
                                                     public Tarsel::CTarselMessageTypes {
public:
    // Selects the six-value constructor. Its long and bool arguments convert to one another
    // implicitly, so a swapped CollectionID and IsConnected would still compile.
    enum CTarselMessagePDAppLogicDeviceNotifyMessageType : long { Type1 = 1 };
    // These four share one constructor, so the type value is what tells two such notices about the
    // same device apart.
    enum CTarselMessagePDAppLogicDeviceNotifyMisc1MessageType : long { Type2 = 2, Type3 = 3, Type4 = 4, Type5 = 5 };

    TSL_MESSAGE(CTarselMessagePDAppLogicDeviceNotify)
    CTarselMessagePDAppLogicDeviceNotify(CTarselMessagePDAppLogicDeviceNotifyMessageType type,
                                         std::wstring DeviceUniqueID, std::wstring DeviceName, long DeviceType,
                                         long CollectionID, bool IsConnected, long DeviceCaps);
    CTarselMessagePDAppLogicDeviceNotify(CTarselMessagePDAppLogicDeviceNotifyMisc1MessageType type,
                                         std::wstring DeviceUniqueID);

    const std::wstring GetDeviceUniqueID() const;
    const std::wstring GetDeviceName() const;
    const long GetDeviceType() const;
    const long GetCollectionID() const;
    const bool GetIsConnected() const;
    const long GetDeviceCaps() const;

private:
    std::wstring m_DeviceUniqueID;
    std::wstring m_DeviceName;
    // The initialisers matter for types 2 to 5, whose constructor sets the device id and nothing
    // else.
    long m_DeviceType = 0;
    long m_CollectionID = 0;
    bool m_IsConnected = false;
    long m_DeviceCaps = 0;
};
