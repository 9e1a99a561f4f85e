// Asks for one metadata value of a delivery item, named by its group, item and
// label; the type selects the answer: a text with its language (1), a number
// with its units (2), an image (3) or binary data carried as a wide string (4).
// RequestedSource (both classes) and the request's FilePath travel only with
// native copies.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageEmdQueryDeliveryMetadataResult;

class TSL_API CTarselMessageEmdQueryDeliveryMetadata
    : public Tarsel::CTarselMessageSync<CTarselMessageEmdQueryDeliveryMetadataResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdQueryDeliveryMetadataMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageEmdQueryDeliveryMetadata)
    CTarselMessageEmdQueryDeliveryMetadata(CTarselMessageEmdQueryDeliveryMetadataMessageType type, long GroupID,
                                           long ItemID, std::wstring Label);

    long GetGroupID() const;
    long GetItemID() const;
    std::wstring GetLabel() const;
    long GetRequestedSource() const;
    std::wstring GetFilePath() const;

private:
    long m_GroupID = 0;
    long m_ItemID = 0;
    std::wstring m_Label;
    long m_RequestedSource = 0;
    std::wstring m_FilePath;
};

class TSL_API CTarselMessageEmdQueryDeliveryMetadataResult : public Tarsel::CTarselMessageResult,
                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageEmdQueryDeliveryMetadataResult, CTarselMessageEmdQueryDeliveryMetadata)

    std::wstring GetStringData() const;
    void SetStringData(std::wstring StringData);
    std::wstring GetLanguage() const;
    void SetLanguage(std::wstring Language);
    long GetNumericData() const;
    void SetNumericData(long NumericData);
    std::wstring GetUnits() const;
    void SetUnits(std::wstring Units);
    long GetWidth() const;
    void SetWidth(long Width);
    long GetHeight() const;
    void SetHeight(long Height);
    std::wstring GetFormat() const;
    void SetFormat(std::wstring Format);
    std::wstring GetUrl() const;
    void SetUrl(std::wstring Url);
    long GetRequestedSource() const;
    void SetRequestedSource(long RequestedSource);
    std::wstring GetBinaryData() const;
    void SetBinaryData(std::wstring BinaryData);

private:
    std::wstring m_StringData;
    std::wstring m_Language;
    long m_NumericData = 0;
    std::wstring m_Units;
    long m_Width = 0;
    long m_Height = 0;
    std::wstring m_Format;
    std::wstring m_Url;
    long m_RequestedSource = 0;
    std::wstring m_BinaryData;
};
