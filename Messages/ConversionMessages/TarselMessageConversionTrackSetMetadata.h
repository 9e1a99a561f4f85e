// Gives a track's metadata item, named by its label, a text (type 1) or a number
// (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageConversionTrackSetMetadata : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionTrackSetMetadataMessageType : long { Type1 = 1 };
    enum CTarselMessageConversionTrackSetMetadataMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageConversionTrackSetMetadata)
    CTarselMessageConversionTrackSetMetadata(CTarselMessageConversionTrackSetMetadataMessageType type,
                                             std::wstring Label, long MediaID, std::wstring StringData);
    CTarselMessageConversionTrackSetMetadata(CTarselMessageConversionTrackSetMetadataMisc1MessageType type,
                                             std::wstring Label, long MediaID, float NumericData);

    long GetMediaID() const;        // whatever the type
    std::wstring GetLabel() const;  // whatever the type
    std::wstring GetStringData() const;
    const float& GetNumericData() const;
    // The image fields travel only by copy and answer whatever the type.
    const long& GetWidth() const;
    const long& GetHeight() const;
    const std::wstring& GetFormat() const;
    const std::wstring& GetFilename() const;

private:
    long m_MediaID = 0;
    std::wstring m_Label;
    std::wstring m_StringData;
    float m_NumericData = 0;
    long m_Width = 0;
    long m_Height = 0;
    std::wstring m_Format;
    std::wstring m_Filename;
};
