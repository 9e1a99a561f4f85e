/*
 * Lays out and defines the query for connected devices and its result. It works in two steps: type
 * 1 takes no argument and returns a list of device names, and type 2 takes one such name and
 * returns the details of that device. The constructors enforce the difference through separate
 * enums, and the result's table assigns the list to type 1 and the three detail fields to type 2.
 */
#include "TarselMessageQueryConnectedDeviceInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageQueryConnectedDeviceInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceName, 10),
    };
    // The empty row belongs to the listing query, which has nothing to specify.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
        TSL_ROW((2), DeviceName),
    };
    static constexpr MessageDescriptor descriptor{"QueryConnectedDeviceInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageQueryConnectedDeviceInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceNameVec, 10),
        TSL_FIELD(FriendlyName, 11),
        TSL_FIELD(CategoryName, 12),
        TSL_FIELD(DeviceID, 13),
    };
    // The details don't repeat the device name that was asked for, so a caller querying several
    // devices has to match each result to its request.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceNameVec),
        TSL_ROW((2), FriendlyName, CategoryName, DeviceID),
    };
    static constexpr MessageDescriptor descriptor{"QueryConnectedDeviceInfoResultByType", fields, rows};
};

// Leaves DeviceName empty, in keeping with the empty row for type 1.
CTarselMessageQueryConnectedDeviceInfo::CTarselMessageQueryConnectedDeviceInfo(
    CTarselMessageQueryConnectedDeviceInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The name is stored as given, without a check that it came from an earlier listing.
CTarselMessageQueryConnectedDeviceInfo::CTarselMessageQueryConnectedDeviceInfo(
    CTarselMessageQueryConnectedDeviceInfoMisc1MessageType type, std::wstring DeviceName)
    : Tarsel::CTarselMessageTypes(type), m_DeviceName(std::move(DeviceName))
{
}

TSL_GETTER(std::wstring CTarselMessageQueryConnectedDeviceInfo::GetDeviceName() const, DeviceName)

TSL_DEFINE_REQUEST(CTarselMessageQueryConnectedDeviceInfo, "{C4B93FEE-8AFA-4E19-B0E2-F3A8866B108D}")

TSL_GETTER(const std::vector<std::wstring>& CTarselMessageQueryConnectedDeviceInfoResult::GetDeviceNameVec() const,
           DeviceNameVec)
TSL_SETTER(
    void CTarselMessageQueryConnectedDeviceInfoResult::SetDeviceNameVec(const std::vector<std::wstring>& DeviceNameVec),
    DeviceNameVec)
TSL_PUSHER(void CTarselMessageQueryConnectedDeviceInfoResult::PushDeviceNameVec(const std::wstring& DeviceName),
           DeviceNameVec, DeviceName)
TSL_GETTER(std::wstring CTarselMessageQueryConnectedDeviceInfoResult::GetFriendlyName() const, FriendlyName)
TSL_SETTER(void CTarselMessageQueryConnectedDeviceInfoResult::SetFriendlyName(std::wstring FriendlyName), FriendlyName)
TSL_GETTER(std::wstring CTarselMessageQueryConnectedDeviceInfoResult::GetCategoryName() const, CategoryName)
TSL_SETTER(void CTarselMessageQueryConnectedDeviceInfoResult::SetCategoryName(std::wstring CategoryName), CategoryName)
TSL_GETTER(std::wstring CTarselMessageQueryConnectedDeviceInfoResult::GetDeviceID() const, DeviceID)
TSL_SETTER(void CTarselMessageQueryConnectedDeviceInfoResult::SetDeviceID(std::wstring DeviceID), DeviceID)

TSL_DEFINE_MESSAGE(CTarselMessageQueryConnectedDeviceInfoResult, "{561262EF-0DE1-47BF-B8D7-0012623F150C}")
