// Keystow registration of a portable device: its state (type 1) or the device
// alone (types 2 and 3).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// One-way, with no result class. DeviceID is text here, while the device information messages use
// a long, so the two kinds of id cannot be passed for one another.
class TSL_API CTarselMessageDeviceKeystowRegistration : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDeviceKeystowRegistrationMessageType : long { Type1 = 1 };
    // Kept apart from Type1 so that the compiler ties each type to its constructor: Type2 together
    // with a state and XML matches no overload.
    enum CTarselMessageDeviceKeystowRegistrationMisc1MessageType : long { Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageDeviceKeystowRegistration)
    CTarselMessageDeviceKeystowRegistration(CTarselMessageDeviceKeystowRegistrationMessageType type,
                                            std::wstring DeviceID, std::wstring DeviceType, long DeviceState,
                                            std::wstring StateXml);
    CTarselMessageDeviceKeystowRegistration(CTarselMessageDeviceKeystowRegistrationMisc1MessageType type,
                                            std::wstring DeviceID, std::wstring DeviceType);

    std::wstring GetDeviceID() const;
    std::wstring GetDeviceType() const;
    long GetDeviceState() const;
    std::wstring GetStateXml() const;

private:
    std::wstring m_DeviceID;
    std::wstring m_DeviceType;
    // Meaningful for type 1 only; in types 2 and 3 the 0 is just the default.
    long m_DeviceState = 0;
    std::wstring m_StateXml;
};
