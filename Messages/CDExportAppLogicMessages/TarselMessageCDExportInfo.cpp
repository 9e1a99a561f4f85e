/*
 * Describes a CD-export query and its answer as compile-time tables, then generates their
 * accessors and ties each message to its own GUID. Each layout pairs a list of numbered fields
 * with rows that say which fields belong to which message type, and the answer's rows use the
 * request's type numbers. A drive lookup runs in steps: type 3 answers with NumDrives, type 4
 * turns a DriveIndex into a DriveID, and types 5 to 8 take that DriveID. A new field therefore has
 * to be added to the class, the field list, a row and the accessors together.
 */
#include "TarselMessageCDExportInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportInfo)
{
    // Field numbers belong to one layout: DriveID is 11 here but 13 in the answer, so a number
    // cannot be carried over from one to the other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveIndex, 10),
        TSL_FIELD(DriveID, 11),
    };
    // TSL_TYPES(1, 3) stands for types 1, 2 and 3, which carry no field. The three rows mirror the
    // three constructors, so a type moved here must move in the header's enums too.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3))),
        TSL_ROW((4), DriveIndex),
        TSL_ROW((TSL_TYPES(5, 8)), DriveID),
    };
    // The initializer uses both arrays, so they must stay declared above it.
    static constexpr MessageDescriptor descriptor{"CDExportInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageCDExportInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Version, 10),
        TSL_FIELD(Formats, 11),
        TSL_FIELD(NumDrives, 12),
        TSL_FIELD(DriveID, 13),
        TSL_FIELD(Path, 14),
        TSL_FIELD(Name, 15),
        TSL_FIELD(MediaType, 16),
        TSL_FIELD(Capacity, 17),
        TSL_FIELD(AvailableSpace, 18),
        TSL_FIELD(Speeds, 19),
    };
    // A type may answer with several fields: type 6 fills MediaType, Capacity and AvailableSpace.
    // Type 8 has an empty row because it is a valid type whose answer adds no field.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Version),
        TSL_ROW((2), Formats),
        TSL_ROW((3), NumDrives),
        TSL_ROW((4), DriveID),
        TSL_ROW((5), Path, Name),
        TSL_ROW((6), MediaType, Capacity, AvailableSpace),
        TSL_ROW((7), Speeds),
        TSL_ROW((8)),
    };
    static constexpr MessageDescriptor descriptor{"CDExportInfoResultByType", fields, rows};
};

using CDExportInfo = CTarselMessageCDExportInfo;
using CDExportInfoResult = CTarselMessageCDExportInfoResult;

CDExportInfo::CTarselMessageCDExportInfo(CTarselMessageCDExportInfoMessageType type) : Tarsel::CTarselMessageTypes(type)
{
}

// Leaves m_DriveID at its initial 0, since a type 4 request has no ID yet and is sent to obtain
// one.
CDExportInfo::CTarselMessageCDExportInfo(CTarselMessageCDExportInfoMisc1MessageType type, long DriveIndex)
    : Tarsel::CTarselMessageTypes(type), m_DriveIndex(DriveIndex)
{
}

// Expects a drive ID, not an index; the answer to type 4 supplies it.
CDExportInfo::CTarselMessageCDExportInfo(CTarselMessageCDExportInfoMisc2MessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

TSL_GETTER(long CDExportInfo::GetDriveIndex() const, DriveIndex)
TSL_GETTER(long CDExportInfo::GetDriveID() const, DriveID)

TSL_DEFINE_REQUEST(CTarselMessageCDExportInfo, "{147578A5-A115-48FD-B016-56DB4245ABF1}")

TSL_GETTER(std::wstring CDExportInfoResult::GetVersion() const, Version)
TSL_SETTER(void CDExportInfoResult::SetVersion(std::wstring Version), Version)
TSL_GETTER(const std::vector<long>& CDExportInfoResult::GetFormats() const, Formats)
TSL_SETTER(void CDExportInfoResult::SetFormats(const std::vector<long>& Formats), Formats)
TSL_PUSHER(void CDExportInfoResult::PushFormats(const long& Format), Formats, Format)
TSL_GETTER(long CDExportInfoResult::GetNumDrives() const, NumDrives)
TSL_SETTER(void CDExportInfoResult::SetNumDrives(long NumDrives), NumDrives)
TSL_GETTER(long CDExportInfoResult::GetDriveID() const, DriveID)
TSL_SETTER(void CDExportInfoResult::SetDriveID(long DriveID), DriveID)
TSL_GETTER(std::wstring CDExportInfoResult::GetPath() const, Path)
TSL_SETTER(void CDExportInfoResult::SetPath(std::wstring Path), Path)
TSL_GETTER(std::wstring CDExportInfoResult::GetName() const, Name)
TSL_SETTER(void CDExportInfoResult::SetName(std::wstring Name), Name)
TSL_GETTER(long CDExportInfoResult::GetMediaType() const, MediaType)
TSL_SETTER(void CDExportInfoResult::SetMediaType(long MediaType), MediaType)
TSL_GETTER(long CDExportInfoResult::GetCapacity() const, Capacity)
TSL_SETTER(void CDExportInfoResult::SetCapacity(long Capacity), Capacity)
TSL_GETTER(long CDExportInfoResult::GetAvailableSpace() const, AvailableSpace)
TSL_SETTER(void CDExportInfoResult::SetAvailableSpace(long AvailableSpace), AvailableSpace)
TSL_GETTER(const std::vector<long>& CDExportInfoResult::GetSpeeds() const, Speeds)
TSL_SETTER(void CDExportInfoResult::SetSpeeds(const std::vector<long>& Speeds), Speeds)
TSL_PUSHER(void CDExportInfoResult::PushSpeeds(const long& Speed), Speeds, Speed)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportInfoResult, "{08AEC65F-CE2B-4997-A491-819A42347222}")
