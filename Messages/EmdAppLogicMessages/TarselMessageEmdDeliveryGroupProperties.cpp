/*
 * Describes and builds the request for a property of one delivery group, together with the result
 * that carries the answer. In each layout a table numbers the fields and a second one lists, type
 * by type, which of them belong to the message. The type number runs through both sides: a type 1
 * request has only GroupID, and the type 1 result has NumItems. Requests get their fields from a
 * constructor, while results are filled through setters.
 */
#include "TarselMessageEmdDeliveryGroupProperties.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdDeliveryGroupProperties)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupID, 10),
        TSL_FIELD(Downloadable, 11),
    };
    // Types 1 to 5 each stand in exactly one row, in step with the two enums of the class; a new
    // enumerator needs a place here too.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3, 5), GroupID),
        TSL_ROW((4), GroupID, Downloadable),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryGroupProperties", fields, rows};
};

TSL_LAYOUT(CTarselMessageEmdDeliveryGroupPropertiesResult)
{
    // These numbers are independent of the request's: Downloadable is 11 there but 14 here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumItems, 10),
        TSL_FIELD(Items, 11),
        TSL_FIELD(NumericStatus, 12),
        TSL_FIELD(TextStatus, 13),
        TSL_FIELD(Downloadable, 14),
    };
    // Type 4 passes the flag in and gets no field back, yet it keeps an empty row so that the type
    // stays listed. Type 5 is the reverse: GroupID goes out and Downloadable comes back.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumItems),
        TSL_ROW((2), Items),
        TSL_ROW((3), NumericStatus, TextStatus),
        TSL_ROW((4)),
        TSL_ROW((5), Downloadable),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryGroupPropertiesResultByType", fields, rows};
};

// Leaves m_Downloadable at its default of false, which says nothing about the group, because none
// of these types lists the field.
CTarselMessageEmdDeliveryGroupProperties::CTarselMessageEmdDeliveryGroupProperties(
    CTarselMessageEmdDeliveryGroupPropertiesMessageType type, long GroupID)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID)
{
}

CTarselMessageEmdDeliveryGroupProperties::CTarselMessageEmdDeliveryGroupProperties(
    CTarselMessageEmdDeliveryGroupPropertiesMisc1MessageType type, long GroupID, bool Downloadable)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_Downloadable(Downloadable)
{
}

// GroupID is in every row of the request and so has the plain getter; Downloadable belongs to type
// 4 alone and has the other one.
TSL_PLAIN_GETTER(long CTarselMessageEmdDeliveryGroupProperties::GetGroupID() const, GroupID)
TSL_GETTER(bool CTarselMessageEmdDeliveryGroupProperties::GetDownloadable() const, Downloadable)

TSL_DEFINE_REQUEST(CTarselMessageEmdDeliveryGroupProperties, "{8D5C4099-5C98-4186-B8F0-BAEAAF8AF926}")

TSL_GETTER(long CTarselMessageEmdDeliveryGroupPropertiesResult::GetNumItems() const, NumItems)
TSL_SETTER(void CTarselMessageEmdDeliveryGroupPropertiesResult::SetNumItems(long NumItems), NumItems)
TSL_GETTER(const std::vector<long>& CTarselMessageEmdDeliveryGroupPropertiesResult::GetItems() const, Items)
TSL_SETTER(void CTarselMessageEmdDeliveryGroupPropertiesResult::SetItems(const std::vector<long>& Items), Items)
TSL_PUSHER(void CTarselMessageEmdDeliveryGroupPropertiesResult::PushItems(const long& Item), Items, Item)
TSL_GETTER(long CTarselMessageEmdDeliveryGroupPropertiesResult::GetNumericStatus() const, NumericStatus)
TSL_SETTER(void CTarselMessageEmdDeliveryGroupPropertiesResult::SetNumericStatus(long NumericStatus), NumericStatus)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryGroupPropertiesResult::GetTextStatus() const, TextStatus)
TSL_SETTER(void CTarselMessageEmdDeliveryGroupPropertiesResult::SetTextStatus(std::wstring TextStatus), TextStatus)
TSL_GETTER(bool CTarselMessageEmdDeliveryGroupPropertiesResult::GetDownloadable() const, Downloadable)
TSL_SETTER(void CTarselMessageEmdDeliveryGroupPropertiesResult::SetDownloadable(bool Downloadable), Downloadable)

TSL_DEFINE_MESSAGE(CTarselMessageEmdDeliveryGroupPropertiesResult, "{CCF8681B-2B18-4CC3-9BFF-06C3BD35EDE8}")
