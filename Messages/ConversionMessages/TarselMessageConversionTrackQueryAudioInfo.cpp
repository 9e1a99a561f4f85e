/*
 * Defines a query about one audio stream of a track and the result that describes that stream. The
 * request carries a MediaID and a stream index; the result brings back codec, bitrate, sample
 * rate, channel count, bits per sample and a description. Each side has a single type, so all
 * accessors are the plain kind and both layouts use BagAnyType.
 */
#include "TarselMessageConversionTrackQueryAudioInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackQueryAudioInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(StreamIndex, 11),
    };
    // The row puts StreamIndex first, as the constructor does, although the field table starts
    // with MediaID. Keep row and constructor in the same order.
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
    // The only row, listing all six fields; a new property of the stream needs an entry here as
    // well as in the field table.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Codec, Bitrate, SampleRate, NumChannels, BitsPerSample, Description),
    };
    static constexpr MessageDescriptor descriptor{
        "ConversionTrackQueryAudioInfoResultByType", fields, rows, BagAnyType};
};

// StreamIndex comes before MediaID. Both are long, so swapped arguments compile: (Type1, 2, 57)
// asks for stream 2 of media 57, and (Type1, 57, 2) for stream 57 of media 2.
CTarselMessageConversionTrackQueryAudioInfo::CTarselMessageConversionTrackQueryAudioInfo(
    CTarselMessageConversionTrackQueryAudioInfoMessageType type, long StreamIndex, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_StreamIndex(StreamIndex)
{
}

// The getters take no account of the type. In the result below, getters return const references,
// so copy a value that has to outlive the result object.
TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryAudioInfo::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryAudioInfo::GetStreamIndex() const, StreamIndex)

TSL_DEFINE_REQUEST(CTarselMessageConversionTrackQueryAudioInfo, "{5E9C1A21-ABD8-41F1-B6B8-CB17DF0A1B92}")

TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetCodec() const, Codec)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryAudioInfoResult::SetCodec(const long& Codec), Codec)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetBitrate() const, Bitrate)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryAudioInfoResult::SetBitrate(const long& Bitrate), Bitrate)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetSampleRate() const, SampleRate)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryAudioInfoResult::SetSampleRate(const long& SampleRate),
                 SampleRate)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetNumChannels() const, NumChannels)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryAudioInfoResult::SetNumChannels(const long& NumChannels),
                 NumChannels)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryAudioInfoResult::GetBitsPerSample() const, BitsPerSample)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryAudioInfoResult::SetBitsPerSample(const long& BitsPerSample),
                 BitsPerSample)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackQueryAudioInfoResult::GetDescription() const,
                 Description)
TSL_PLAIN_SETTER(
    void CTarselMessageConversionTrackQueryAudioInfoResult::SetDescription(const std::wstring& Description),
    Description)

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackQueryAudioInfoResult, "{64A6BF67-F401-4B82-9F50-EA54E29F92A4}")
