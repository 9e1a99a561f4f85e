// Device content-management notices: the device component's reports on work on
// the content of a portable device, with results and progress.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The members do not show which of them were filled, so the type is what gives them meaning. A new
// type needs an enumerator here, a row in the layout and, if no existing payload fits, an enum and
// constructor of its own.
class TSL_API CTarselMessageDeviceContentManagementNotify : public Tarsel::CTarselMessageAsync,
                                                            public Tarsel::CTarselMessageTypes {
public:
    // The enums group types by payload, which is why numbers inside one enum can lie apart, such
    // as Type5 and Type11. The enum type picks the constructor at compile time, and the
    // enumerator's value is what reaches the base class.
    enum CTarselMessageDeviceContentManagementNotifyMessageType : long { Type1 = 1 };
    // Type3 is left out of this group because it reports a result where 2 and 4 report progress.
    enum CTarselMessageDeviceContentManagementNotifyMisc1MessageType : long { Type2 = 2, Type4 = 4 };
    enum CTarselMessageDeviceContentManagementNotifyMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageDeviceContentManagementNotifyMisc3MessageType : long { Type5 = 5, Type11 = 11 };
    enum CTarselMessageDeviceContentManagementNotifyMisc4MessageType : long { Type6 = 6 };
    enum CTarselMessageDeviceContentManagementNotifyMisc5MessageType : long { Type7 = 7, Type13 = 13 };
    enum CTarselMessageDeviceContentManagementNotifyMisc6MessageType : long { Type8 = 8, Type14 = 14 };
    enum CTarselMessageDeviceContentManagementNotifyMisc7MessageType : long { Type9 = 9, Type15 = 15 };
    enum CTarselMessageDeviceContentManagementNotifyMisc8MessageType : long { Type10 = 10, Type16 = 16 };
    // Type12 is the counterpart of Type6 but cannot join its enum: it takes a bool flag where
    // Type6 takes a content identifier string.
    enum CTarselMessageDeviceContentManagementNotifyMisc9MessageType : long { Type12 = 12 };
    // The next three enums form two runs with the same steps: 17, 18, 19 and 20, 21, 22 stand for
    // a device alone, a device with a result and a device with progress.
    enum CTarselMessageDeviceContentManagementNotifyMisc10MessageType : long { Type17 = 17, Type20 = 20 };
    enum CTarselMessageDeviceContentManagementNotifyMisc11MessageType : long { Type18 = 18, Type21 = 21 };
    enum CTarselMessageDeviceContentManagementNotifyMisc12MessageType : long { Type19 = 19, Type22 = 22 };
    // Type23 to Type25 repeat those three steps, plain, result and progress, for a firmware and
    // product name. Each has an enum to itself as there is no second run.
    enum CTarselMessageDeviceContentManagementNotifyMisc13MessageType : long { Type23 = 23 };
    enum CTarselMessageDeviceContentManagementNotifyMisc14MessageType : long { Type24 = 24 };
    enum CTarselMessageDeviceContentManagementNotifyMisc15MessageType : long { Type25 = 25 };
    enum CTarselMessageDeviceContentManagementNotifyMisc16MessageType : long { Type26 = 26 };

    TSL_MESSAGE(CTarselMessageDeviceContentManagementNotify)
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMessageType type,
                                                long DeviceID, long Cookie);
    // This constructor and the next two all take three long values after the type, so picking the
    // right enumerator is what keeps progress, result and group apart.
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc1MessageType type,
                                                long DeviceID, long Progress, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc2MessageType type,
                                                long DeviceID, long Result, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc3MessageType type,
                                                long DeviceID, long GroupID, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc4MessageType type,
                                                long DeviceID, long GroupID, std::wstring Path, std::wstring ContentID,
                                                long Result, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc5MessageType type,
                                                long DeviceID, long GroupID, long Progress, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc6MessageType type,
                                                long DeviceID, long GroupID, long ItemID, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc7MessageType type,
                                                long DeviceID, long GroupID, long ItemID, long Result, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc8MessageType type,
                                                long DeviceID, long GroupID, long ItemID, long Progress, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc9MessageType type,
                                                long DeviceID, long GroupID, std::wstring Path, bool Removed,
                                                long Result, long Cookie);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc10MessageType type,
                                                long DeviceID);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc11MessageType type,
                                                long DeviceID, long Result);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc12MessageType type,
                                                long DeviceID, long Progress);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc13MessageType type,
                                                std::wstring FirmwareID, std::wstring ProductName);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc14MessageType type,
                                                std::wstring FirmwareID, std::wstring ProductName, long Result);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc15MessageType type,
                                                std::wstring FirmwareID, std::wstring ProductName, long Progress);
    // Type26 is accepted by two constructors, told apart by the number of arguments; this one is
    // the start for adding items singly.
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc16MessageType type,
                                                long DeviceID, long GroupID);
    CTarselMessageDeviceContentManagementNotify(CTarselMessageDeviceContentManagementNotifyMisc16MessageType type,
                                                long DeviceID, long GroupID, std::vector<long> ItemIDList,
                                                std::vector<long> ItemKindList);

    long GetDeviceID() const;
    long GetGroupID() const;
    long GetItemID() const;
    // No type carries both Progress and Result, so at most one of GetProgress and GetResult has a
    // meaning for a given notice. This class sets no unit or range for either value.
    long GetProgress() const;
    std::wstring GetPath() const;
    std::wstring GetContentID() const;
    long GetResult() const;
    // Applies to type 12 alone. With another type the member holds false by default, which does
    // not mean that nothing was removed.
    bool GetRemoved() const;
    std::wstring GetFirmwareID() const;
    std::wstring GetProductName() const;
    long GetCookie() const;
    // Both lists of this class come back by const reference, unlike the item list of the command
    // message. Keep the notice alive while using one, and do not push to it during a loop, as
    // growth can move the elements.
    const std::vector<long>& GetItemIDList() const;
    // Adds an identifier only; the kind goes into the other list through PushItemKindList, so a
    // caller that records both makes two calls per item.
    void PushItemIDList(const long& ItemID);
    const std::vector<long>& GetItemKindList() const;
    void PushItemKindList(const long& ItemKind);

private:
    // Each constructor sets a part of these members and the rest keep their defaults. After
    // (Type1, 3, 9) the device is 3 and the cookie 9, while m_GroupID, m_ItemID, m_Progress and
    // m_Result are 0 without having been reported.
    long m_DeviceID = 0;
    long m_GroupID = 0;
    long m_ItemID = 0;
    long m_Progress = 0;
    std::wstring m_Path;
    std::wstring m_ContentID;
    long m_Result = 0;
    bool m_Removed = false;
    std::wstring m_FirmwareID;
    std::wstring m_ProductName;
    long m_Cookie = 0;
    // Two separate vectors for type 26; the constructors of the other types leave both empty.
    std::vector<long> m_ItemIDList;
    std::vector<long> m_ItemKindList;
};
