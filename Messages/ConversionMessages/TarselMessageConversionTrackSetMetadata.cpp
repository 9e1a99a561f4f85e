/*
 * Defines an asynchronous message that writes a text or a number to a metadata item and has no
 * result class. The constructor chosen fixes both the type and the value, and the layout then
 * sends only the value that belongs to that type.
 */
#include "TarselMessageConversionTrackSetMetadata.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackSetMetadata)
{
    // The last four fields have no key and stand in no row, so they follow a copy of the message
    // object but stay out of the bag and away from scripts.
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
    // Type 1 leaves NumericData out and type 2 leaves StringData out, so the receiver must check
    // the type before it picks a getter.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Label, MediaID, StringData),
        TSL_ROW((2), Label, MediaID, NumericData),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackSetMetadata", fields, rows};
};

// Each constructor has an enum of its own, so Type2 with a text, or Type1 with a number, does not
// compile.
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

TSL_PLAIN_GETTER(long CTarselMessageConversionTrackSetMetadata::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageConversionTrackSetMetadata::GetLabel() const, Label)
TSL_GETTER(std::wstring CTarselMessageConversionTrackSetMetadata::GetStringData() const, StringData)
TSL_GETTER(const float& CTarselMessageConversionTrackSetMetadata::GetNumericData() const, NumericData)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackSetMetadata::GetWidth() const, Width)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackSetMetadata::GetHeight() const, Height)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackSetMetadata::GetFormat() const, Format)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackSetMetadata::GetFilename() const, Filename)

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackSetMetadata, "{F7FDB75B-4D31-4E79-9B97-A04BBEF1FEB3}")
