/*
 * Describes a query whose answer changes shape with its type. The request looks the same for all
 * six types, a label and a media identifier, and the type tells the answering side which members
 * of the result to fill. The result's rows then pick what travels: types 1 to 3 a single string,
 * number or image, types 4 to 6 the same in vectors. The result's accessors are bound to those
 * rows, except for the file name's, so its type has to fit before they are used.
 */
#include "TarselMessageFoundPlaybackQueryMetadata.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackQueryMetadata)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(Label, 11),
    };
    // One row serves types 1 to 6, given as a range. The label goes ahead of the identifier, the
    // reverse of the field table: a query for the label Title on media 7 packs Title, then 7.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 6)), Label, MediaID),
    };
    // BagAnyType is given here but not to the result: the request's content does not vary by type,
    // while the result has a different row for each type.
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryMetadata", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackQueryMetadataResult)
{
    // Single values hold numbers 10 to 15, the file name 16 and the vectors 17 to 22. Filename is
    // entered through TSL_COPY_ONLY and named by no row, so no type's data includes it.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StringData, 10),
        TSL_FIELD(NumericData, 11),
        TSL_FIELD(ImageData, 12),
        TSL_FIELD(Width, 13),
        TSL_FIELD(Height, 14),
        TSL_FIELD(Format, 15),
        TSL_COPY_ONLY(Filename, 16),
        TSL_FIELD(StringDataVec, 17),
        TSL_FIELD(NumericDataVec, 18),
        TSL_FIELD(WidthVec, 19),
        TSL_FIELD(HeightVec, 20),
        TSL_FIELD(FormatVec, 21),
        TSL_FIELD(ImageDataVec, 22),
    };
    // Types 4 to 6 are the vector forms of types 1 to 3. An image is spread over four fields, with
    // size and format ahead of the data, and type 6 keeps that order: two images of 640x480 and
    // 320x240 give WidthVec {640, 320} and HeightVec {480, 240}, then two formats and two data
    // strings.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StringData),
        TSL_ROW((2), NumericData),
        TSL_ROW((3), Width, Height, Format, ImageData),
        TSL_ROW((4), StringDataVec),
        TSL_ROW((5), NumericDataVec),
        TSL_ROW((6), WidthVec, HeightVec, FormatVec, ImageDataVec),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryMetadataResultByType", fields, rows};
};

// The label is taken by value and moved, so a caller that passes a temporary pays for no copy of
// the text. It comes before the identifier among the arguments, although m_MediaID is initialised
// first.
CTarselMessageFoundPlaybackQueryMetadata::CTarselMessageFoundPlaybackQueryMetadata(
    CTarselMessageFoundPlaybackQueryMetadataMessageType type, std::wstring Label, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_Label(std::move(Label))
{
}

// Plain getters suit a request whose fields are the same for each type.
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryMetadata::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundPlaybackQueryMetadata::GetLabel() const, Label)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackQueryMetadata, "{2D172EA7-A21B-4DDA-899E-0C4A6A279EE0}")

TSL_GETTER(std::wstring CTarselMessageFoundPlaybackQueryMetadataResult::GetStringData() const, StringData)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetStringData(std::wstring StringData), StringData)
TSL_GETTER(float CTarselMessageFoundPlaybackQueryMetadataResult::GetNumericData() const, NumericData)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetNumericData(float NumericData), NumericData)
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackQueryMetadataResult::GetImageData() const, ImageData)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetImageData(std::wstring ImageData), ImageData)
TSL_GETTER(long CTarselMessageFoundPlaybackQueryMetadataResult::GetWidth() const, Width)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetWidth(long Width), Width)
TSL_GETTER(long CTarselMessageFoundPlaybackQueryMetadataResult::GetHeight() const, Height)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetHeight(long Height), Height)
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackQueryMetadataResult::GetFormat() const, Format)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetFormat(std::wstring Format), Format)

// The file name belongs to no type: it is read and written whatever the type.
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundPlaybackQueryMetadataResult::GetFilename() const, Filename)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetFilename(std::wstring Filename), Filename)

TSL_GETTER(const std::vector<std::wstring>& CTarselMessageFoundPlaybackQueryMetadataResult::GetStringDataVec() const,
           StringDataVec)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetStringDataVec(
               const std::vector<std::wstring>& StringDataVec),
           StringDataVec)
TSL_PUSHER(void CTarselMessageFoundPlaybackQueryMetadataResult::PushStringDataVec(const std::wstring& StringData),
           StringDataVec, StringData)
TSL_GETTER(const std::vector<float>& CTarselMessageFoundPlaybackQueryMetadataResult::GetNumericDataVec() const,
           NumericDataVec)
TSL_SETTER(
    void CTarselMessageFoundPlaybackQueryMetadataResult::SetNumericDataVec(const std::vector<float>& NumericDataVec),
    NumericDataVec)
TSL_PUSHER(void CTarselMessageFoundPlaybackQueryMetadataResult::PushNumericDataVec(const float& NumericData),
           NumericDataVec, NumericData)
TSL_GETTER(const std::vector<long>& CTarselMessageFoundPlaybackQueryMetadataResult::GetWidthVec() const, WidthVec)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetWidthVec(const std::vector<long>& WidthVec),
           WidthVec)
TSL_PUSHER(void CTarselMessageFoundPlaybackQueryMetadataResult::PushWidthVec(const long& Width), WidthVec, Width)
TSL_GETTER(const std::vector<long>& CTarselMessageFoundPlaybackQueryMetadataResult::GetHeightVec() const, HeightVec)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryMetadataResult::SetHeightVec(const std::vector<long>& HeightVec),
           HeightVec)
TSL_PUSHER(void CTarselMessageFoundPlaybackQueryMetadataResult::PushHeightVec(const long& Height), HeightVec, Height)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageFoundPlaybackQueryMetadataResult::GetFormatVec() const,
           FormatVec)
TSL_SETTER(
    void CTarselMessageFoundPlaybackQueryMetadataResult::SetFormatVec(const std::vector<std::wstring>& FormatVec),
    FormatVec)
TSL_PUSHER(void CTarselMessageFoundPlaybackQueryMetadataResult::PushFormatVec(const std::wstring& Format), FormatVec,
           Format)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageFoundPlaybackQueryMetadataResult::GetImageDataVec() const,
           ImageDataVec)
TSL_SETTER(
    void CTarselMessageFoundPlaybackQueryMetadataResult::SetImageDataVec(const std::vector<std::wstring>& ImageDataVec),
    ImageDataVec)
TSL_PUSHER(void CTarselMessageFoundPlaybackQueryMetadataResult::PushImageDataVec(const std::wstring& ImageData),
           ImageDataVec, ImageData)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackQueryMetadataResult, "{F27948BA-25EF-45E5-8E1D-C563AD73EBE8}")
