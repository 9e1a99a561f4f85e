/*
 * Describes which fields a metadata request and its result use for types 1 to 8, and builds such
 * requests. The types form pairs of a read and a write over one kind of value: 1 and 2 use
 * StringList, 3 and 4 NumberList, 5 and 6 the file, format, width and height lists, 7 and 8
 * ValueList. For a read these lists are in the result; for a write they are in the request and the
 * result row is empty. Lists can be passed whole to a constructor or, after a short constructor,
 * pushed entry by entry before the message is sent.
 */
#include "TarselMessageDeviceQueryMetadata.h"

#include "Messages/framework/MessageDefinition.h"

// Every request row begins with DeviceID and contains LabelList; what stands after the labels is
// the data that a write carries.
TSL_LAYOUT(CTarselMessageDeviceQueryMetadata)
{
    // The numbers hold for the request alone. StringList is 15 here and 10 in the result, so
    // entries cannot be copied from one array to the other unchanged.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(ItemID, 11),
        TSL_FIELD(ItemIDList, 12),
        TSL_FIELD(LabelList, 13),
        TSL_FIELD(ValueList, 14),
        TSL_FIELD(StringList, 15),
        TSL_FIELD(NumberList, 16),
        TSL_FIELD(FileList, 17),
        TSL_FIELD(FormatList, 18),
        TSL_FIELD(WidthList, 19),
        TSL_FIELD(HeightList, 20),
    };
    // The reads 1, 3 and 5 send the same three fields and share a row, while 7 sends ItemIDList in
    // place of ItemID. A write's row is that of its read with the value lists added: 8 is 7 plus
    // ValueList.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3, 5), DeviceID, ItemID, LabelList),
        TSL_ROW((2), DeviceID, ItemID, LabelList, StringList),
        TSL_ROW((4), DeviceID, ItemID, LabelList, NumberList),
        TSL_ROW((6), DeviceID, ItemID, LabelList, FileList, FormatList, WidthList, HeightList),
        TSL_ROW((7), DeviceID, ItemIDList, LabelList),
        TSL_ROW((8), DeviceID, ItemIDList, LabelList, ValueList),
    };
    static constexpr MessageDescriptor descriptor{"DeviceQueryMetadata", fields, rows};
};

// Holds value lists alone. The device, the items and the labels are not sent back, so whoever
// reads the values needs the request to know what was asked.
TSL_LAYOUT(CTarselMessageDeviceQueryMetadataResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StringList, 10),
        TSL_FIELD(NumberList, 11),
        TSL_FIELD(FileList, 12),
        TSL_FIELD(FormatList, 13),
        TSL_FIELD(WidthList, 14),
        TSL_FIELD(HeightList, 15),
        TSL_FIELD(ValueList, 16),
    };
    // The row without fields gives the writes 2, 4, 6 and 8 an entry of their own, so all eight
    // request types also occur on the result side.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StringList),
        TSL_ROW((3), NumberList),
        TSL_ROW((5), FileList, FormatList, WidthList, HeightList),
        TSL_ROW((7), ValueList),
        TSL_ROW((2, 4, 6, 8)),
    };
    static constexpr MessageDescriptor descriptor{"DeviceQueryMetadataResultByType", fields, rows};
};

using DeviceQueryMetadata = CTarselMessageDeviceQueryMetadata;

// Short form for the reads 1, 3 and 5: the labels start empty and are added with PushLabelList.
// The alias shortens just the qualifier; the constructor itself has to keep the full class name.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMessageType type, long DeviceID,
                                                       long ItemID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID)
{
}

// Starts a type 2 write with both lists empty; PushLabelList and PushStringList fill them.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc1MessageType type,
                                                       long DeviceID, long ItemID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID)
{
}

// Starts a type 4 write, whose values are added with PushNumberList next to the labels.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc2MessageType type,
                                                       long DeviceID, long ItemID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID)
{
}

// Starts a type 6 write. Its row lists five lists, so labels, files, formats, widths and heights
// each have to be pushed.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc3MessageType type,
                                                       long DeviceID, long ItemID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID)
{
}

// The list comes in by value and is moved into the member. A caller that passes a temporary or
// moves its vector avoids copying the strings, while a named vector is copied once and stays
// unchanged. The longer constructors below work the same way.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMessageType type, long DeviceID,
                                                       long ItemID, std::vector<std::wstring> LabelList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID), m_LabelList(std::move(LabelList))
{
}

// Labels and strings have the same vector type, so swapping them still compiles; the labels come
// first.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc1MessageType type,
                                                       long DeviceID, long ItemID, std::vector<std::wstring> LabelList,
                                                       std::vector<std::wstring> StringList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID), m_LabelList(std::move(LabelList)),
      m_StringList(std::move(StringList))
{
}

// Differs from the type 2 form in its last list, which holds longs, so here the compiler rejects
// swapped labels and values.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc2MessageType type,
                                                       long DeviceID, long ItemID, std::vector<std::wstring> LabelList,
                                                       std::vector<long> NumberList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID), m_LabelList(std::move(LabelList)),
      m_NumberList(std::move(NumberList))
{
}

// The first three lists hold strings and the last two hold longs, and the compiler notices no swap
// within either group. Keep the order labels, files, formats, then widths before heights. The
// lengths are stored as they come.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc3MessageType type,
                                                       long DeviceID, long ItemID, std::vector<std::wstring> LabelList,
                                                       std::vector<std::wstring> FileList,
                                                       std::vector<std::wstring> FormatList,
                                                       std::vector<long> WidthList, std::vector<long> HeightList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID), m_LabelList(std::move(LabelList)),
      m_FileList(std::move(FileList)), m_FormatList(std::move(FormatList)), m_WidthList(std::move(WidthList)),
      m_HeightList(std::move(HeightList))
{
}

// Takes no item, because type 7 names its items in a list; PushItemIDList and PushLabelList fill
// the request.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc4MessageType type,
                                                       long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// Like the short form of type 7, but a write also needs its values, added with PushValueList.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc5MessageType type,
                                                       long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// A single item is passed as a list of one: (Type7, 2, {15}, labels) stores 15 in m_ItemIDList and
// leaves m_ItemID at 0.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc4MessageType type,
                                                       long DeviceID, std::vector<long> ItemIDList,
                                                       std::vector<std::wstring> LabelList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemIDList(std::move(ItemIDList)),
      m_LabelList(std::move(LabelList))
{
}

// The values are strings here, and types 7 and 8 have no list of numbers, so a number would have
// to travel as text. Labels and values share a type as well, with the labels first.
DeviceQueryMetadata::CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc5MessageType type,
                                                       long DeviceID, std::vector<long> ItemIDList,
                                                       std::vector<std::wstring> LabelList,
                                                       std::vector<std::wstring> ValueList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemIDList(std::move(ItemIDList)),
      m_LabelList(std::move(LabelList)), m_ValueList(std::move(ValueList))
{
}

// DeviceID and LabelList are in every request row, so they use the plain macros, the label pusher
// included. ItemID and the other lists belong to some types and use the type-dependent ones.
// Getters return the lists as const, which leaves the pushers as the way to extend them after
// construction.
TSL_PLAIN_GETTER(long DeviceQueryMetadata::GetDeviceID() const, DeviceID)
TSL_GETTER(const long DeviceQueryMetadata::GetItemID() const, ItemID)
TSL_GETTER(const std::vector<long>& DeviceQueryMetadata::GetItemIDList() const, ItemIDList)
TSL_PUSHER(void DeviceQueryMetadata::PushItemIDList(const long& ItemID), ItemIDList, ItemID)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& DeviceQueryMetadata::GetLabelList() const, LabelList)
TSL_PLAIN_PUSHER(void DeviceQueryMetadata::PushLabelList(const std::wstring& Label), LabelList, Label)
TSL_GETTER(const std::vector<std::wstring>& DeviceQueryMetadata::GetValueList() const, ValueList)
TSL_PUSHER(void DeviceQueryMetadata::PushValueList(const std::wstring& Value), ValueList, Value)
TSL_GETTER(const std::vector<std::wstring>& DeviceQueryMetadata::GetStringList() const, StringList)
TSL_PUSHER(void DeviceQueryMetadata::PushStringList(const std::wstring& String), StringList, String)
TSL_GETTER(const std::vector<long>& DeviceQueryMetadata::GetNumberList() const, NumberList)
TSL_PUSHER(void DeviceQueryMetadata::PushNumberList(const long& Number), NumberList, Number)
TSL_GETTER(const std::vector<std::wstring>& DeviceQueryMetadata::GetFileList() const, FileList)
TSL_PUSHER(void DeviceQueryMetadata::PushFileList(const std::wstring& File), FileList, File)
TSL_GETTER(const std::vector<std::wstring>& DeviceQueryMetadata::GetFormatList() const, FormatList)
TSL_PUSHER(void DeviceQueryMetadata::PushFormatList(const std::wstring& Format), FormatList, Format)
TSL_GETTER(const std::vector<long>& DeviceQueryMetadata::GetWidthList() const, WidthList)
TSL_PUSHER(void DeviceQueryMetadata::PushWidthList(const long& Width), WidthList, Width)
TSL_GETTER(const std::vector<long>& DeviceQueryMetadata::GetHeightList() const, HeightList)
TSL_PUSHER(void DeviceQueryMetadata::PushHeightList(const long& Height), HeightList, Height)

TSL_DEFINE_REQUEST(CTarselMessageDeviceQueryMetadata, "{5C0F2D20-EACC-4091-A350-8B43F216AE53}")

using DeviceQueryMetadataResult = CTarselMessageDeviceQueryMetadataResult;

// No result field is common to all rows, so no plain macro appears here. The writes list no field
// at all, which means that these accessors concern the results of types 1, 3, 5 and 7.
TSL_GETTER(std::vector<std::wstring>& DeviceQueryMetadataResult::GetStringList(), StringList)
TSL_SETTER(void DeviceQueryMetadataResult::SetStringList(std::vector<std::wstring>& StringList), StringList)
TSL_PUSHER(void DeviceQueryMetadataResult::PushStringList(const std::wstring& String), StringList, String)
TSL_GETTER(std::vector<long>& DeviceQueryMetadataResult::GetNumberList(), NumberList)
TSL_SETTER(void DeviceQueryMetadataResult::SetNumberList(std::vector<long>& NumberList), NumberList)
TSL_PUSHER(void DeviceQueryMetadataResult::PushNumberList(const long& Number), NumberList, Number)
TSL_GETTER(std::vector<std::wstring>& DeviceQueryMetadataResult::GetFileList(), FileList)
TSL_SETTER(void DeviceQueryMetadataResult::SetFileList(std::vector<std::wstring>& FileList), FileList)
TSL_PUSHER(void DeviceQueryMetadataResult::PushFileList(const std::wstring& File), FileList, File)
TSL_GETTER(std::vector<std::wstring>& DeviceQueryMetadataResult::GetFormatList(), FormatList)
TSL_SETTER(void DeviceQueryMetadataResult::SetFormatList(std::vector<std::wstring>& FormatList), FormatList)
TSL_PUSHER(void DeviceQueryMetadataResult::PushFormatList(const std::wstring& Format), FormatList, Format)
TSL_GETTER(std::vector<long>& DeviceQueryMetadataResult::GetWidthList(), WidthList)
TSL_SETTER(void DeviceQueryMetadataResult::SetWidthList(std::vector<long>& WidthList), WidthList)
TSL_PUSHER(void DeviceQueryMetadataResult::PushWidthList(const long& Width), WidthList, Width)
TSL_GETTER(std::vector<long>& DeviceQueryMetadataResult::GetHeightList(), HeightList)
TSL_SETTER(void DeviceQueryMetadataResult::SetHeightList(std::vector<long>& HeightList), HeightList)
TSL_PUSHER(void DeviceQueryMetadataResult::PushHeightList(const long& Height), HeightList, Height)
TSL_GETTER(std::vector<std::wstring>& DeviceQueryMetadataResult::GetValueList(), ValueList)
TSL_SETTER(void DeviceQueryMetadataResult::SetValueList(std::vector<std::wstring>& ValueList), ValueList)
TSL_PUSHER(void DeviceQueryMetadataResult::PushValueList(const std::wstring& Value), ValueList, Value)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceQueryMetadataResult, "{B98F3A69-E950-4DE0-8D2C-12081F394412}")
