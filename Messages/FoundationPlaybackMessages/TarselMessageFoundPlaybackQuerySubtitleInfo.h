// Subtitle stream information: asks about one subtitle stream of a media item.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declares the synchronous subtitle query and the result that answers it with a description text.
// The request takes its values at construction and has no setters here; the result is filled in
// through its setter. The forward declaration lets the request's base class name the result before
// it is defined.
class CTarselMessageFoundPlaybackQuerySubtitleInfoResult;

class TSL_API CTarselMessageFoundPlaybackQuerySubtitleInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackQuerySubtitleInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackQuerySubtitleInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackQuerySubtitleInfo)
    CTarselMessageFoundPlaybackQuerySubtitleInfo(CTarselMessageFoundPlaybackQuerySubtitleInfoMessageType type,
                                                 long StreamIndex, long MediaID);

    long GetMediaID() const;
    long GetStreamIndex() const;

private:
    long m_MediaID = 0;
    long m_StreamIndex = 0;
};

class TSL_API CTarselMessageFoundPlaybackQuerySubtitleInfoResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackQuerySubtitleInfoResult, CTarselMessageFoundPlaybackQuerySubtitleInfo)

    std::wstring GetDescription() const;
    void SetDescription(const std::wstring& Description);

private:
    // Starts empty, so an empty text does not tell whether a description was ever set.
    std::wstring m_Description;
};
