/*
 * Reports on a device's Keystow registration in a one-way message. Both types name the device by
 * id and type, and type 2 adds a numeric result. Choosing the enum chooses the constructor, which
 * stores exactly the fields in that type's row.
 */
#include "TarselMessageDeviceKeystowRegistrationNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceKeystowRegistrationNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(DeviceType, 11),
        TSL_FIELD(Result, 12),
    };
    // Type 2 is type 1 plus Result, so code that needs only the device can treat both alike.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, DeviceType),
        TSL_ROW((2), DeviceID, DeviceType, Result),
    };
    static constexpr MessageDescriptor descriptor{"DeviceKeystowRegistrationNotify", fields, rows};
};

// Sets no result, so m_Result stays 0 and says nothing about the outcome.
CTarselMessageDeviceKeystowRegistrationNotify::CTarselMessageDeviceKeystowRegistrationNotify(
    CTarselMessageDeviceKeystowRegistrationNotifyMessageType type, std::wstring DeviceID, std::wstring DeviceType)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType))
{
}

// The result is stored as passed, with no check of its range.
CTarselMessageDeviceKeystowRegistrationNotify::CTarselMessageDeviceKeystowRegistrationNotify(
    CTarselMessageDeviceKeystowRegistrationNotifyMisc1MessageType type, std::wstring DeviceID, std::wstring DeviceType,
    long Result)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_Result(Result)
{
}

// Only Result uses TSL_GETTER, being the one field that type 1 lacks.
TSL_PLAIN_GETTER(std::wstring CTarselMessageDeviceKeystowRegistrationNotify::GetDeviceID() const, DeviceID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageDeviceKeystowRegistrationNotify::GetDeviceType() const, DeviceType)
TSL_GETTER(long CTarselMessageDeviceKeystowRegistrationNotify::GetResult() const, Result)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceKeystowRegistrationNotify, "{411E62BA-B071-48B9-8B2B-C3FF7F1672E3}")
