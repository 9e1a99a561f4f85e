// Asks for a delivery item's download description (type 1) or its status
// (type 2). The result's field Type is a property of the item; its GetType and
// SetType hide the message-type getter of the base, which the class reaches as
// Tarsel::CTarselMessageTypes::GetType.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageEmdDeliveryItemPropertiesResult;

class TSL_API CTarselMessageEmdDeliveryItemProperties
    : public Tarsel::CTarselMessageSync<CTarselMessageEmdDeliveryItemPropertiesResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdDeliveryItemPropertiesMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageEmdDeliveryItemProperties)
    CTarselMessageEmdDeliveryItemProperties(CTarselMessageEmdDeliveryItemPropertiesMessageType type, long GroupID,
                                            long ItemID);

    long GetGroupID() const;
    long GetItemID() const;

private:
    long m_GroupID = 0;
    long m_ItemID = 0;
};

class TSL_API CTarselMessageEmdDeliveryItemPropertiesResult : public Tarsel::CTarselMessageResult,
                                                              public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageEmdDeliveryItemPropertiesResult, CTarselMessageEmdDeliveryItemProperties)

    long GetType() const;
    void SetType(long Type);
    std::wstring GetDownloadUrl() const;
    void SetDownloadUrl(std::wstring DownloadUrl);
    std::wstring GetDownloadPath() const;
    void SetDownloadPath(std::wstring DownloadPath);
    std::wstring GetDownloadFilename() const;
    void SetDownloadFilename(std::wstring DownloadFilename);
    long GetDownloadSize() const;
    void SetDownloadSize(long DownloadSize);
    long GetNumericStatus() const;
    void SetNumericStatus(long NumericStatus);
    std::wstring GetTextStatus() const;
    void SetTextStatus(std::wstring TextStatus);

private:
    long m_Type = 0;
    std::wstring m_DownloadUrl;
    std::wstring m_DownloadPath;
    std::wstring m_DownloadFilename;
    long m_DownloadSize = 0;
    long m_NumericStatus = 0;
    std::wstring m_TextStatus;
};
