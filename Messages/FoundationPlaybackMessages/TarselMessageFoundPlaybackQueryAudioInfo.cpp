/*
 * Describes how a query about one audio stream and its answer are packed. The request holds a
 * stream index and a media identifier, the result six values about the stream. Both descriptors
 * take BagAnyType and the accessors are the plain ones, so neither packing nor access depends on
 * the type, unlike messages whose rows differ by type. The answering side fills the result through
 * its setters, and the asking side reads it with the getters.
 */
#include "TarselMessageFoundPlaybackQueryAudioInfo.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the stream index, then the media identifier, whatever the type; the
// script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQueryAudioInfo)
{
    // The numbers put the identifier first; the order in the bag comes from the row instead.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(StreamIndex, 11),
    };
    // The order of the names matters: a query for stream 2 of media 7 puts 2 ahead of 7. Both are
    // long, so a reader that takes them the other way round would get no type error.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StreamIndex, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryAudioInfo", fields, rows, BagAnyType};
};

// The bag carries every field whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQueryAudioInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Codec, 10),
        TSL_FIELD(Bitrate, 11),
        TSL_FIELD(SampleRate, 12),
        TSL_FIELD(NumChannels, 13),
        TSL_FIELD(BitsPerSample, 14),
        TSL_FIELD(Description, 15),
    };
    // Here the row keeps the order of the field table, with the text last.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Codec, Bitrate, SampleRate, NumChannels, BitsPerSample, Description),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryAudioInfoResultByType", fields, rows, BagAnyType};
};

// Arguments come in bag order, index first, while the initialisers follow the declaration order of
// the members, which is the order C++ runs them in.
CTarselMessageFoundPlaybackQueryAudioInfo::CTarselMessageFoundPlaybackQueryAudioInfo(
    CTarselMessageFoundPlaybackQueryAudioInfoMessageType type, long StreamIndex, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_StreamIndex(StreamIndex)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryAudioInfo::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryAudioInfo::GetStreamIndex() const, StreamIndex)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackQueryAudioInfo, "{B063C823-F4A3-4A0B-A2F0-F004C2A1BC83}")

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryAudioInfoResult::GetCodec() const, Codec)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryAudioInfoResult::SetCodec(long Codec), Codec)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryAudioInfoResult::GetBitrate() const, Bitrate)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryAudioInfoResult::SetBitrate(long Bitrate), Bitrate)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryAudioInfoResult::GetSampleRate() const, SampleRate)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryAudioInfoResult::SetSampleRate(long SampleRate), SampleRate)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryAudioInfoResult::GetNumChannels() const, NumChannels)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryAudioInfoResult::SetNumChannels(long NumChannels), NumChannels)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryAudioInfoResult::GetBitsPerSample() const, BitsPerSample)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryAudioInfoResult::SetBitsPerSample(long BitsPerSample),
                 BitsPerSample)
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundPlaybackQueryAudioInfoResult::GetDescription() const, Description)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryAudioInfoResult::SetDescription(const std::wstring& Description),
                 Description)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackQueryAudioInfoResult, "{59FBB469-A843-4948-AC6F-7AEFF769A76A}")
