#include "TarselMessageDeviceInformationNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceInformationNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(Capacity, 11),
        TSL_FIELD(AvailableBytes, 12),
        TSL_COPY_ONLY(UserDeviceName, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, Capacity, AvailableBytes),
    };
    static constexpr MessageDescriptor descriptor{"DeviceInformationNotifyAsync", fields, rows, BagAnyType};
};

CTarselMessageDeviceInformationNotifyAsync::CTarselMessageDeviceInformationNotifyAsync(
    CTarselMessageDeviceInformationNotifyAsyncMessageType type, long DeviceID, double Capacity, double AvailableBytes)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Capacity(Capacity), m_AvailableBytes(AvailableBytes)
{
}

const long CTarselMessageDeviceInformationNotifyAsync::GetDeviceID() const { return m_DeviceID; }
const double CTarselMessageDeviceInformationNotifyAsync::GetCapacity() const { return m_Capacity; }
const double CTarselMessageDeviceInformationNotifyAsync::GetAvailableBytes() const { return m_AvailableBytes; }
const std::wstring CTarselMessageDeviceInformationNotifyAsync::GetUserDeviceName() const { return m_UserDeviceName; }

TSL_DEFINE_MESSAGE(CTarselMessageDeviceInformationNotifyAsync, "{F917FE40-57BE-4E61-9204-41198BB3869C}")
