/*
 * Defines the field layout, constructors and getters of the Marlin registration notice. The layout
 * numbers the fields and lists which of them each group of types has, and the two constructors
 * mirror its two rows. A type moved to the other row must therefore also move to the other enum in
 * the header.
 */
#include "TarselMessageDeviceMarlinRegistrationNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceMarlinRegistrationNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(DeviceType, 11),
        TSL_FIELD(Result, 12),
    };
    // The rows cover types 1 to 16 without gap or overlap. For example, type 5 has DeviceID,
    // DeviceType and Result, while type 6 has only the first two.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3, 4, 6, 7, 9, 10, 12, 14, 15), DeviceID, DeviceType),
        TSL_ROW((2, 5, 8, 11, 13, 16), DeviceID, DeviceType, Result),
    };
    static constexpr MessageDescriptor descriptor{"DeviceMarlinRegistrationNotify", fields, rows};
};

CTarselMessageDeviceMarlinRegistrationNotify::CTarselMessageDeviceMarlinRegistrationNotify(
    CTarselMessageDeviceMarlinRegistrationNotifyMessageType type, std::wstring DeviceID, std::wstring DeviceType)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType))
{
}

CTarselMessageDeviceMarlinRegistrationNotify::CTarselMessageDeviceMarlinRegistrationNotify(
    CTarselMessageDeviceMarlinRegistrationNotifyMisc1MessageType type, std::wstring DeviceID, std::wstring DeviceType,
    long Result)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_Result(Result)
{
}

// DeviceID and DeviceType stand in both rows and use TSL_PLAIN_GETTER; Result is absent from ten
// types and uses TSL_GETTER.
TSL_PLAIN_GETTER(std::wstring CTarselMessageDeviceMarlinRegistrationNotify::GetDeviceID() const, DeviceID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageDeviceMarlinRegistrationNotify::GetDeviceType() const, DeviceType)
TSL_GETTER(long CTarselMessageDeviceMarlinRegistrationNotify::GetResult() const, Result)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceMarlinRegistrationNotify, "{5E9D1C16-34D1-48AF-880F-403B6C0FCD17}")
