/*
 * Describes and builds the request for details of one delivery item, and the result that answers
 * it. Both request types send the same two ids, so the type number alone decides what is being
 * asked. The result splits by that number: type 1 has the five download fields, type 2 a numeric
 * and a text status. The responder fills the result through setters, and the asker reads it
 * through the matching getters.
 */
#include "TarselMessageEmdDeliveryItemProperties.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdDeliveryItemProperties)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupID, 10),
        TSL_FIELD(ItemID, 11),
    };
    // One row serves both types because their fields are the same; should one type gain a field,
    // it needs a row of its own.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), GroupID, ItemID),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryItemProperties", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageEmdDeliveryItemPropertiesResult)
{
    // Type is ordinary data with the number 10, apart from the message type that picks the row. A
    // type 1 result whose field Type is set to 2 still belongs to the first row and does not
    // become a status answer.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Type, 10),
        TSL_FIELD(DownloadUrl, 11),
        TSL_FIELD(DownloadPath, 12),
        TSL_FIELD(DownloadFilename, 13),
        TSL_FIELD(DownloadSize, 14),
        TSL_FIELD(NumericStatus, 15),
        TSL_FIELD(TextStatus, 16),
    };
    // The two rows have no field in common, so a single result never describes both the download
    // and the status; a caller that wants both sends two requests.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Type, DownloadUrl, DownloadPath, DownloadFilename, DownloadSize),
        TSL_ROW((2), NumericStatus, TextStatus),
    };
    static constexpr MessageDescriptor descriptor{"EmdDeliveryItemPropertiesResultByType", fields, rows};
};

// A single constructor is enough here, as types 1 and 2 take the same arguments and come from one
// enum.
CTarselMessageEmdDeliveryItemProperties::CTarselMessageEmdDeliveryItemProperties(
    CTarselMessageEmdDeliveryItemPropertiesMessageType type, long GroupID, long ItemID)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID)
{
}

// Both ids are in the only row of the request, so neither getter depends on the type.
TSL_PLAIN_GETTER(long CTarselMessageEmdDeliveryItemProperties::GetGroupID() const, GroupID)
TSL_PLAIN_GETTER(long CTarselMessageEmdDeliveryItemProperties::GetItemID() const, ItemID)

TSL_DEFINE_REQUEST(CTarselMessageEmdDeliveryItemProperties, "{AEACFFB7-1FF8-41F1-B05E-037821506A9A}")

// The type test reads the message type held by the base, never the field Type.
TSL_GETTER(long CTarselMessageEmdDeliveryItemPropertiesResult::GetType() const, Type)
TSL_SETTER(void CTarselMessageEmdDeliveryItemPropertiesResult::SetType(long Type), Type)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryItemPropertiesResult::GetDownloadUrl() const, DownloadUrl)
TSL_SETTER(void CTarselMessageEmdDeliveryItemPropertiesResult::SetDownloadUrl(std::wstring DownloadUrl), DownloadUrl)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryItemPropertiesResult::GetDownloadPath() const, DownloadPath)
TSL_SETTER(void CTarselMessageEmdDeliveryItemPropertiesResult::SetDownloadPath(std::wstring DownloadPath), DownloadPath)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryItemPropertiesResult::GetDownloadFilename() const, DownloadFilename)
TSL_SETTER(void CTarselMessageEmdDeliveryItemPropertiesResult::SetDownloadFilename(std::wstring DownloadFilename),
           DownloadFilename)
TSL_GETTER(long CTarselMessageEmdDeliveryItemPropertiesResult::GetDownloadSize() const, DownloadSize)
TSL_SETTER(void CTarselMessageEmdDeliveryItemPropertiesResult::SetDownloadSize(long DownloadSize), DownloadSize)
TSL_GETTER(long CTarselMessageEmdDeliveryItemPropertiesResult::GetNumericStatus() const, NumericStatus)
TSL_SETTER(void CTarselMessageEmdDeliveryItemPropertiesResult::SetNumericStatus(long NumericStatus), NumericStatus)
TSL_GETTER(std::wstring CTarselMessageEmdDeliveryItemPropertiesResult::GetTextStatus() const, TextStatus)
TSL_SETTER(void CTarselMessageEmdDeliveryItemPropertiesResult::SetTextStatus(std::wstring TextStatus), TextStatus)

TSL_DEFINE_MESSAGE(CTarselMessageEmdDeliveryItemPropertiesResult, "{E860A355-8CF6-4F16-9D56-69AB2F69EBA3}")
