// An audio stream of a track: its codec, bit rate, sample rate, channel count,
// bits per sample and description.
// Every field travels in the bag whatever the type; scripts know type 1 only, and
// no accessor tests the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageConversionTrackQueryAudioInfoResult;

class TSL_API CTarselMessageConversionTrackQueryAudioInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageConversionTrackQueryAudioInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionTrackQueryAudioInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageConversionTrackQueryAudioInfo)
    CTarselMessageConversionTrackQueryAudioInfo(CTarselMessageConversionTrackQueryAudioInfoMessageType type,
                                                long StreamIndex, long MediaID);

    long GetMediaID() const;
    long GetStreamIndex() const;

private:
    long m_MediaID = 0;
    long m_StreamIndex = 0;
};

class TSL_API CTarselMessageConversionTrackQueryAudioInfoResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageConversionTrackQueryAudioInfoResult, CTarselMessageConversionTrackQueryAudioInfo)

    const long& GetCodec() const;
    void SetCodec(const long& Codec);
    const long& GetBitrate() const;
    void SetBitrate(const long& Bitrate);
    const long& GetSampleRate() const;
    void SetSampleRate(const long& SampleRate);
    const long& GetNumChannels() const;
    void SetNumChannels(const long& NumChannels);
    const long& GetBitsPerSample() const;
    void SetBitsPerSample(const long& BitsPerSample);
    const std::wstring& GetDescription() const;
    void SetDescription(const std::wstring& Description);

private:
    long m_Codec = 0;
    long m_Bitrate = 0;
    long m_SampleRate = 0;
    long m_NumChannels = 0;
    long m_BitsPerSample = 0;
    std::wstring m_Description;
};
