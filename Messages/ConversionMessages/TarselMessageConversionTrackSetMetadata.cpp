#include "TarselMessageConversionTrackSetMetadata.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackSetMetadata)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(Label, 11),
        TSL_FIELD(StringData, 12),
        TSL_FIELD(NumericData, 13),
        TSL_COPY_ONLY(Width, TSL_NO_KEY),
        TSL_COPY_ONLY(Height, TSL_NO_KEY),
        TSL_COPY_ONLY(Format, TSL_NO_KEY),
        TSL_COPY_ONLY(Filename, TSL_NO_KEY),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Label, MediaID, StringData),
        TSL_ROW((2), Label, MediaID, NumericData),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackSetMetadata", fields, rows};
};

CTarselMessageConversionTrackSetMetadata::CTarselMessageConversionTrackSetMetadata(
    CTarselMessageConversionTrackSetMetadataMessageType type, std::wstring Label, long MediaID, std::wstring StringData)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_Label(std::move(Label)),
      m_StringData(std::move(StringData))
{
}

CTarselMessageConversionTrackSetMetadata::CTarselMessageConversionTrackSetMetadata(
    CTarselMessageConversionTrackSetMetadataMisc1MessageType type, std::wstring Label, long MediaID, float NumericData)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_Label(std::move(Label)), m_NumericData(NumericData)
{
}

long CTarselMessageConversionTrackSetMetadata::GetMediaID() const { return m_MediaID; }
std::wstring CTarselMessageConversionTrackSetMetadata::GetLabel() const { return m_Label; }
TSL_GETTER(std::wstring CTarselMessageConversionTrackSetMetadata::GetStringData() const, StringData)
TSL_GETTER(const float& CTarselMessageConversionTrackSetMetadata::GetNumericData() const, NumericData)
const long& CTarselMessageConversionTrackSetMetadata::GetWidth() const { return m_Width; }
const long& CTarselMessageConversionTrackSetMetadata::GetHeight() const { return m_Height; }
const std::wstring& CTarselMessageConversionTrackSetMetadata::GetFormat() const { return m_Format; }
const std::wstring& CTarselMessageConversionTrackSetMetadata::GetFilename() const { return m_Filename; }

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackSetMetadata, "{F7FDB75B-4D31-4E79-9B97-A04BBEF1FEB3}")
