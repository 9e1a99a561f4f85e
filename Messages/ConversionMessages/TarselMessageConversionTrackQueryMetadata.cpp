/*
 * Defines a request for a metadata item, found by label and media ID, and a result whose type
 * decides which value it holds. Types 1 to 3 stand for single values and types 4 to 6 for lists of
 * the same kinds. The request has the same fields for all six types and uses plain getters, while
 * the result's fields are split by type and its accessors are the type-bound kind. The result's
 * type therefore has to be in place before its setters, push methods or getters are used.
 */
#include "TarselMessageConversionTrackQueryMetadata.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackQueryMetadata)
{
    // The keys follow the order of the members, media ID first; the row below follows the order of
    // the constructor's arguments, label first. The two orders are independent.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(Label, 11),
    };
    // TSL_TYPES(1, 6) is a range, standing for 1, 2, 3, 4, 5 and 6 as in the header's enum, and
    // not for the pair 1 and 6.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 6)), Label, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryMetadata", fields, rows, BagAnyType};
};

// Each field belongs to exactly one type. A type 4 answer has its texts in StringDataVec, so
// StringData is not the place to look for the first of them.
TSL_LAYOUT(CTarselMessageConversionTrackQueryMetadataResult)
{
    // A list's key is the key of its single value plus 6: NumericData has 11 and NumericDataVec
    // 17, Filename has 15 and FilenameVec 21.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StringData, 10),
        TSL_FIELD(NumericData, 11),
        TSL_FIELD(Width, 12),
        TSL_FIELD(Height, 13),
        TSL_FIELD(Format, 14),
        TSL_FIELD(Filename, 15),
        TSL_FIELD(StringDataVec, 16),
        TSL_FIELD(NumericDataVec, 17),
        TSL_FIELD(WidthVec, 18),
        TSL_FIELD(HeightVec, 19),
        TSL_FIELD(FormatVec, 20),
        TSL_FIELD(FilenameVec, 21),
    };
    // A list type is its single type plus 3: a number is type 2 and a list of numbers type 5.
    // Types 3 and 6 need four fields each, because an image is described by its width, height,
    // format and file name together.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StringData),
        TSL_ROW((2), NumericData),
        TSL_ROW((3), Width, Height, Format, Filename),
        TSL_ROW((4), StringDataVec),
        TSL_ROW((5), NumericDataVec),
        TSL_ROW((6), WidthVec, HeightVec, FormatVec, FilenameVec),
    };
    // Without BagAnyType the row picks what travels: a type 2 result puts NumericData in the bag
    // under key 11 and leaves the other fields out.
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryMetadataResultByType", fields, rows};
};

// The label is taken by value and moved into the member, so a temporary string is not copied
// again. The media ID is initialised first, as the members are declared in that order.
CTarselMessageConversionTrackQueryMetadata::CTarselMessageConversionTrackQueryMetadata(
    CTarselMessageConversionTrackQueryMetadataMessageType type, std::wstring Label, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_Label(std::move(Label))
{
}

// Plain getters suit these two, as both fields belong to all six types.
TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryMetadata::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageConversionTrackQueryMetadata::GetLabel() const, Label)

TSL_DEFINE_REQUEST(CTarselMessageConversionTrackQueryMetadata, "{737DFC5C-D363-4F0D-B80D-172218B03824}")

using ConversionTrackQueryMetadataResult = CTarselMessageConversionTrackQueryMetadataResult;

// From here on the accessors are bound to the types in the rows above. A push method adds one
// entry to one list, so an image in a type 6 result takes four pushes: width, height, format and
// file name. Two images give four lists of two entries each, and keeping those lengths equal is up
// to the caller.
TSL_GETTER(std::wstring ConversionTrackQueryMetadataResult::GetStringData() const, StringData)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetStringData(std::wstring StringData), StringData)
TSL_GETTER(const float& ConversionTrackQueryMetadataResult::GetNumericData() const, NumericData)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetNumericData(const float& NumericData), NumericData)
TSL_GETTER(const long& ConversionTrackQueryMetadataResult::GetWidth() const, Width)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetWidth(const long& Width), Width)
TSL_GETTER(const long& ConversionTrackQueryMetadataResult::GetHeight() const, Height)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetHeight(const long& Height), Height)
TSL_GETTER(const std::wstring& ConversionTrackQueryMetadataResult::GetFormat() const, Format)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetFormat(const std::wstring& Format), Format)
TSL_GETTER(const std::wstring& ConversionTrackQueryMetadataResult::GetFilename() const, Filename)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetFilename(const std::wstring& Filename), Filename)
TSL_GETTER(const std::vector<std::wstring>& ConversionTrackQueryMetadataResult::GetStringDataVec() const, StringDataVec)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetStringDataVec(const std::vector<std::wstring>& StringDataVec),
           StringDataVec)
TSL_PUSHER(void ConversionTrackQueryMetadataResult::PushStringDataVec(const std::wstring& StringData), StringDataVec,
           StringData)
TSL_GETTER(const std::vector<float>& ConversionTrackQueryMetadataResult::GetNumericDataVec() const, NumericDataVec)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetNumericDataVec(const std::vector<float>& NumericDataVec),
           NumericDataVec)
TSL_PUSHER(void ConversionTrackQueryMetadataResult::PushNumericDataVec(const float& NumericData), NumericDataVec,
           NumericData)
TSL_GETTER(const std::vector<long>& ConversionTrackQueryMetadataResult::GetWidthVec() const, WidthVec)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetWidthVec(const std::vector<long>& WidthVec), WidthVec)
TSL_PUSHER(void ConversionTrackQueryMetadataResult::PushWidthVec(const long& Width), WidthVec, Width)
TSL_GETTER(const std::vector<long>& ConversionTrackQueryMetadataResult::GetHeightVec() const, HeightVec)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetHeightVec(const std::vector<long>& HeightVec), HeightVec)
TSL_PUSHER(void ConversionTrackQueryMetadataResult::PushHeightVec(const long& Height), HeightVec, Height)
TSL_GETTER(const std::vector<std::wstring>& ConversionTrackQueryMetadataResult::GetFormatVec() const, FormatVec)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetFormatVec(const std::vector<std::wstring>& FormatVec), FormatVec)
TSL_PUSHER(void ConversionTrackQueryMetadataResult::PushFormatVec(const std::wstring& Format), FormatVec, Format)
TSL_GETTER(const std::vector<std::wstring>& ConversionTrackQueryMetadataResult::GetFilenameVec() const, FilenameVec)
TSL_SETTER(void ConversionTrackQueryMetadataResult::SetFilenameVec(const std::vector<std::wstring>& FilenameVec),
           FilenameVec)
TSL_PUSHER(void ConversionTrackQueryMetadataResult::PushFilenameVec(const std::wstring& Filename), FilenameVec,
           Filename)

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackQueryMetadataResult, "{3911C659-C35B-4A87-964B-DFAC696ABE09}")
