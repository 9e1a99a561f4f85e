// Metadata question about several items of a device, as a one-way message.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The base is CTarselMessageAsync, so no result class belongs to this message; the answer is a
// message of its own, CTarselMessageDeviceQueryMetadataNotify, which repeats these three fields
// and adds ValueList.
class TSL_API CTarselMessageDeviceQueryMetadataAsync : public Tarsel::CTarselMessageAsync,
                                                       public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDeviceQueryMetadataAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageDeviceQueryMetadataAsync)
    CTarselMessageDeviceQueryMetadataAsync(CTarselMessageDeviceQueryMetadataAsyncMessageType type, long DeviceID);
    CTarselMessageDeviceQueryMetadataAsync(CTarselMessageDeviceQueryMetadataAsyncMessageType type, long DeviceID,
                                           std::vector<long> ItemIDList, std::vector<std::wstring> LabelList);

    long GetDeviceID() const;
    // Returns a reference instead of a copy, so it must not be used after the message is gone, and
    // a later push can invalidate iterators into the list.
    const std::vector<long>& GetItemIDList() const;
    void PushItemIDList(const long& ItemID);
    const std::vector<std::wstring>& GetLabelList() const;
    void PushLabelList(const std::wstring& Label);

private:
    long m_DeviceID = 0;
    std::vector<long> m_ItemIDList;
    std::vector<std::wstring> m_LabelList;
};
