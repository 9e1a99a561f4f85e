/*
 * Lays out the video query and its result for the message framework and defines their members. A
 * query holds a stream index and a media identifier set by its constructor; the result's five
 * values each have a getter and a setter. Accessors on both sides are plain and both descriptors
 * carry BagAnyType, so neither reading nor packing depends on the message type.
 */
#include "TarselMessageFoundPlaybackQueryVideoInfo.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the stream index, then the media identifier, whatever the type; the
// script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQueryVideoInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(StreamIndex, 11),
    };
    // Order matters here: the stream index precedes the media identifier in the bag although the
    // field table lists them the other way round.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StreamIndex, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryVideoInfo", fields, rows, BagAnyType};
};

// The bag carries every field whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQueryVideoInfoResult)
{
    // A new value needs an entry here and in the row below, besides its member and accessors; the
    // array sizes follow from the entries.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Width, 10),
        TSL_FIELD(Height, 11),
        TSL_FIELD(FrameRate, 12),
        TSL_FIELD(Codec, 13),
        TSL_FIELD(Description, 14),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Width, Height, FrameRate, Codec, Description),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryVideoInfoResultByType", fields, rows, BagAnyType};
};

// With arguments 0 and 57 the query asks for stream 0 of media 57. Both are long, so 57 and 0
// would compile too and ask for stream 57 of media 0.
CTarselMessageFoundPlaybackQueryVideoInfo::CTarselMessageFoundPlaybackQueryVideoInfo(
    CTarselMessageFoundPlaybackQueryVideoInfoMessageType type, long StreamIndex, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_StreamIndex(StreamIndex)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryVideoInfo::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryVideoInfo::GetStreamIndex() const, StreamIndex)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackQueryVideoInfo, "{AD280ABC-1A1B-460E-A76F-B12D1848C7B0}")

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryVideoInfoResult::GetWidth() const, Width)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryVideoInfoResult::SetWidth(long Width), Width)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryVideoInfoResult::GetHeight() const, Height)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryVideoInfoResult::SetHeight(long Height), Height)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryVideoInfoResult::GetFrameRate() const, FrameRate)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryVideoInfoResult::SetFrameRate(long FrameRate), FrameRate)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryVideoInfoResult::GetCodec() const, Codec)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryVideoInfoResult::SetCodec(long Codec), Codec)
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundPlaybackQueryVideoInfoResult::GetDescription() const, Description)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryVideoInfoResult::SetDescription(const std::wstring& Description),
                 Description)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackQueryVideoInfoResult, "{B8DAEB8D-586E-4318-A78B-3DD279ACFD0E}")
