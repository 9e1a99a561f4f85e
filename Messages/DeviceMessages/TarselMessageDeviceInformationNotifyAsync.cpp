/*
 * Builds a one-way notice that reports a device's capacity and free space. Its constructor stores
 * the type and the three fields that type 1 lists, and the getters read them back; with no
 * setters, those values stay as they were built.
 */
#include "TarselMessageDeviceInformationNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceInformationNotifyAsync)
{
    // UserDeviceName has an id like the others, but it is in no row and no constructor parameter,
    // hence its separate macro.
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

// Total first, free space second: both are doubles, so the compiler accepts them in either order.
CTarselMessageDeviceInformationNotifyAsync::CTarselMessageDeviceInformationNotifyAsync(
    CTarselMessageDeviceInformationNotifyAsyncMessageType type, long DeviceID, double Capacity, double AvailableBytes)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Capacity(Capacity), m_AvailableBytes(AvailableBytes)
{
}

TSL_PLAIN_GETTER(const long CTarselMessageDeviceInformationNotifyAsync::GetDeviceID() const, DeviceID)
TSL_PLAIN_GETTER(const double CTarselMessageDeviceInformationNotifyAsync::GetCapacity() const, Capacity)
TSL_PLAIN_GETTER(const double CTarselMessageDeviceInformationNotifyAsync::GetAvailableBytes() const, AvailableBytes)
TSL_PLAIN_GETTER(const std::wstring CTarselMessageDeviceInformationNotifyAsync::GetUserDeviceName() const,
                 UserDeviceName)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceInformationNotifyAsync, "{F917FE40-57BE-4E61-9204-41198BB3869C}")
