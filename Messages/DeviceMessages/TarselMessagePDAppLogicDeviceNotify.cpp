/*
 * Defines the application-level device notice by tying three things together: the numbered fields,
 * the rows that say which fields a message type carries, and the constructors that fill the
 * members. The type given at construction decides which row applies, so a constructor and the row
 * for its types must name the same fields. A new field needs a member, a field entry, a place in a
 * row and a constructor argument.
 */
#include "TarselMessagePDAppLogicDeviceNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePDAppLogicDeviceNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceUniqueID, 10),
        TSL_FIELD(DeviceName, 11),
        TSL_FIELD(DeviceType, 12),
        TSL_FIELD(CollectionID, 13),
        TSL_FIELD(IsConnected, 14),
        TSL_FIELD(DeviceCaps, 15),
    };
    // A type 3 notice falls in the 2 to 5 row and carries the device id alone; its name stays
    // empty and its numbers stay 0.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceUniqueID, DeviceName, DeviceType, CollectionID, IsConnected, DeviceCaps),
        TSL_ROW((TSL_TYPES(2, 5)), DeviceUniqueID),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicDeviceNotify", fields, rows};
};

CTarselMessagePDAppLogicDeviceNotify::CTarselMessagePDAppLogicDeviceNotify(
    CTarselMessagePDAppLogicDeviceNotifyMessageType type, std::wstring DeviceUniqueID, std::wstring DeviceName,
    long DeviceType, long CollectionID, bool IsConnected, long DeviceCaps)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)),
      m_DeviceName(std::move(DeviceName)), m_DeviceType(DeviceType), m_CollectionID(CollectionID),
      m_IsConnected(IsConnected), m_DeviceCaps(DeviceCaps)
{
}

CTarselMessagePDAppLogicDeviceNotify::CTarselMessagePDAppLogicDeviceNotify(
    CTarselMessagePDAppLogicDeviceNotifyMisc1MessageType type, std::wstring DeviceUniqueID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID))
{
}

// DeviceUniqueID is in both rows and has the plain getter; the fields that belong to type 1 alone
// use TSL_GETTER.
TSL_PLAIN_GETTER(const std::wstring CTarselMessagePDAppLogicDeviceNotify::GetDeviceUniqueID() const, DeviceUniqueID)
TSL_GETTER(const std::wstring CTarselMessagePDAppLogicDeviceNotify::GetDeviceName() const, DeviceName)
TSL_GETTER(const long CTarselMessagePDAppLogicDeviceNotify::GetDeviceType() const, DeviceType)
TSL_GETTER(const long CTarselMessagePDAppLogicDeviceNotify::GetCollectionID() const, CollectionID)
TSL_GETTER(const bool CTarselMessagePDAppLogicDeviceNotify::GetIsConnected() const, IsConnected)
TSL_GETTER(const long CTarselMessagePDAppLogicDeviceNotify::GetDeviceCaps() const, DeviceCaps)

// The same GUID as the device system notice; the names tell them apart.
TSL_DEFINE_MESSAGE(CTarselMessagePDAppLogicDeviceNotify, "{4BB47D56-393C-4C15-82EF-AF36C022462E}")
