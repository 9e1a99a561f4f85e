// Marlin registration notice: a report about a device's Marlin registration;
// some types add a result.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// The sixteen types need just two constructors, because they differ in number but have only two
// sets of fields. The type number is thus what tells apart notices with equal contents.
class TSL_API CTarselMessageDeviceMarlinRegistrationNotify : public Tarsel::CTarselMessageAsync,
                                                             public Tarsel::CTarselMessageTypes {
public:
    // Types without a result. The numbers interleave with those of the other enum, so a new type
    // must take a number unused in both.
    enum CTarselMessageDeviceMarlinRegistrationNotifyMessageType : long {
        Type1 = 1,
        Type3 = 3,
        Type4 = 4,
        Type6 = 6,
        Type7 = 7,
        Type9 = 9,
        Type10 = 10,
        Type12 = 12,
        Type14 = 14,
        Type15 = 15
    };
    // Types with a result. Passing one of these without the Result argument does not compile, as
    // the shorter constructor accepts only the other enum.
    enum CTarselMessageDeviceMarlinRegistrationNotifyMisc1MessageType : long {
        Type2 = 2,
        Type5 = 5,
        Type8 = 8,
        Type11 = 11,
        Type13 = 13,
        Type16 = 16
    };

    TSL_MESSAGE(CTarselMessageDeviceMarlinRegistrationNotify)
    CTarselMessageDeviceMarlinRegistrationNotify(CTarselMessageDeviceMarlinRegistrationNotifyMessageType type,
                                                 std::wstring DeviceID, std::wstring DeviceType);
    CTarselMessageDeviceMarlinRegistrationNotify(CTarselMessageDeviceMarlinRegistrationNotifyMisc1MessageType type,
                                                 std::wstring DeviceID, std::wstring DeviceType, long Result);

    std::wstring GetDeviceID() const;
    std::wstring GetDeviceType() const;
    long GetResult() const;

private:
    std::wstring m_DeviceID;
    std::wstring m_DeviceType;
    // Stays 0 when the constructor without a result is used, so check the type before reading 0 as
    // an outcome.
    long m_Result = 0;
};
