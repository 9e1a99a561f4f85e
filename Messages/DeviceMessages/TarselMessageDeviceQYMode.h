// Device mode test: asks whether a device passes the mode test (type 1) or hands
// it a mode value (type 2); the result of type 1 answers with the test's outcome.
#pragma once

#include "Messages/framework/TarselMessage.h"

class CTarselMessageDeviceQYModeResult;

class TSL_API CTarselMessageDeviceQYMode : public Tarsel::CTarselMessageSync<CTarselMessageDeviceQYModeResult>,
                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDeviceQYModeMessageType : long { Type1 = 1 };
    enum CTarselMessageDeviceQYModeMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageDeviceQYMode)
    CTarselMessageDeviceQYMode(CTarselMessageDeviceQYModeMessageType type, long DeviceID);
    CTarselMessageDeviceQYMode(CTarselMessageDeviceQYModeMisc1MessageType type, long DeviceID, long Mode);

    const long GetDeviceID() const;
    const long GetMode() const;

private:
    long m_DeviceID = 0;
    long m_Mode = 0;
};

class TSL_API CTarselMessageDeviceQYModeResult : public Tarsel::CTarselMessageResult,
                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageDeviceQYModeResult, CTarselMessageDeviceQYMode)

    bool GetTestResult();
    void SetTestResult(bool TestResult);

private:
    bool m_TestResult = false;
};
