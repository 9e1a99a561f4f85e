/*
 * Defines the one-way message that answers a metadata question with a device id, item ids, labels
 * and values. The first three fields have the same names and numbers (10 to 12) as in the
 * question, and ValueList follows as 13. The lists are either given to the long constructor or
 * built up with the push methods after the short one.
 */
#include "TarselMessageDeviceQueryMetadataNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceQueryMetadataNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(ItemIDList, 11),
        TSL_FIELD(LabelList, 12),
        TSL_FIELD(ValueList, 13),
    };
    // Type 1 is the only type, so a new field needs both an entry in the table above and its name
    // in this row.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, ItemIDList, LabelList, ValueList),
    };
    static constexpr MessageDescriptor descriptor{"DeviceQueryMetadataNotify", fields, rows, BagAnyType};
};

// Sets the device only; the three lists start empty and are filled by pushing.
CTarselMessageDeviceQueryMetadataNotify::CTarselMessageDeviceQueryMetadataNotify(
    CTarselMessageDeviceQueryMetadataNotifyMessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// Stores the three lists as given, without comparing their lengths: 2 item ids, 3 labels and 6
// values are kept just as they come.
CTarselMessageDeviceQueryMetadataNotify::CTarselMessageDeviceQueryMetadataNotify(
    CTarselMessageDeviceQueryMetadataNotifyMessageType type, long DeviceID, std::vector<long> ItemIDList,
    std::vector<std::wstring> LabelList, std::vector<std::wstring> ValueList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemIDList(std::move(ItemIDList)),
      m_LabelList(std::move(LabelList)), m_ValueList(std::move(ValueList))
{
}

TSL_PLAIN_GETTER(long CTarselMessageDeviceQueryMetadataNotify::GetDeviceID() const, DeviceID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageDeviceQueryMetadataNotify::GetItemIDList() const, ItemIDList)
TSL_PLAIN_PUSHER(void CTarselMessageDeviceQueryMetadataNotify::PushItemIDList(const long& ItemID), ItemIDList, ItemID)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& CTarselMessageDeviceQueryMetadataNotify::GetLabelList() const,
                 LabelList)
TSL_PLAIN_PUSHER(void CTarselMessageDeviceQueryMetadataNotify::PushLabelList(const std::wstring& Label), LabelList,
                 Label)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& CTarselMessageDeviceQueryMetadataNotify::GetValueList() const,
                 ValueList)
TSL_PLAIN_PUSHER(void CTarselMessageDeviceQueryMetadataNotify::PushValueList(const std::wstring& Value), ValueList,
                 Value)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceQueryMetadataNotify, "{3732C043-E3EE-41AB-A824-28BB8A6F044A}")
