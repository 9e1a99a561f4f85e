/*
 * Defines a one-way notice about a single device that comes in three forms. Each constructor
 * belongs to one type and fills the fields that the type's row lists, while the other members keep
 * their defaults. The receiver should look at the type first and then read only the fields of that
 * form.
 */
#include "TarselMessageDeviceSystemNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceSystemNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(FirmwareID, 10),
        TSL_FIELD(DeviceOriginalName, 11),
        TSL_FIELD(DeviceID, 12),
        TSL_FIELD(RegistrationStatus, 13),
        TSL_FIELD(SenderTCID, 14),
    };
    // DeviceID is listed for types 2 and 3 but not for type 1, which describes the device by
    // FirmwareID and DeviceOriginalName instead. SenderTCID goes with types 1 and 2 only.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), FirmwareID, DeviceOriginalName, SenderTCID),
        TSL_ROW((2), DeviceID, RegistrationStatus, SenderTCID),
        TSL_ROW((3), DeviceID),
    };
    static constexpr MessageDescriptor descriptor{"DeviceSystemNotify", fields, rows};
};

// Type 1: no device id is given, so m_DeviceID stays 0 and m_RegistrationStatus stays 0 too.
CTarselMessageDeviceSystemNotify::CTarselMessageDeviceSystemNotify(CTarselMessageDeviceSystemNotifyMessageType type,
                                                                   std::wstring FirmwareID,
                                                                   std::wstring DeviceOriginalName,
                                                                   std::wstring SenderTCID)
    : Tarsel::CTarselMessageTypes(type), m_FirmwareID(std::move(FirmwareID)),
      m_DeviceOriginalName(std::move(DeviceOriginalName)), m_SenderTCID(std::move(SenderTCID))
{
}

// Type 2: the two long arguments stand next to each other, so the compiler does not notice if the
// device id and the status are swapped.
CTarselMessageDeviceSystemNotify::CTarselMessageDeviceSystemNotify(
    CTarselMessageDeviceSystemNotifyMisc1MessageType type, long DeviceID, long RegistrationStatus,
    std::wstring SenderTCID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_RegistrationStatus(RegistrationStatus),
      m_SenderTCID(std::move(SenderTCID))
{
}

// Type 3: only the id is set. The status stays 0 and the sender stays empty, which says nothing
// about the device's registration.
CTarselMessageDeviceSystemNotify::CTarselMessageDeviceSystemNotify(
    CTarselMessageDeviceSystemNotifyMisc2MessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

TSL_GETTER(std::wstring CTarselMessageDeviceSystemNotify::GetFirmwareID() const, FirmwareID)
TSL_GETTER(std::wstring CTarselMessageDeviceSystemNotify::GetDeviceOriginalName() const, DeviceOriginalName)
TSL_GETTER(long CTarselMessageDeviceSystemNotify::GetDeviceID() const, DeviceID)
TSL_GETTER(long CTarselMessageDeviceSystemNotify::GetRegistrationStatus() const, RegistrationStatus)
TSL_GETTER(std::wstring CTarselMessageDeviceSystemNotify::GetSenderTCID() const, SenderTCID)

// The same GUID as the application-level device notice; the names tell them apart.
TSL_DEFINE_MESSAGE(CTarselMessageDeviceSystemNotify, "{4BB47D56-393C-4C15-82EF-AF36C022462E}")
