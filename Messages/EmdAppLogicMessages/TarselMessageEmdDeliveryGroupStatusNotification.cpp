/*
 * Describes and builds a one-way notice about a delivery group, for which no result type exists.
 * The type chosen at construction settles which fields count: the group alone, the group with a
 * status, or the group with an outcome in three parts. There are getters but no setters, so a
 * sender supplies everything in the constructor call.
 */
#include "TarselMessageEmdDeliveryGroupStatusNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdDeliveryGroupStatusNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupID, 10),
        TSL_FIELD(Status, 11),
        TSL_FIELD(Result, 12),
        TSL_FIELD(ResultString, 13),
        TSL_FIELD(ResultInfo, 14),
    };
    // Status and the outcome fields never share a row: a type 2 notice has no Result, and a type 3
    // notice has no Status.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), GroupID),
        TSL_ROW((2), GroupID, Status),
        TSL_ROW((3), GroupID, Result, ResultString, ResultInfo),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryGroupStatusNotification", fields, rows};
};

CTarselMessageEmdDeliveryGroupStatusNotification::CTarselMessageEmdDeliveryGroupStatusNotification(
    CTarselMessageEmdDeliveryGroupStatusNotificationMessageType type, long GroupID)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID)
{
}

CTarselMessageEmdDeliveryGroupStatusNotification::CTarselMessageEmdDeliveryGroupStatusNotification(
    CTarselMessageEmdDeliveryGroupStatusNotificationMisc1MessageType type, long GroupID, long Status)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_Status(Status)
{
}

// The texts are taken by value and then moved into the members, so a caller that passes a
// temporary pays for no extra copy of the characters.
CTarselMessageEmdDeliveryGroupStatusNotification::CTarselMessageEmdDeliveryGroupStatusNotification(
    CTarselMessageEmdDeliveryGroupStatusNotificationMisc2MessageType type, long GroupID, long Result,
    std::wstring ResultString, std::wstring ResultInfo)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_Result(Result), m_ResultString(std::move(ResultString)),
      m_ResultInfo(std::move(ResultInfo))
{
}

// GroupID is the one field listed for all three types, hence the plain getter; the fields below it
// each belong to a single type.
TSL_PLAIN_GETTER(long CTarselMessageEmdDeliveryGroupStatusNotification::GetGroupID() const, GroupID)
TSL_GETTER(long CTarselMessageEmdDeliveryGroupStatusNotification::GetStatus() const, Status)
TSL_GETTER(long CTarselMessageEmdDeliveryGroupStatusNotification::GetResult() const, Result)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryGroupStatusNotification::GetResultString() const, ResultString)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryGroupStatusNotification::GetResultInfo() const, ResultInfo)

TSL_DEFINE_MESSAGE(CTarselMessageEmdDeliveryGroupStatusNotification, "{F105F83B-D5C6-415D-BA83-9ED398E46D6C}")
