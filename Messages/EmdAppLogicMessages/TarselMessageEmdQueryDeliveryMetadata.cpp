/*
 * Defines the request for one metadata value and its typed answer. All request types name the item
 * in the same way, while the result keeps a separate group of fields for each type, chosen by its
 * rows. Each class has its own field table and its own GUID, so the key numbers of the two are
 * independent: 10 is GroupID in the request and StringData in the result.
 */
#include "TarselMessageEmdQueryDeliveryMetadata.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdQueryDeliveryMetadata)
{
    // RequestedSource and FilePath have no key and stand in no row. The constructor does not set
    // them either, so they start as 0 and an empty string.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(GroupID, 10),
        TSL_FIELD(ItemID, 11),
        TSL_FIELD(Label, 12),
        TSL_COPY_ONLY(RequestedSource, TSL_NO_KEY),
        TSL_COPY_ONLY(FilePath, TSL_NO_KEY),
    };
    // One row serves types 1 to 4, because the type changes only the kind of answer wanted, not
    // the three values that name the item.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 4)), GroupID, ItemID, Label),
    };
    static constexpr MessageDescriptor descriptor{"EmdQueryDeliveryMetadata", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageEmdQueryDeliveryMetadataResult)
{
    // RequestedSource is copy-only here too, but unlike in the request it holds a key, 18. That
    // number is taken, which is why BinaryData follows at 19.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StringData, 10),
        TSL_FIELD(Language, 11),
        TSL_FIELD(NumericData, 12),
        TSL_FIELD(Units, 13),
        TSL_FIELD(Width, 14),
        TSL_FIELD(Height, 15),
        TSL_FIELD(Format, 16),
        TSL_FIELD(Url, 17),
        TSL_COPY_ONLY(RequestedSource, 18),
        TSL_FIELD(BinaryData, 19),
    };
    // The rows share no field, so the reader has to look at the type before choosing a getter. An
    // answer of type 2 carries NumericData and Units under keys 12 and 13; one of type 3 carries
    // keys 14 to 17.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StringData, Language),
        TSL_ROW((2), NumericData, Units),
        TSL_ROW((3), Width, Height, Format, Url),
        TSL_ROW((4), BinaryData),
    };
    // The name given here ends in ResultByType, while the class name ends in Result, so the one
    // cannot be derived from the other by dropping the class prefix.
    static constexpr MessageDescriptor descriptor{"EmdQueryDeliveryMetadataResultByType", fields, rows};
};

// A single enum covers every type, since they all take the same arguments. GroupID and ItemID are
// both long, so swapping them still compiles; the order is group first, then item.
CTarselMessageEmdQueryDeliveryMetadata::CTarselMessageEmdQueryDeliveryMetadata(
    CTarselMessageEmdQueryDeliveryMetadataMessageType type, long GroupID, long ItemID, std::wstring Label)
    : Tarsel::CTarselMessageTypes(type), m_GroupID(GroupID), m_ItemID(ItemID), m_Label(std::move(Label))
{
}

// The request uses the plain getter form throughout. In the result below, only RequestedSource,
// which no row lists, uses the plain forms; the fields that belong to a type use TSL_GETTER and
// TSL_SETTER.
TSL_PLAIN_GETTER(long CTarselMessageEmdQueryDeliveryMetadata::GetGroupID() const, GroupID)
TSL_PLAIN_GETTER(long CTarselMessageEmdQueryDeliveryMetadata::GetItemID() const, ItemID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadata::GetLabel() const, Label)
TSL_PLAIN_GETTER(long CTarselMessageEmdQueryDeliveryMetadata::GetRequestedSource() const, RequestedSource)
TSL_PLAIN_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadata::GetFilePath() const, FilePath)

TSL_DEFINE_REQUEST(CTarselMessageEmdQueryDeliveryMetadata, "{66043FA5-0C67-4AEF-B264-CE93BBB2417F}")

TSL_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadataResult::GetStringData() const, StringData)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetStringData(std::wstring StringData), StringData)
TSL_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadataResult::GetLanguage() const, Language)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetLanguage(std::wstring Language), Language)
TSL_GETTER(long CTarselMessageEmdQueryDeliveryMetadataResult::GetNumericData() const, NumericData)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetNumericData(long NumericData), NumericData)
TSL_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadataResult::GetUnits() const, Units)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetUnits(std::wstring Units), Units)
TSL_GETTER(long CTarselMessageEmdQueryDeliveryMetadataResult::GetWidth() const, Width)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetWidth(long Width), Width)
TSL_GETTER(long CTarselMessageEmdQueryDeliveryMetadataResult::GetHeight() const, Height)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetHeight(long Height), Height)
TSL_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadataResult::GetFormat() const, Format)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetFormat(std::wstring Format), Format)
TSL_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadataResult::GetUrl() const, Url)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetUrl(std::wstring Url), Url)
TSL_PLAIN_GETTER(long CTarselMessageEmdQueryDeliveryMetadataResult::GetRequestedSource() const, RequestedSource)
TSL_PLAIN_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetRequestedSource(long RequestedSource),
                 RequestedSource)
TSL_GETTER(std::wstring CTarselMessageEmdQueryDeliveryMetadataResult::GetBinaryData() const, BinaryData)
TSL_SETTER(void CTarselMessageEmdQueryDeliveryMetadataResult::SetBinaryData(std::wstring BinaryData), BinaryData)

TSL_DEFINE_MESSAGE(CTarselMessageEmdQueryDeliveryMetadataResult, "{9F950118-1B58-45E3-8942-1D88B3470432}")
