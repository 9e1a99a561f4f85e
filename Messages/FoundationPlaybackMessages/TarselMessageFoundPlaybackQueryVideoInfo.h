// Video stream information: asks about one video stream of a media item.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declares a synchronous video query and the result that returns the stream's size, frame rate,
// codec and description. The caller gives the query its values at construction, and the answering
// side fills the result one setter at a time. The result is declared ahead because the query's
// base class names it as a template argument.
class CTarselMessageFoundPlaybackQueryVideoInfoResult;

class TSL_API CTarselMessageFoundPlaybackQueryVideoInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackQueryVideoInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackQueryVideoInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackQueryVideoInfo)
    CTarselMessageFoundPlaybackQueryVideoInfo(CTarselMessageFoundPlaybackQueryVideoInfoMessageType type,
                                              long StreamIndex, long MediaID);

    long GetMediaID() const;
    long GetStreamIndex() const;

private:
    long m_MediaID = 0;
    long m_StreamIndex = 0;
};

class TSL_API CTarselMessageFoundPlaybackQueryVideoInfoResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackQueryVideoInfoResult, CTarselMessageFoundPlaybackQueryVideoInfo)

    long GetWidth() const;
    void SetWidth(long Width);
    long GetHeight() const;
    void SetHeight(long Height);
    long GetFrameRate() const;
    // The rate is a whole number: an argument of 29.97 is converted to long and arrives as 29.
    void SetFrameRate(long FrameRate);
    long GetCodec() const;
    void SetCodec(long Codec);
    std::wstring GetDescription() const;
    void SetDescription(const std::wstring& Description);

private:
    // The numbers start at zero, so a zero width may mean that it was never set.
    long m_Width = 0;
    long m_Height = 0;
    long m_FrameRate = 0;
    long m_Codec = 0;
    std::wstring m_Description;
};
