/*
 * Defines a request for one video stream of a medium, and the result that describes that stream.
 * The request needs two numbers, the media ID and the stream index; the result returns four
 * numbers and a text. Both use BagAnyType and plain accessors, so their fields travel and can be
 * read whatever the type.
 */
#include "TarselMessageConversionTrackQueryVideoInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackQueryVideoInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(StreamIndex, 11),
    };
    // Stream index first, as in the constructor, although MediaID has the lower key: the position
    // in a row and the key are separate things.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StreamIndex, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryVideoInfo", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageConversionTrackQueryVideoInfoResult)
{
    // These keys belong to the result alone; 10 is Width here and MediaID in the request, so a bag
    // has to be read with the layout of its own message.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Width, 10),
        TSL_FIELD(Height, 11),
        TSL_FIELD(FrameRate, 12),
        TSL_FIELD(Codec, 13),
        TSL_FIELD(Description, 14),
    };
    // Scripts get the whole description with type 1; there is no smaller type for, say, the
    // picture size alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Width, Height, FrameRate, Codec, Description),
    };
    static constexpr MessageDescriptor descriptor{
        "ConversionTrackQueryVideoInfoResultByType", fields, rows, BagAnyType};
};

// Both numbers are longs, so swapped arguments still compile. With (Type1, 0, 42) the request asks
// for stream 0 of medium 42: m_StreamIndex becomes 0 and m_MediaID 42.
CTarselMessageConversionTrackQueryVideoInfo::CTarselMessageConversionTrackQueryVideoInfo(
    CTarselMessageConversionTrackQueryVideoInfoMessageType type, long StreamIndex, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_StreamIndex(StreamIndex)
{
}

TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryVideoInfo::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryVideoInfo::GetStreamIndex() const, StreamIndex)

TSL_DEFINE_REQUEST(CTarselMessageConversionTrackQueryVideoInfo, "{08278049-E372-42CE-B0C7-760737A260BD}")

TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryVideoInfoResult::GetWidth() const, Width)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryVideoInfoResult::SetWidth(const long& Width), Width)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryVideoInfoResult::GetHeight() const, Height)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryVideoInfoResult::SetHeight(const long& Height), Height)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryVideoInfoResult::GetFrameRate() const, FrameRate)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryVideoInfoResult::SetFrameRate(const long& FrameRate), FrameRate)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryVideoInfoResult::GetCodec() const, Codec)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryVideoInfoResult::SetCodec(const long& Codec), Codec)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackQueryVideoInfoResult::GetDescription() const,
                 Description)
TSL_PLAIN_SETTER(
    void CTarselMessageConversionTrackQueryVideoInfoResult::SetDescription(const std::wstring& Description),
    Description)

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackQueryVideoInfoResult, "{EFA92431-DBFE-404E-BB72-47E1AD2EE5B9}")
