// Connected-device information query: asks for the names of the connected
// devices (type 1) or, for one named device, its friendly name, category name
// and device identifier (type 2); the result carries the answer.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request below names its result type as a template argument before that class is defined, so
// the name has to be declared first.
class CTarselMessageQueryConnectedDeviceInfoResult;

class TSL_API CTarselMessageQueryConnectedDeviceInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageQueryConnectedDeviceInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each type has an enum of its own so that overload resolution picks the constructor: Type1
    // fits the one without a name, Type2 the one that also takes a device name. One merged enum
    // would let a type be paired with the wrong arguments.
    enum CTarselMessageQueryConnectedDeviceInfoMessageType : long { Type1 = 1 };
    enum CTarselMessageQueryConnectedDeviceInfoMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageQueryConnectedDeviceInfo)
    explicit CTarselMessageQueryConnectedDeviceInfo(CTarselMessageQueryConnectedDeviceInfoMessageType type);
    CTarselMessageQueryConnectedDeviceInfo(CTarselMessageQueryConnectedDeviceInfoMisc1MessageType type,
                                           std::wstring DeviceName);

    std::wstring GetDeviceName() const;

private:
    // The type 1 constructor takes no name to put here, so check the message type before relying
    // on the content.
    std::wstring m_DeviceName;
};

// One class carries both kinds of answer, so a reader has to know the type to tell which members
// are meaningful.
class TSL_API CTarselMessageQueryConnectedDeviceInfoResult : public Tarsel::CTarselMessageResult,
                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageQueryConnectedDeviceInfoResult, CTarselMessageQueryConnectedDeviceInfo)

    const std::vector<std::wstring>& GetDeviceNameVec() const;
    void SetDeviceNameVec(const std::vector<std::wstring>& DeviceNameVec);
    void PushDeviceNameVec(const std::wstring& DeviceName);
    std::wstring GetFriendlyName() const;
    void SetFriendlyName(std::wstring FriendlyName);
    std::wstring GetCategoryName() const;
    void SetCategoryName(std::wstring CategoryName);
    std::wstring GetDeviceID() const;
    void SetDeviceID(std::wstring DeviceID);

private:
    std::vector<std::wstring> m_DeviceNameVec;
    std::wstring m_FriendlyName;
    std::wstring m_CategoryName;
    std::wstring m_DeviceID;
};
