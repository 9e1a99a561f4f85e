/*
 * Defines a one-way message that pairs a device's unique id with a user device name. Both strings
 * are given at construction and then read through getters; the class declares no setters. The
 * layout lists both under the single type, 1.
 */
#include "TarselMessagePDAppLogicDeviceInformation.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePDAppLogicDeviceInformation)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceUniqueID, 10),
        TSL_FIELD(UserDeviceName, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceUniqueID, UserDeviceName),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicDeviceInformation", fields, rows, BagAnyType};
};

// Both arguments are strings, so the compiler does not catch a swap: the unique id comes first,
// then the name.
CTarselMessagePDAppLogicDeviceInformation::CTarselMessagePDAppLogicDeviceInformation(
    CTarselMessagePDAppLogicDeviceInformationMessageType type, std::wstring DeviceUniqueID, std::wstring UserDeviceName)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)),
      m_UserDeviceName(std::move(UserDeviceName))
{
}

TSL_PLAIN_GETTER(const std::wstring CTarselMessagePDAppLogicDeviceInformation::GetDeviceUniqueID() const,
                 DeviceUniqueID)
TSL_PLAIN_GETTER(const std::wstring CTarselMessagePDAppLogicDeviceInformation::GetUserDeviceName() const,
                 UserDeviceName)

TSL_DEFINE_MESSAGE(CTarselMessagePDAppLogicDeviceInformation, "{77AF967C-2433-4731-881C-7B5989C8B98F}")
