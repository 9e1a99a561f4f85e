// Device system notice: tells about one device, by firmware and original name
// (type 1), by id with a registration status (type 2) or by id alone (type 3).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// One class holds the fields of all three forms. The enum of the first constructor argument picks
// the form, so a type cannot be combined with another form's arguments: Type2 with three strings
// does not compile, because one enum does not convert to another.
class TSL_API CTarselMessageDeviceSystemNotify : public Tarsel::CTarselMessageAsync,
                                                 public Tarsel::CTarselMessageTypes {
public:
    // The three enums are unscoped and share the class scope, so an enumerator name can appear in
    // only one of them.
    enum CTarselMessageDeviceSystemNotifyMessageType : long { Type1 = 1 };
    enum CTarselMessageDeviceSystemNotifyMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageDeviceSystemNotifyMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageDeviceSystemNotify)
    CTarselMessageDeviceSystemNotify(CTarselMessageDeviceSystemNotifyMessageType type, std::wstring FirmwareID,
                                     std::wstring DeviceOriginalName, std::wstring SenderTCID);
    CTarselMessageDeviceSystemNotify(CTarselMessageDeviceSystemNotifyMisc1MessageType type, long DeviceID,
                                     long RegistrationStatus, std::wstring SenderTCID);
    CTarselMessageDeviceSystemNotify(CTarselMessageDeviceSystemNotifyMisc2MessageType type, long DeviceID);

    std::wstring GetFirmwareID() const;
    std::wstring GetDeviceOriginalName() const;
    long GetDeviceID() const;
    long GetRegistrationStatus() const;
    std::wstring GetSenderTCID() const;

private:
    std::wstring m_FirmwareID;
    std::wstring m_DeviceOriginalName;
    long m_DeviceID = 0;
    // A 0 is also the default for types 1 and 3, so the value has meaning only together with type
    // 2.
    long m_RegistrationStatus = 0;
    std::wstring m_SenderTCID;
};
