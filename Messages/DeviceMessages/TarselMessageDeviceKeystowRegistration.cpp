/*
 * Carries a device's Keystow registration as a one-way message in two shapes: with state and state
 * XML for type 1, or with just the device's id and type for types 2 and 3. The enum passed to the
 * constructor selects the shape, and the layout row for that type lists the same fields.
 */
#include "TarselMessageDeviceKeystowRegistration.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceKeystowRegistration)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(DeviceType, 11),
        TSL_FIELD(DeviceState, 12),
        TSL_FIELD(StateXml, 13),
    };
    // Types 2 and 3 carry identical fields, so only the type number tells a receiver which of them
    // was meant.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, DeviceType, DeviceState, StateXml),
        TSL_ROW((2, 3), DeviceID, DeviceType),
    };
    static constexpr MessageDescriptor descriptor{"DeviceKeystowRegistration", fields, rows};
};

// DeviceID and DeviceType are both strings and side by side, so keep the id first; a swap would
// compile.
CTarselMessageDeviceKeystowRegistration::CTarselMessageDeviceKeystowRegistration(
    CTarselMessageDeviceKeystowRegistrationMessageType type, std::wstring DeviceID, std::wstring DeviceType,
    long DeviceState, std::wstring StateXml)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_DeviceState(DeviceState), m_StateXml(std::move(StateXml))
{
}

// Leaves m_DeviceState at 0 and m_StateXml empty, as neither is in the row for types 2 and 3.
CTarselMessageDeviceKeystowRegistration::CTarselMessageDeviceKeystowRegistration(
    CTarselMessageDeviceKeystowRegistrationMisc1MessageType type, std::wstring DeviceID, std::wstring DeviceType)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType))
{
}

// The two fields found in both rows use TSL_PLAIN_GETTER; the two that only type 1 carries use
// TSL_GETTER.
TSL_PLAIN_GETTER(std::wstring CTarselMessageDeviceKeystowRegistration::GetDeviceID() const, DeviceID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageDeviceKeystowRegistration::GetDeviceType() const, DeviceType)
TSL_GETTER(long CTarselMessageDeviceKeystowRegistration::GetDeviceState() const, DeviceState)
TSL_GETTER(std::wstring CTarselMessageDeviceKeystowRegistration::GetStateXml() const, StateXml)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceKeystowRegistration, "{498264FA-70AB-491F-AE65-D5C25392C073}")
