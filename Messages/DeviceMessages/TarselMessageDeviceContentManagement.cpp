/*
 * Defines one command message that covers eight kinds of device command, told apart by type
 * number. The layout names the fields each type uses, and a constructor stores the fields of its
 * type's row. For types 3 and 6 a shorter constructor leaves the lists empty, to be filled through
 * the Push methods. A new or changed payload therefore touches the field table, the type row, the
 * constructor and the accessors together.
 */
#include "TarselMessageDeviceContentManagement.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceContentManagement)
{
    // Each number from 10 to 25 is used once in this table. The rows below refer to fields by
    // name, so a field has to be listed here before a row can use it.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(ParentGroupID, 11),
        TSL_FIELD(InsertIndex, 12),
        TSL_FIELD(Filename, 13),
        TSL_FIELD(ItemID, 14),
        TSL_FIELD(ItemIDList, 15),
        TSL_FIELD(DestinationPath, 16),
        TSL_FIELD(RemoveFlag, 17),
        TSL_FIELD(MetaLabelList, 18),
        TSL_FIELD(MetaValueList, 19),
        TSL_FIELD(Format, 20),
        TSL_FIELD(Codec, 21),
        TSL_FIELD(Bitrate, 22),
        TSL_FIELD(OutputFolder, 23),
        TSL_FIELD(Cookie, 24),
        TSL_FIELD(CookieList, 25),
    };
    // One row can serve several types: 1, 7 and 8 share DeviceID and Cookie. Type 2 has no cookie
    // at all, and type 6 has lists in place of the single ItemID and Cookie. Between them the rows
    // cover types 1 to 8 once each.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 7, 8), DeviceID, Cookie),
        TSL_ROW((2), DeviceID),
        TSL_ROW((3),
                DeviceID,
                ParentGroupID,
                InsertIndex,
                Filename,
                MetaLabelList,
                MetaValueList,
                Format,
                Codec,
                Bitrate,
                OutputFolder,
                Cookie),
        TSL_ROW((4), DeviceID, ItemID, DestinationPath, RemoveFlag, Cookie),
        TSL_ROW((5), DeviceID, ItemID, Cookie),
        TSL_ROW((6), DeviceID, ItemIDList, CookieList),
    };
    static constexpr MessageDescriptor descriptor{"DeviceContentManagement", fields, rows};
};

// One body is enough for types 1, 7 and 8, since the type itself goes to the base and the payload
// is the same.
CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMessageType type, long DeviceID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Cookie(Cookie)
{
}

CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMisc1MessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// Short form of type 3: both metadata lists start empty and can be filled with PushMetaLabelList
// and PushMetaValueList. The strings are taken by value and then moved into the members, which
// avoids a second copy of each.
CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMisc2MessageType type, long DeviceID, long ParentGroupID, long InsertIndex,
    std::wstring Filename, long Format, long Codec, long Bitrate, std::wstring OutputFolder, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ParentGroupID(ParentGroupID),
      m_InsertIndex(InsertIndex), m_Filename(std::move(Filename)), m_Format(Format), m_Codec(Codec), m_Bitrate(Bitrate),
      m_OutputFolder(std::move(OutputFolder)), m_Cookie(Cookie)
{
}

// Full form of type 3. The two forms part after Filename: a list of labels there selects this one,
// a long the short one. Labels and values stay in two separate vectors, each in the order the
// caller gave.
CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMisc2MessageType type, long DeviceID, long ParentGroupID, long InsertIndex,
    std::wstring Filename, std::vector<std::wstring> MetaLabelList, std::vector<std::wstring> MetaValueList,
    long Format, long Codec, long Bitrate, std::wstring OutputFolder, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ParentGroupID(ParentGroupID),
      m_InsertIndex(InsertIndex), m_Filename(std::move(Filename)), m_MetaLabelList(std::move(MetaLabelList)),
      m_MetaValueList(std::move(MetaValueList)), m_Format(Format), m_Codec(Codec), m_Bitrate(Bitrate),
      m_OutputFolder(std::move(OutputFolder)), m_Cookie(Cookie)
{
}

// The order of RemoveFlag and Cookie matters because long and bool convert into each other
// silently: true followed by 42 stores true and 42, while 42 followed by true stores true and 1.
CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMisc3MessageType type, long DeviceID, long ItemID,
    std::wstring DestinationPath, bool RemoveFlag, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID),
      m_DestinationPath(std::move(DestinationPath)), m_RemoveFlag(RemoveFlag), m_Cookie(Cookie)
{
}

// The three numbers are all long, so the compiler cannot tell a swapped pair: (Type5, 3, 12, 99)
// means device 3, item 12 and cookie 99.
CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMisc4MessageType type, long DeviceID, long ItemID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemID(ItemID), m_Cookie(Cookie)
{
}

// Starts type 6 with empty lists. Apart from the enum its parameters equal those of the type 2
// constructor, so Type2 or Type6 decides between the two.
CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMisc5MessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// Identifiers come first and cookies second; the single m_ItemID and m_Cookie stay 0 for this
// type.
CTarselMessageDeviceContentManagement::CTarselMessageDeviceContentManagement(
    CTarselMessageDeviceContentManagementMisc5MessageType type, long DeviceID, std::vector<long> ItemIDList,
    std::vector<long> CookieList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_ItemIDList(std::move(ItemIDList)),
      m_CookieList(std::move(CookieList))
{
}

// DeviceID is in each row of the type table, so it applies to types 1 to 8 alike, whereas the
// other fields belong to some types only.
TSL_PLAIN_GETTER(long CTarselMessageDeviceContentManagement::GetDeviceID() const, DeviceID)
TSL_GETTER(long CTarselMessageDeviceContentManagement::GetParentGroupID() const, ParentGroupID)
TSL_GETTER(long CTarselMessageDeviceContentManagement::GetInsertIndex() const, InsertIndex)
TSL_GETTER(std::wstring CTarselMessageDeviceContentManagement::GetFilename() const, Filename)
TSL_GETTER(long CTarselMessageDeviceContentManagement::GetItemID() const, ItemID)
TSL_GETTER(std::vector<long> CTarselMessageDeviceContentManagement::GetItemIDList() const, ItemIDList)
TSL_PUSHER(void CTarselMessageDeviceContentManagement::PushItemIDList(const long& ItemID), ItemIDList, ItemID)
TSL_GETTER(std::wstring CTarselMessageDeviceContentManagement::GetDestinationPath() const, DestinationPath)
TSL_GETTER(bool CTarselMessageDeviceContentManagement::GetRemoveFlag() const, RemoveFlag)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageDeviceContentManagement::GetMetaLabelList() const,
           MetaLabelList)
TSL_PUSHER(void CTarselMessageDeviceContentManagement::PushMetaLabelList(const std::wstring& MetaLabel), MetaLabelList,
           MetaLabel)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageDeviceContentManagement::GetMetaValueList() const,
           MetaValueList)
TSL_PUSHER(void CTarselMessageDeviceContentManagement::PushMetaValueList(const std::wstring& MetaValue), MetaValueList,
           MetaValue)
TSL_GETTER(long CTarselMessageDeviceContentManagement::GetFormat() const, Format)
TSL_GETTER(long CTarselMessageDeviceContentManagement::GetCodec() const, Codec)
TSL_GETTER(long CTarselMessageDeviceContentManagement::GetBitrate() const, Bitrate)
TSL_GETTER(std::wstring CTarselMessageDeviceContentManagement::GetOutputFolder() const, OutputFolder)
TSL_GETTER(long CTarselMessageDeviceContentManagement::GetCookie() const, Cookie)
TSL_GETTER(std::vector<long> CTarselMessageDeviceContentManagement::GetCookieList() const, CookieList)
TSL_PUSHER(void CTarselMessageDeviceContentManagement::PushCookieList(const long& Cookie), CookieList, Cookie)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceContentManagement, "{E425DDDC-6C58-4572-9A99-F80ED0625ABD}")
