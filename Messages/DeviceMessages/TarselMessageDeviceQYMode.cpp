/*
 * Defines a request that either runs with a device alone (type 1) or also hands over a mode (type
 * 2), together with its result. The request type decides what comes back: type 1 has a test
 * result, type 2 no fields at all.
 */
#include "TarselMessageDeviceQYMode.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceQYMode)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(Mode, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID),
        TSL_ROW((2), DeviceID, Mode),
    };
    static constexpr MessageDescriptor descriptor{"DeviceQYMode", fields, rows};
};

TSL_LAYOUT(CTarselMessageDeviceQYModeResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TestResult, 10),
    };
    // Type 2 has a row with no fields, so it is still listed as a known type although its result
    // carries no data.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TestResult),
        TSL_ROW((2)),
    };
    static constexpr MessageDescriptor descriptor{"DeviceQYModeResultByType", fields, rows};
};

// Type 1 takes no mode, and Mode is not in its row.
CTarselMessageDeviceQYMode::CTarselMessageDeviceQYMode(CTarselMessageDeviceQYModeMessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// Mode is stored as given, with no range check.
CTarselMessageDeviceQYMode::CTarselMessageDeviceQYMode(CTarselMessageDeviceQYModeMisc1MessageType type, long DeviceID,
                                                       long Mode)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Mode(Mode)
{
}

// Mode uses TSL_GETTER because type 1 lacks it, while DeviceID is in both rows.
TSL_PLAIN_GETTER(const long CTarselMessageDeviceQYMode::GetDeviceID() const, DeviceID)
TSL_GETTER(const long CTarselMessageDeviceQYMode::GetMode() const, Mode)

TSL_DEFINE_REQUEST(CTarselMessageDeviceQYMode, "{AC1BB385-1D87-49A2-96EC-0D75EA1CAE38}")

TSL_GETTER(bool CTarselMessageDeviceQYModeResult::GetTestResult(), TestResult)
TSL_SETTER(void CTarselMessageDeviceQYModeResult::SetTestResult(bool TestResult), TestResult)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceQYModeResult, "{0EF2A18E-2ED3-4C9D-9DA7-628070241806}")
