// Audio stream information: asks about one audio stream of a media item.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declares a synchronous query and the result that its base ties to it. The request gets its two
// values in the constructor and has no setters for them, while the result starts with zeros and an
// empty text and is filled field by field by the side that answers.
class CTarselMessageFoundPlaybackQueryAudioInfoResult;

class TSL_API CTarselMessageFoundPlaybackQueryAudioInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackQueryAudioInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // With a single type, the enum still guards the constructor's first argument: a plain number
    // does not convert to it.
    enum CTarselMessageFoundPlaybackQueryAudioInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackQueryAudioInfo)
    CTarselMessageFoundPlaybackQueryAudioInfo(CTarselMessageFoundPlaybackQueryAudioInfoMessageType type,
                                              long StreamIndex, long MediaID);

    long GetMediaID() const;
    long GetStreamIndex() const;

private:
    long m_MediaID = 0;
    long m_StreamIndex = 0;
};

class TSL_API CTarselMessageFoundPlaybackQueryAudioInfoResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackQueryAudioInfoResult, CTarselMessageFoundPlaybackQueryAudioInfo)

    long GetCodec() const;
    void SetCodec(long Codec);
    long GetBitrate() const;
    void SetBitrate(long Bitrate);
    long GetSampleRate() const;
    void SetSampleRate(long SampleRate);
    long GetNumChannels() const;
    void SetNumChannels(long NumChannels);
    long GetBitsPerSample() const;
    void SetBitsPerSample(long BitsPerSample);
    std::wstring GetDescription() const;
    void SetDescription(const std::wstring& Description);

private:
    // A reader sees 0 for a number the answering side did not set, so 0 does not by itself prove
    // that the stream has that value.
    long m_Codec = 0;
    long m_Bitrate = 0;
    long m_SampleRate = 0;
    long m_NumChannels = 0;
    long m_BitsPerSample = 0;
    std::wstring m_Description;
};
