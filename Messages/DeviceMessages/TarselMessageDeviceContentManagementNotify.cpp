/*
 * Defines one notice class for 26 kinds of report, each identified by its type number. The layout
 * maps a type to its fields, and the constructors, chosen by the enum of the type argument, store
 * them. Types 1 to 4 concern a device, 5 to 16 a group on it and partly a single item, 17 to 22 a
 * device without a cookie, 23 to 25 a firmware and product name, and 26 lists of items. A reader
 * checks the type first and then uses the getters that fit its row.
 */
#include "TarselMessageDeviceContentManagementNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceContentManagementNotify)
{
    // The numbers are unique within this message, not across messages: 11 is GroupID here but
    // ParentGroupID in the content management command.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(GroupID, 11),
        TSL_FIELD(ItemID, 12),
        TSL_FIELD(Progress, 13),
        TSL_FIELD(Path, 14),
        TSL_FIELD(ContentID, 15),
        TSL_FIELD(Result, 16),
        TSL_FIELD(Removed, 17),
        TSL_FIELD(FirmwareID, 18),
        TSL_FIELD(ProductName, 19),
        TSL_FIELD(Cookie, 20),
        TSL_FIELD(ItemIDList, 21),
        TSL_FIELD(ItemKindList, 22),
    };
    // Types 11 to 16 mirror 5 to 10 at an offset of 6, so 7 and 13 share a row, as do 10 and 16.
    // The pair 6 and 12 breaks the pattern, since 6 carries ContentID and 12 carries Removed, and
    // needs two rows. In the same way 20 to 22 mirror 17 to 19 at an offset of 3.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, Cookie),
        TSL_ROW((2, 4), DeviceID, Progress, Cookie),
        TSL_ROW((3), DeviceID, Result, Cookie),
        TSL_ROW((5, 11), DeviceID, GroupID, Cookie),
        TSL_ROW((6), DeviceID, GroupID, Path, ContentID, Result, Cookie),
        TSL_ROW((7, 13), DeviceID, GroupID, Progress, Cookie),
        TSL_ROW((8, 14), DeviceID, GroupID, ItemID, Cookie),
        TSL_ROW((9, 15), DeviceID, GroupID, ItemID, Result, Cookie),
        TSL_ROW((10, 16), DeviceID, GroupID, ItemID, Progress, Cookie),
        TSL_ROW((12), DeviceID, GroupID, Path, Removed, Result, Cookie),
        TSL_ROW((17, 20), DeviceID),
        TSL_ROW((18, 21), DeviceID, Result),
        TSL_ROW((19, 22), DeviceID, Progress),
        TSL_ROW((23), FirmwareID, ProductName),
        TSL_ROW((24), FirmwareID, ProductName, Result),
        TSL_ROW((25), FirmwareID, ProductName, Progress),
        TSL_ROW((26), DeviceID, GroupID, ItemIDList, ItemKindList),
    };
    static constexpr MessageDescriptor descriptor{"DeviceContentManagementNotify", fields, rows};
};

using DeviceContentManagementNotify = CTarselMessageDeviceContentManagementNotify;

// The alias shortens the qualifier, but the constructor still has to be written with the class's
// own name after the colons.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMessageType type, long DeviceID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Cookie(Cookie)
{
}

// Serves types 2 and 4: (Type4, 3, 50, 9) stores 50 in m_Progress and 9 in m_Cookie, while
// m_Result stays 0.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc1MessageType type, long DeviceID, long Progress, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Progress(Progress), m_Cookie(Cookie)
{
}

// Has the same shape as the constructor above, a type and three long values, but the middle one
// goes to m_Result. With Type3 in place of Type4 the 50 would count as a result, and the compiler
// would accept either.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc2MessageType type, long DeviceID, long Result, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Result(Result), m_Cookie(Cookie)
{
}

DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc3MessageType type, long DeviceID, long GroupID, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_Cookie(Cookie)
{
}

// Path comes before ContentID, and as both are wide strings a swapped pair still compiles. The
// strings are moved into the members, so the parameters should not be read in the body.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc4MessageType type, long DeviceID, long GroupID, std::wstring Path,
    std::wstring ContentID, long Result, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_Path(std::move(Path)),
      m_ContentID(std::move(ContentID)), m_Result(Result), m_Cookie(Cookie)
{
}

DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc5MessageType type, long DeviceID, long GroupID, long Progress,
    long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_Progress(Progress),
      m_Cookie(Cookie)
{
}

// Differs from the constructor for types 7 and 13 by the enum alone: the fourth argument goes to
// m_ItemID here and to m_Progress there.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc6MessageType type, long DeviceID, long GroupID, long ItemID,
    long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_ItemID(ItemID), m_Cookie(Cookie)
{
}

DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc7MessageType type, long DeviceID, long GroupID, long ItemID,
    long Result, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_ItemID(ItemID), m_Result(Result),
      m_Cookie(Cookie)
{
}

// The fifth argument is progress for types 10 and 16, whereas the constructor above takes a result
// in that place for types 9 and 15.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc8MessageType type, long DeviceID, long GroupID, long ItemID,
    long Progress, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_ItemID(ItemID),
      m_Progress(Progress), m_Cookie(Cookie)
{
}

// The caller passes Removed before Result, while the initialisers follow the declaration order of
// the members, which the language uses in any case. The argument order matters because bool and
// long convert silently: 5 followed by false would store true as Removed and 0 as Result.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc9MessageType type, long DeviceID, long GroupID, std::wstring Path,
    bool Removed, long Result, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_Path(std::move(Path)),
      m_Result(Result), m_Removed(Removed), m_Cookie(Cookie)
{
}

// Types 17 to 26 carry no cookie, so from this constructor on m_Cookie keeps its default of 0.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc10MessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc11MessageType type, long DeviceID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Result(Result)
{
}

DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc12MessageType type, long DeviceID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Progress(Progress)
{
}

// Identifies the subject by firmware and product name instead of a device. m_DeviceID stays 0,
// which is a default here and no device number.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc13MessageType type, std::wstring FirmwareID,
    std::wstring ProductName)
    : Tarsel::CTarselMessageTypes(type), m_FirmwareID(std::move(FirmwareID)), m_ProductName(std::move(ProductName))
{
}

DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc14MessageType type, std::wstring FirmwareID,
    std::wstring ProductName, long Result)
    : Tarsel::CTarselMessageTypes(type), m_Result(Result), m_FirmwareID(std::move(FirmwareID)),
      m_ProductName(std::move(ProductName))
{
}

DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc15MessageType type, std::wstring FirmwareID,
    std::wstring ProductName, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_Progress(Progress), m_FirmwareID(std::move(FirmwareID)),
      m_ProductName(std::move(ProductName))
{
}

// Leaves both lists of type 26 empty, for callers that add entries through PushItemIDList and
// PushItemKindList.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc16MessageType type, long DeviceID, long GroupID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID)
{
}

// Both lists have the same element type, so their order counts: identifiers first, kinds second.
DeviceContentManagementNotify::CTarselMessageDeviceContentManagementNotify(
    CTarselMessageDeviceContentManagementNotifyMisc16MessageType type, long DeviceID, long GroupID,
    std::vector<long> ItemIDList, std::vector<long> ItemKindList)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_GroupID(GroupID), m_ItemIDList(std::move(ItemIDList)),
      m_ItemKindList(std::move(ItemKindList))
{
}

TSL_GETTER(long DeviceContentManagementNotify::GetDeviceID() const, DeviceID)
TSL_GETTER(long DeviceContentManagementNotify::GetGroupID() const, GroupID)
TSL_GETTER(long DeviceContentManagementNotify::GetItemID() const, ItemID)
TSL_GETTER(long DeviceContentManagementNotify::GetProgress() const, Progress)
TSL_GETTER(std::wstring DeviceContentManagementNotify::GetPath() const, Path)
TSL_GETTER(std::wstring DeviceContentManagementNotify::GetContentID() const, ContentID)
TSL_GETTER(long DeviceContentManagementNotify::GetResult() const, Result)
TSL_GETTER(bool DeviceContentManagementNotify::GetRemoved() const, Removed)
TSL_GETTER(std::wstring DeviceContentManagementNotify::GetFirmwareID() const, FirmwareID)
TSL_GETTER(std::wstring DeviceContentManagementNotify::GetProductName() const, ProductName)
TSL_GETTER(long DeviceContentManagementNotify::GetCookie() const, Cookie)
TSL_GETTER(const std::vector<long>& DeviceContentManagementNotify::GetItemIDList() const, ItemIDList)
TSL_PUSHER(void DeviceContentManagementNotify::PushItemIDList(const long& ItemID), ItemIDList, ItemID)
TSL_GETTER(const std::vector<long>& DeviceContentManagementNotify::GetItemKindList() const, ItemKindList)
TSL_PUSHER(void DeviceContentManagementNotify::PushItemKindList(const long& ItemKind), ItemKindList, ItemKind)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceContentManagementNotify, "{4D14CEF8-D934-4814-8E33-CD2B94A17234}")
