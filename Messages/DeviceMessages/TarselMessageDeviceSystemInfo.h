// Device system information: asks how many devices the device system knows
// (type 1) or for their ids (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Declared ahead because the request names the result as a template argument of its base, while
// the result in turn names the request in TSL_RESULT.
class CTarselMessageDeviceSystemInfoResult;

class TSL_API CTarselMessageDeviceSystemInfo : public Tarsel::CTarselMessageSync<CTarselMessageDeviceSystemInfoResult>,
                                               public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDeviceSystemInfoMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageDeviceSystemInfo)
    explicit CTarselMessageDeviceSystemInfo(CTarselMessageDeviceSystemInfoMessageType type);
};

// The type decides which of the two members counts. They are separate fields, so the count is not
// a substitute for the size of the list, nor the reverse.
class TSL_API CTarselMessageDeviceSystemInfoResult : public Tarsel::CTarselMessageResult,
                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageDeviceSystemInfoResult, CTarselMessageDeviceSystemInfo)

    long GetNumDevices();
    void SetNumDevices(long NumDevices);
    // The reference is not const, so a caller can change the list in place.
    std::vector<long>& GetDeviceIDList();
    // Takes a non-const reference, so the argument must be a named vector and not a temporary.
    void SetDeviceIDList(std::vector<long>& DeviceIDList);
    void PushDeviceIDList(const long& DeviceID);

private:
    long m_NumDevices = 0;
    std::vector<long> m_DeviceIDList;
};
