// One metadata item of a track, named by its label: the answer holds one value (a
// text, a number or an image's width, height, format and file name) or lists of
// values of those kinds.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request's base class needs this name before the result class is defined.
class CTarselMessageConversionTrackQueryMetadataResult;

// The type is the only part of the request that says which kind of value is wanted; label and
// media ID look the same for a text, a number or an image.
class TSL_API CTarselMessageConversionTrackQueryMetadata
    : public Tarsel::CTarselMessageSync<CTarselMessageConversionTrackQueryMetadataResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // These numbers are repeated in the type rows of both layouts, so a new or changed type has to
    // be entered there too. In order they stand for a text, a number, an image, and then lists of
    // each.
    enum CTarselMessageConversionTrackQueryMetadataMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5,
        Type6 = 6
    };

    TSL_MESSAGE(CTarselMessageConversionTrackQueryMetadata)
    CTarselMessageConversionTrackQueryMetadata(CTarselMessageConversionTrackQueryMetadataMessageType type,
                                               std::wstring Label, long MediaID);

    // Both answer whatever the type.
    long GetMediaID() const;
    // Returns a string of its own, which stays valid after the message is gone.
    std::wstring GetLabel() const;

private:
    long m_MediaID = 0;
    std::wstring m_Label;
};

// Each object has room for all twelve fields, but only those of its current type carry the answer.
// A default such as 0 or an empty list in another field says nothing about the track.
class TSL_API CTarselMessageConversionTrackQueryMetadataResult : public Tarsel::CTarselMessageResult,
                                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageConversionTrackQueryMetadataResult, CTarselMessageConversionTrackQueryMetadata)

    std::wstring GetStringData() const;
    void SetStringData(std::wstring StringData);
    const float& GetNumericData() const;
    void SetNumericData(const float& NumericData);
    const long& GetWidth() const;
    void SetWidth(const long& Width);
    const long& GetHeight() const;
    void SetHeight(const long& Height);
    const std::wstring& GetFormat() const;
    void SetFormat(const std::wstring& Format);
    const std::wstring& GetFilename() const;
    void SetFilename(const std::wstring& Filename);
    const std::vector<std::wstring>& GetStringDataVec() const;
    // Replaces the whole list, so entries pushed before this call are lost; push after it to
    // extend the list.
    void SetStringDataVec(const std::vector<std::wstring>& StringDataVec);
    void PushStringDataVec(const std::wstring& StringData);
    const std::vector<float>& GetNumericDataVec() const;
    void SetNumericDataVec(const std::vector<float>& NumericDataVec);
    void PushNumericDataVec(const float& NumericData);
    const std::vector<long>& GetWidthVec() const;
    void SetWidthVec(const std::vector<long>& WidthVec);
    void PushWidthVec(const long& Width);
    const std::vector<long>& GetHeightVec() const;
    void SetHeightVec(const std::vector<long>& HeightVec);
    void PushHeightVec(const long& Height);
    const std::vector<std::wstring>& GetFormatVec() const;
    void SetFormatVec(const std::vector<std::wstring>& FormatVec);
    void PushFormatVec(const std::wstring& Format);
    const std::vector<std::wstring>& GetFilenameVec() const;
    void SetFilenameVec(const std::vector<std::wstring>& FilenameVec);
    void PushFilenameVec(const std::wstring& Filename);

private:
    std::wstring m_StringData;
    // A float holds whole numbers exactly up to 16,777,216; 16,777,217 would come back as
    // 16,777,216.
    float m_NumericData = 0;
    long m_Width = 0;
    long m_Height = 0;
    std::wstring m_Format;
    std::wstring m_Filename;
    std::vector<std::wstring> m_StringDataVec;
    std::vector<float> m_NumericDataVec;
    // This list and the three after it run in parallel: the entries at one index describe one
    // image, so their order matters as much as their length.
    std::vector<long> m_WidthVec;
    std::vector<long> m_HeightVec;
    std::vector<std::wstring> m_FormatVec;
    std::vector<std::wstring> m_FilenameVec;
};
