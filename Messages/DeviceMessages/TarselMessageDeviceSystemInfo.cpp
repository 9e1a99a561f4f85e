/*
 * Defines a request about the devices in the system and the result that answers it. The request
 * carries nothing but its type, and that type decides which result field matters: the count for
 * type 1, the id list for type 2. The result's accessors cover both fields.
 */
#include "TarselMessageDeviceSystemInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceSystemInfo)
{
    // Both types have an empty field list, so there is no field table, and the descriptor takes
    // only the name and the rows.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"DeviceSystemInfo", rows};
};

TSL_LAYOUT(CTarselMessageDeviceSystemInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumDevices, 10),
        TSL_FIELD(DeviceIDList, 11),
    };
    // The two rows share no field: a type 1 result lists NumDevices and a type 2 result lists
    // DeviceIDList.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumDevices),
        TSL_ROW((2), DeviceIDList),
    };
    static constexpr MessageDescriptor descriptor{"DeviceSystemInfoResultByType", fields, rows};
};

CTarselMessageDeviceSystemInfo::CTarselMessageDeviceSystemInfo(CTarselMessageDeviceSystemInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageDeviceSystemInfo, "{7EB89164-A679-4F72-B20B-702C753BA6F9}")

TSL_GETTER(long CTarselMessageDeviceSystemInfoResult::GetNumDevices(), NumDevices)
TSL_SETTER(void CTarselMessageDeviceSystemInfoResult::SetNumDevices(long NumDevices), NumDevices)
TSL_GETTER(std::vector<long>& CTarselMessageDeviceSystemInfoResult::GetDeviceIDList(), DeviceIDList)
TSL_SETTER(void CTarselMessageDeviceSystemInfoResult::SetDeviceIDList(std::vector<long>& DeviceIDList), DeviceIDList)
TSL_PUSHER(void CTarselMessageDeviceSystemInfoResult::PushDeviceIDList(const long& DeviceID), DeviceIDList, DeviceID)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceSystemInfoResult, "{7A3E7098-B1AB-4D18-8667-5BE3FADEF71B}")
