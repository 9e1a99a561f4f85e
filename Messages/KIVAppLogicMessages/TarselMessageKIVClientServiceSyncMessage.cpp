/*
 * Describes and builds a message whose seven types range from a bare signal to a report of six
 * texts. The type argument picks the constructor, and the row for that type lists what the message
 * holds. One field is a list of texts: it can be handed over whole at construction or be filled
 * entry by entry afterwards. In the second case the entries must be added before the message is
 * sent.
 */
#include "TarselMessageKIVClientServiceSyncMessage.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageKIVClientServiceSyncMessage)
{
    // MeteringFile is declared like the text fields although it is a vector of strings; the entry
    // gives only the name and the key, and the member's type is stated in the class.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NotificationData, 10),
        TSL_FIELD(MeteringFile, 11),
        TSL_FIELD(DeviceID, 12),
        TSL_FIELD(DeviceType, 13),
        TSL_FIELD(DeviceState, 14),
        TSL_FIELD(ProductName, 15),
        TSL_FIELD(ProductVersion, 16),
        TSL_FIELD(Action, 17),
    };
    // The first row gathers the types without fields, so the rows aren't in numeric order. Each
    // type from 1 to 7 still appears exactly once.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 4, 6)),
        TSL_ROW((3), MeteringFile),
        TSL_ROW((5), NotificationData),
        TSL_ROW((7), DeviceID, DeviceType, DeviceState, ProductName, ProductVersion, Action),
    };
    static constexpr MessageDescriptor descriptor{"KIVClientServiceSyncMessage", fields, rows};
};

using KIVClientServiceSyncMessage = CTarselMessageKIVClientServiceSyncMessage;

KIVClientServiceSyncMessage::CTarselMessageKIVClientServiceSyncMessage(
    CTarselMessageKIVClientServiceSyncMessageMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Starts type 3 with an empty list, for senders that collect the files one at a time through
// PushMeteringFile.
KIVClientServiceSyncMessage::CTarselMessageKIVClientServiceSyncMessage(
    CTarselMessageKIVClientServiceSyncMessageMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Takes over a finished list. Passing an rvalue vector moves it all the way into the member;
// passing an lvalue copies it once and leaves the caller's vector intact.
KIVClientServiceSyncMessage::CTarselMessageKIVClientServiceSyncMessage(
    CTarselMessageKIVClientServiceSyncMessageMisc1MessageType type, std::vector<std::wstring> MeteringFile)
    : Tarsel::CTarselMessageTypes(type), m_MeteringFile(std::move(MeteringFile))
{
}

KIVClientServiceSyncMessage::CTarselMessageKIVClientServiceSyncMessage(
    CTarselMessageKIVClientServiceSyncMessageMisc2MessageType type, std::wstring NotificationData)
    : Tarsel::CTarselMessageTypes(type), m_NotificationData(std::move(NotificationData))
{
}

// Six strings in a row look alike to the compiler, so their order is the caller's duty: device
// identifier, type and state, then product name and version, then the action.
KIVClientServiceSyncMessage::CTarselMessageKIVClientServiceSyncMessage(
    CTarselMessageKIVClientServiceSyncMessageMisc3MessageType type, std::wstring DeviceID, std::wstring DeviceType,
    std::wstring DeviceState, std::wstring ProductName, std::wstring ProductVersion, std::wstring Action)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_DeviceState(std::move(DeviceState)), m_ProductName(std::move(ProductName)),
      m_ProductVersion(std::move(ProductVersion)), m_Action(std::move(Action))
{
}

TSL_GETTER(const std::wstring& KIVClientServiceSyncMessage::GetNotificationData() const, NotificationData)
TSL_GETTER(const std::vector<std::wstring>& KIVClientServiceSyncMessage::GetMeteringFile() const, MeteringFile)
TSL_PUSHER(void KIVClientServiceSyncMessage::PushMeteringFile(const std::wstring& File), MeteringFile, File)
TSL_GETTER(const std::wstring& KIVClientServiceSyncMessage::GetDeviceID() const, DeviceID)
TSL_GETTER(const std::wstring& KIVClientServiceSyncMessage::GetDeviceType() const, DeviceType)
TSL_GETTER(const std::wstring& KIVClientServiceSyncMessage::GetDeviceState() const, DeviceState)
TSL_GETTER(const std::wstring& KIVClientServiceSyncMessage::GetProductName() const, ProductName)
TSL_GETTER(const std::wstring& KIVClientServiceSyncMessage::GetProductVersion() const, ProductVersion)
TSL_GETTER(const std::wstring& KIVClientServiceSyncMessage::GetAction() const, Action)

TSL_DEFINE_MESSAGE(CTarselMessageKIVClientServiceSyncMessage, "{0CE1B7B9-FCFC-4E83-BF04-FE75EF505B2A}")
