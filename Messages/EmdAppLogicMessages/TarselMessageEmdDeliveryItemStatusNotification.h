// A notice about one delivery item: eighteen types, all naming the item, some
// adding an outcome (Result, a wide ResultString and ResultInfo, fields of this
// message of their own), a size or a status.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// The asynchronous base has no result type, so whatever the sender has to tell goes into the
// fields; the receiver reads the type and then the getters that belong to it.
class TSL_API CTarselMessageEmdDeliveryItemStatusNotification : public Tarsel::CTarselMessageAsync,
                                                                public Tarsel::CTarselMessageTypes {
public:
    // Holds the types that need nothing but the two ids. The gaps at 2 and 5 are intended: those
    // types carry more fields and have enums of their own below, as do 16 to 18.
    enum CTarselMessageEmdDeliveryItemStatusNotificationMessageType : long {
        Type1 = 1,
        Type3 = 3,
        Type4 = 4,
        Type6 = 6,
        Type7 = 7,
        Type8 = 8,
        Type9 = 9,
        Type10 = 10,
        Type11 = 11,
        Type12 = 12,
        Type13 = 13,
        Type14 = 14,
        Type15 = 15
    };
    // Each of these enums has a single value, which serves as a tag to select one constructor.
    // Merging two of them would let a type be paired with the wrong fields; Type5 could then be
    // sent with a status in place of a size.
    enum CTarselMessageEmdDeliveryItemStatusNotificationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageEmdDeliveryItemStatusNotificationMisc2MessageType : long { Type5 = 5 };
    enum CTarselMessageEmdDeliveryItemStatusNotificationMisc3MessageType : long { Type16 = 16 };
    enum CTarselMessageEmdDeliveryItemStatusNotificationMisc4MessageType : long { Type17 = 17 };
    enum CTarselMessageEmdDeliveryItemStatusNotificationMisc5MessageType : long { Type18 = 18 };

    TSL_MESSAGE(CTarselMessageEmdDeliveryItemStatusNotification)
    CTarselMessageEmdDeliveryItemStatusNotification(CTarselMessageEmdDeliveryItemStatusNotificationMessageType type,
                                                    long GroupID, long ItemID);
    CTarselMessageEmdDeliveryItemStatusNotification(
        CTarselMessageEmdDeliveryItemStatusNotificationMisc1MessageType type, long GroupID, long ItemID, long Result,
        std::wstring ResultInfo);
    CTarselMessageEmdDeliveryItemStatusNotification(
        CTarselMessageEmdDeliveryItemStatusNotificationMisc2MessageType type, long GroupID, long ItemID, long Size);
    CTarselMessageEmdDeliveryItemStatusNotification(
        CTarselMessageEmdDeliveryItemStatusNotificationMisc3MessageType type, long GroupID, long ItemID, long Status);
    // The two texts have the same type, so the compiler does not notice if they are swapped;
    // ResultString comes first.
    CTarselMessageEmdDeliveryItemStatusNotification(
        CTarselMessageEmdDeliveryItemStatusNotificationMisc4MessageType type, long GroupID, long ItemID, long Result,
        std::wstring ResultString, std::wstring ResultInfo);
    CTarselMessageEmdDeliveryItemStatusNotification(
        CTarselMessageEmdDeliveryItemStatusNotificationMisc5MessageType type, long GroupID, long ItemID,
        std::wstring ResultInfo);

    long GetGroupID() const;
    long GetItemID() const;
    // Applies to types 2 and 17 only.
    long GetResult() const;
    std::wstring GetResultString() const;
    // Applies to types 2, 17 and 18, the widest use among the outcome fields.
    std::wstring GetResultInfo() const;
    long GetSize() const;
    long GetStatus() const;

private:
    long m_GroupID = 0;
    long m_ItemID = 0;
    long m_Result = 0;
    std::wstring m_ResultString;
    std::wstring m_ResultInfo;
    // Set for type 5 only; 0 in a notice of another type is the default and not an empty item.
    long m_Size = 0;
    long m_Status = 0;
};
