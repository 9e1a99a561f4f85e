/*
 * Defines a one-way message that names a device and carries a list of item ids and a list of
 * labels. A layout table numbers the three fields and ties them to type 1, the constructors fill
 * the members, and the accessors read them or append to the lists. A sender can pass both lists at
 * once, or start with empty ones and push the entries one by one.
 */
#include "TarselMessageDeviceQueryMetadataAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceQueryMetadataAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(ItemIDList, 11),
        TSL_FIELD(LabelList, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, ItemIDList, LabelList),
    };
    static constexpr MessageDescriptor descriptor{"DeviceQueryMetadataAsync", fields, rows, BagAnyType};
};

// Leaves both lists empty, for a sender that adds entries through PushItemIDList and
// PushLabelList.
CTarselMessageDeviceQueryMetadataAsync::CTarselMessageDeviceQueryMetadataAsync(
    CTarselMessageDeviceQueryMetadataAsyncMessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// The lists arrive by value and are moved into the members, so a caller that hands over a
// temporary pays for no copy of the elements.
CTarselMessageDeviceQueryMetadataAsync::CTarselMessageDeviceQueryMetadataAsync(
    CTarselMessageDeviceQueryMetadataAsyncMessageType type, long DeviceID, std::vector<long> ItemIDList,
    std::vector<std::wstring> LabelList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemIDList(std::move(ItemIDList)),
      m_LabelList(std::move(LabelList))
{
}

TSL_PLAIN_GETTER(long CTarselMessageDeviceQueryMetadataAsync::GetDeviceID() const, DeviceID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageDeviceQueryMetadataAsync::GetItemIDList() const, ItemIDList)
TSL_PLAIN_PUSHER(void CTarselMessageDeviceQueryMetadataAsync::PushItemIDList(const long& ItemID), ItemIDList, ItemID)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& CTarselMessageDeviceQueryMetadataAsync::GetLabelList() const,
                 LabelList)
TSL_PLAIN_PUSHER(void CTarselMessageDeviceQueryMetadataAsync::PushLabelList(const std::wstring& Label), LabelList,
                 Label)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceQueryMetadataAsync, "{9549550C-15BC-467A-AB46-B76F5776A763}")
