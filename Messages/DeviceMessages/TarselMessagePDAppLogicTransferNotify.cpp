/*
 * Describes how transfer notices are laid out and built. Twenty-six types share five fields, and
 * the type decides which of them a notice carries. The types fall into ten groups with the same
 * fields; each group has one row, one enum and one constructor, and these three must agree.
 * Members outside a notice's group keep their initial value, 0 or an empty string.
 */
#include "TarselMessagePDAppLogicTransferNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePDAppLogicTransferNotify)
{
    // The numbers identify the fields and must stay distinct within this message; they follow the
    // order of the table, not the order of the constructor arguments.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionID, 10),
        TSL_FIELD(ObjectID, 11),
        TSL_FIELD(Progress, 12),
        TSL_FIELD(Result, 13),
        TSL_FIELD(DeviceUniqueID, 14),
    };
    // Types mostly run in threes: subject alone, subject with Result, subject with Progress. Type
    // 8 is the second of 7 to 9, so it carries CollectionID, ObjectID and Result. Types 16 to 18
    // repeat the pattern of 1 to 3, and 19 to 24 use the device id as subject. The inner brackets
    // keep the commas of a type list from splitting the macro's arguments.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 16), CollectionID),
        TSL_ROW((2, 17), CollectionID, Result),
        TSL_ROW((3, 18), CollectionID, Progress),
        TSL_ROW((4, 7, 10, 13), CollectionID, ObjectID),
        TSL_ROW((5, 8, 11, 14), CollectionID, ObjectID, Result),
        TSL_ROW((6, 9, 12, 15), CollectionID, ObjectID, Progress),
        TSL_ROW((19, 22), DeviceUniqueID),
        TSL_ROW((20, 23), DeviceUniqueID, Result),
        TSL_ROW((21, 24), DeviceUniqueID, Progress),
        TSL_ROW((25, 26)),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicTransferNotify", fields, rows};
};

using PDAppLogicTransferNotify = CTarselMessagePDAppLogicTransferNotify;

PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMessageType type,
                                                                 long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID)
{
}

// Takes the same two longs as the Progress constructor below; the enum alone sends the second one
// to m_Result here and to m_Progress there.
PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc1MessageType type, long CollectionID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_Result(Result)
{
}

PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc2MessageType type, long CollectionID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_Progress(Progress)
{
}

PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc3MessageType type, long CollectionID, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_ObjectID(ObjectID)
{
}

PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc4MessageType type, long CollectionID, long ObjectID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_ObjectID(ObjectID), m_Result(Result)
{
}

PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc5MessageType type, long CollectionID, long ObjectID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_ObjectID(ObjectID), m_Progress(Progress)
{
}

PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc6MessageType type, std::wstring DeviceUniqueID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID))
{
}

// m_Result comes before m_DeviceUniqueID because members are initialised in the order the class
// declares them, whatever order the arguments have.
PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc7MessageType type, std::wstring DeviceUniqueID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_Result(Result), m_DeviceUniqueID(std::move(DeviceUniqueID))
{
}

PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc8MessageType type, std::wstring DeviceUniqueID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_Progress(Progress), m_DeviceUniqueID(std::move(DeviceUniqueID))
{
}

// Types 25 and 26 name no collection, object or device, which matches their empty row.
PDAppLogicTransferNotify::CTarselMessagePDAppLogicTransferNotify(
    CTarselMessagePDAppLogicTransferNotifyMisc9MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_GETTER(const long PDAppLogicTransferNotify::GetCollectionID() const, CollectionID)
TSL_GETTER(const long PDAppLogicTransferNotify::GetObjectID() const, ObjectID)
TSL_GETTER(const long PDAppLogicTransferNotify::GetProgress() const, Progress)
TSL_GETTER(const long PDAppLogicTransferNotify::GetResult() const, Result)
TSL_GETTER(const std::wstring PDAppLogicTransferNotify::GetDeviceUniqueID() const, DeviceUniqueID)

TSL_DEFINE_MESSAGE(CTarselMessagePDAppLogicTransferNotify, "{AC2D1EF9-49A7-4640-9C75-C85DDD1FA5C1}")
