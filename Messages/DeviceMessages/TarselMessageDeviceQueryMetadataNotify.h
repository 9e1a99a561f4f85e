// Answer to a metadata question about several items of a device, as a one-way
// message: the question's fields and the values found.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Nothing in the fields identifies a particular question, so a receiver can relate an answer to
// what was asked only through the device, the item ids and the labels that are repeated here.
class TSL_API CTarselMessageDeviceQueryMetadataNotify : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    // The underlying type is fixed to long, and a bare integer does not convert to the enum, so
    // callers have to name Type1.
    enum CTarselMessageDeviceQueryMetadataNotifyMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageDeviceQueryMetadataNotify)
    CTarselMessageDeviceQueryMetadataNotify(CTarselMessageDeviceQueryMetadataNotifyMessageType type, long DeviceID);
    CTarselMessageDeviceQueryMetadataNotify(CTarselMessageDeviceQueryMetadataNotifyMessageType type, long DeviceID,
                                            std::vector<long> ItemIDList, std::vector<std::wstring> LabelList,
                                            std::vector<std::wstring> ValueList);

    long GetDeviceID() const;
    const std::vector<long>& GetItemIDList() const;
    void PushItemIDList(const long& ItemID);
    const std::vector<std::wstring>& GetLabelList() const;
    void PushLabelList(const std::wstring& Label);
    // Refers to the list inside the message; copy it if the values are needed longer than the
    // message lives.
    const std::vector<std::wstring>& GetValueList() const;
    void PushValueList(const std::wstring& Value);

private:
    long m_DeviceID = 0;
    std::vector<long> m_ItemIDList;
    std::vector<std::wstring> m_LabelList;
    std::vector<std::wstring> m_ValueList;
};
