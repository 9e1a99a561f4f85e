// A video stream of a track: its width, height, frame rate, codec and description.
// Every field travels in the bag whatever the type; scripts know type 1 only, and
// no accessor tests the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Needed because request and result refer to each other.
class CTarselMessageConversionTrackQueryVideoInfoResult;

// Covers one stream per request, so describing a medium with three video streams takes three
// requests with different indexes.
class TSL_API CTarselMessageConversionTrackQueryVideoInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageConversionTrackQueryVideoInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionTrackQueryVideoInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageConversionTrackQueryVideoInfo)
    CTarselMessageConversionTrackQueryVideoInfo(CTarselMessageConversionTrackQueryVideoInfoMessageType type,
                                                long StreamIndex, long MediaID);

    long GetMediaID() const;
    long GetStreamIndex() const;

private:
    long m_MediaID = 0;
    long m_StreamIndex = 0;
};

// The numbers start at 0 and the text empty, so a width or height of 0 can simply mean that nobody
// filled the result.
class TSL_API CTarselMessageConversionTrackQueryVideoInfoResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageConversionTrackQueryVideoInfoResult, CTarselMessageConversionTrackQueryVideoInfo)

    const long& GetWidth() const;
    void SetWidth(const long& Width);
    const long& GetHeight() const;
    void SetHeight(const long& Height);
    const long& GetFrameRate() const;
    void SetFrameRate(const long& FrameRate);
    const long& GetCodec() const;
    void SetCodec(const long& Codec);
    // A reference, valid no longer than the result; take a copy to keep the text.
    const std::wstring& GetDescription() const;
    void SetDescription(const std::wstring& Description);

private:
    long m_Width = 0;
    long m_Height = 0;
    // A whole number: 23.976 passed straight to SetFrameRate would arrive as 23, so a rate with a
    // fraction has to be rounded or scaled first, in a way the reader knows.
    long m_FrameRate = 0;
    long m_Codec = 0;
    std::wstring m_Description;
};
