/*
 * Describes and builds a one-way notice about a single delivery item. GroupID and ItemID are in
 * every row, and the type decides whether a size, a status or parts of an outcome come with them.
 * Six constructors, told apart by the enum of their first argument, match the six rows of the
 * layout. A field that the type does not list keeps its default in the sender's object, so a
 * reader has to go by the type first.
 */
#include "TarselMessageEmdDeliveryItemStatusNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdDeliveryItemStatusNotification)
{
    // The numbers hold for this message only: Status is 16 here but 11 in the notice about a
    // group, where this table has ItemID.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupID, 10),
        TSL_FIELD(ItemID, 11),
        TSL_FIELD(Result, 12),
        TSL_FIELD(ResultString, 13),
        TSL_FIELD(ResultInfo, 14),
        TSL_FIELD(Size, 15),
        TSL_FIELD(Status, 16),
    };
    // TSL_TYPES(6, 15) covers 6 to 15 with both ends, as the enum does. With 1, 3 and 4 that makes
    // 13 types with ids alone; 2, 5, 16, 17 and 18 bring the total to 18, and no type is in two
    // rows.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3, 4, TSL_TYPES(6, 15)), GroupID, ItemID),
        TSL_ROW((2), GroupID, ItemID, Result, ResultInfo),
        TSL_ROW((5), GroupID, ItemID, Size),
        TSL_ROW((16), GroupID, ItemID, Status),
        TSL_ROW((17), GroupID, ItemID, Result, ResultString, ResultInfo),
        TSL_ROW((18), GroupID, ItemID, ResultInfo),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryItemStatusNotification", fields, rows};
};

CTarselMessageEmdDeliveryItemStatusNotification::CTarselMessageEmdDeliveryItemStatusNotification(
    CTarselMessageEmdDeliveryItemStatusNotificationMessageType type, long GroupID, long ItemID)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID)
{
}

// Type 2 gives a Result and its ResultInfo but no ResultString, which stays empty; type 17 is the
// one that has all three.
CTarselMessageEmdDeliveryItemStatusNotification::CTarselMessageEmdDeliveryItemStatusNotification(
    CTarselMessageEmdDeliveryItemStatusNotificationMisc1MessageType type, long GroupID, long ItemID, long Result,
    std::wstring ResultInfo)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID), m_Result(Result),
      m_ResultInfo(std::move(ResultInfo))
{
}

// Takes the same four numbers in form as the next constructor, and only the enum separates them:
// (Type5, 7, 3, 100) puts 100 in m_Size, while (Type16, 7, 3, 100) puts it in m_Status.
CTarselMessageEmdDeliveryItemStatusNotification::CTarselMessageEmdDeliveryItemStatusNotification(
    CTarselMessageEmdDeliveryItemStatusNotificationMisc2MessageType type, long GroupID, long ItemID, long Size)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID), m_Size(Size)
{
}

CTarselMessageEmdDeliveryItemStatusNotification::CTarselMessageEmdDeliveryItemStatusNotification(
    CTarselMessageEmdDeliveryItemStatusNotificationMisc3MessageType type, long GroupID, long ItemID, long Status)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID), m_Status(Status)
{
}

CTarselMessageEmdDeliveryItemStatusNotification::CTarselMessageEmdDeliveryItemStatusNotification(
    CTarselMessageEmdDeliveryItemStatusNotificationMisc4MessageType type, long GroupID, long ItemID, long Result,
    std::wstring ResultString, std::wstring ResultInfo)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID), m_Result(Result),
      m_ResultString(std::move(ResultString)), m_ResultInfo(std::move(ResultInfo))
{
}

// Sends text without a code. m_Result remains 0 here, which is not an outcome, because the row for
// type 18 does not list Result.
CTarselMessageEmdDeliveryItemStatusNotification::CTarselMessageEmdDeliveryItemStatusNotification(
    CTarselMessageEmdDeliveryItemStatusNotificationMisc5MessageType type, long GroupID, long ItemID,
    std::wstring ResultInfo)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID), m_ResultInfo(std::move(ResultInfo))
{
}

// Only the two ids are common to all types and get the plain getter; moving another field into
// every row would be the reason to switch its macro.
TSL_PLAIN_GETTER(long CTarselMessageEmdDeliveryItemStatusNotification::GetGroupID() const, GroupID)
TSL_PLAIN_GETTER(long CTarselMessageEmdDeliveryItemStatusNotification::GetItemID() const, ItemID)
TSL_GETTER(long CTarselMessageEmdDeliveryItemStatusNotification::GetResult() const, Result)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryItemStatusNotification::GetResultString() const, ResultString)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryItemStatusNotification::GetResultInfo() const, ResultInfo)
TSL_GETTER(long CTarselMessageEmdDeliveryItemStatusNotification::GetSize() const, Size)
TSL_GETTER(long CTarselMessageEmdDeliveryItemStatusNotification::GetStatus() const, Status)

TSL_DEFINE_MESSAGE(CTarselMessageEmdDeliveryItemStatusNotification, "{F9480DD4-5585-480E-A994-6A004EBDE44A}")
