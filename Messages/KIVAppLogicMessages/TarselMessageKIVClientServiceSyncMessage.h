// Synchronisation traffic between the client and the online music service: four
// types carry nothing but the type (1, 2, 4, 6); the others carry metering files
// (type 3), notification data (type 5) or a device and product report (type 7).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The list is the one part meant to change after construction; there is a pusher for it and no
// setter for the text fields.
class TSL_API CTarselMessageKIVClientServiceSyncMessage : public Tarsel::CTarselMessageAsync,
                                                          public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageKIVClientServiceSyncMessageMessageType : long { Type1 = 1, Type2 = 2, Type4 = 4, Type6 = 6 };
    // Type 3 has an enum of its own although it can be built without fields, because it also has a
    // constructor that takes the files. In the first enum it would be grouped with types that have
    // no list.
    enum CTarselMessageKIVClientServiceSyncMessageMisc1MessageType : long { Type3 = 3 };
    enum CTarselMessageKIVClientServiceSyncMessageMisc2MessageType : long { Type5 = 5 };
    enum CTarselMessageKIVClientServiceSyncMessageMisc3MessageType : long { Type7 = 7 };

    TSL_MESSAGE(CTarselMessageKIVClientServiceSyncMessage)
    explicit CTarselMessageKIVClientServiceSyncMessage(CTarselMessageKIVClientServiceSyncMessageMessageType type);
    // Both type 3 constructors yield the same type and row; they differ only in whether the list
    // begins empty or filled.
    explicit CTarselMessageKIVClientServiceSyncMessage(CTarselMessageKIVClientServiceSyncMessageMisc1MessageType type);
    CTarselMessageKIVClientServiceSyncMessage(CTarselMessageKIVClientServiceSyncMessageMisc1MessageType type,
                                              std::vector<std::wstring> MeteringFile);
    CTarselMessageKIVClientServiceSyncMessage(CTarselMessageKIVClientServiceSyncMessageMisc2MessageType type,
                                              std::wstring NotificationData);
    CTarselMessageKIVClientServiceSyncMessage(CTarselMessageKIVClientServiceSyncMessageMisc3MessageType type,
                                              std::wstring DeviceID, std::wstring DeviceType, std::wstring DeviceState,
                                              std::wstring ProductName, std::wstring ProductVersion,
                                              std::wstring Action);

    const std::wstring& GetNotificationData() const;
    // The reference is to a list that can still grow. A later push may reallocate it, so iterators
    // or element references taken earlier shouldn't be kept across PushMeteringFile.
    const std::vector<std::wstring>& GetMeteringFile() const;
    // Belongs to type 3, the only type whose row has the list.
    void PushMeteringFile(const std::wstring& File);
    const std::wstring& GetDeviceID() const;
    const std::wstring& GetDeviceType() const;
    const std::wstring& GetDeviceState() const;
    const std::wstring& GetProductName() const;
    const std::wstring& GetProductVersion() const;
    const std::wstring& GetAction() const;

private:
    std::wstring m_NotificationData;
    std::vector<std::wstring> m_MeteringFile;
    std::wstring m_DeviceID;
    // This is a text that describes a device and has nothing to do with the numeric message type
    // held by the base.
    std::wstring m_DeviceType;
    std::wstring m_DeviceState;
    std::wstring m_ProductName;
    std::wstring m_ProductVersion;
    std::wstring m_Action;
};
