#include "TarselMessageConversionTrackQueryAudioInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackQueryAudioInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(StreamIndex, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StreamIndex, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryAudioInfo", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageConversionTrackQueryAudioInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Codec, 10),
        TSL_FIELD(Bitrate, 11),
        TSL_FIELD(SampleRate, 12),
        TSL_FIELD(NumChannels, 13),
        TSL_FIELD(BitsPerSample, 14),
        TSL_FIELD(Description, 15),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Codec, Bitrate, SampleRate, NumChannels, BitsPerSample, Description),
    };
    static constexpr MessageDescriptor descriptor{
        "ConversionTrackQueryAudioInfoResultByType", fields, rows, BagAnyType};
};

CTarselMessageConversionTrackQueryAudioInfo::CTarselMessageConversionTrackQueryAudioInfo(
    CTarselMessageConversionTrackQueryAudioInfoMessageType type, long StreamIndex, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_StreamIndex(StreamIndex)
{
}

long CTarselMessageConversionTrackQueryAudioInfo::GetMediaID() const { return m_MediaID; }
long CTarselMessageConversionTrackQueryAudioInfo::GetStreamIndex() const { return m_StreamIndex; }

TSL_DEFINE_REQUEST(CTarselMessageConversionTrackQueryAudioInfo, "{5E9C1A21-ABD8-41F1-B6B8-CB17DF0A1B92}")

const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetCodec() const { return m_Codec; }
void CTarselMessageConversionTrackQueryAudioInfoResult::SetCodec(const long& Codec) { m_Codec = Codec; }
const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetBitrate() const { return m_Bitrate; }
void CTarselMessageConversionTrackQueryAudioInfoResult::SetBitrate(const long& Bitrate) { m_Bitrate = Bitrate; }
const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetSampleRate() const { return m_SampleRate; }
void CTarselMessageConversionTrackQueryAudioInfoResult::SetSampleRate(const long& SampleRate)
{
    m_SampleRate = SampleRate;
}
const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetNumChannels() const { return m_NumChannels; }
void CTarselMessageConversionTrackQueryAudioInfoResult::SetNumChannels(const long& NumChannels)
{
    m_NumChannels = NumChannels;
}
const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetBitsPerSample() const { return m_BitsPerSample; }
void CTarselMessageConversionTrackQueryAudioInfoResult::SetBitsPerSample(const long& BitsPerSample)
{
    m_BitsPerSample = BitsPerSample;
}
const std::wstring& CTarselMessageConversionTrackQueryAudioInfoResult::GetDescription() const { return m_Description; }
void CTarselMessageConversionTrackQueryAudioInfoResult::SetDescription(const std::wstring& Description)
{
    m_Description = Description;
}

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackQueryAudioInfoResult, "{64A6BF67-F401-4B82-9F50-EA54E29F92A4}")
