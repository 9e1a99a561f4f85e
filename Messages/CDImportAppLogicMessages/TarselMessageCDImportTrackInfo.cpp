/*
 * Describes the track-information request and its result as constant tables and defines their
 * constructors and accessors. Each layout numbers its fields, says in rows which fields go with
 * which message types, and joins both under a name in a descriptor. The constructors fill the
 * fields of their type's row; the short overloads leave lists empty for the Push accessors. A new
 * field therefore has to be added to the table, the rows, a constructor and the accessors
 * together.
 */
#include "TarselMessageCDImportTrackInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDImportTrackInfo)
{
    // Numbers are distinct within one layout but start again at 10 in the result, so 11 is TrackID
    // here and Values there.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(TrackID, 11),
        TSL_FIELD(TrackIDs, 12),
        TSL_FIELD(Flag, 13),
        TSL_FIELD(PropertyIDs, 14),
        TSL_FIELD(Values, 15),
    };
    // DriveID stands in every row. Type 4 is the one row with the TrackIDs list in place of the
    // single TrackID.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DriveID, TrackID),
        TSL_ROW((2), DriveID, TrackID, Flag),
        TSL_ROW((3), DriveID, TrackID, PropertyIDs),
        TSL_ROW((4), DriveID, TrackIDs, PropertyIDs, Values),
    };
    static constexpr MessageDescriptor descriptor{"CDImportTrackInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageCDImportTrackInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Flag, 10),
        TSL_FIELD(Values, 11),
    };
    // Types 1 and 3 hand back the kind of data that request types 2 and 4 carry. Types 2 and 4
    // return no field, yet they still have a row, so all four types are listed.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Flag),
        TSL_ROW((2, 4)),
        TSL_ROW((3), Values),
    };
    static constexpr MessageDescriptor descriptor{"CDImportTrackInfoResultByType", fields, rows};
};

using CDImportTrackInfo = CTarselMessageCDImportTrackInfo;
using CDImportTrackInfoResult = CTarselMessageCDImportTrackInfoResult;

CDImportTrackInfo::CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMessageType type, long DriveID,
                                                   long TrackID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID)
{
}

CDImportTrackInfo::CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc1MessageType type, long DriveID,
                                                   long TrackID, bool Flag)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID), m_Flag(Flag)
{
}

// The list is taken by value and moved into the member, so a caller that passes a temporary pays
// for no copy.
CDImportTrackInfo::CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc2MessageType type, long DriveID,
                                                   long TrackID, std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID), m_PropertyIDs(std::move(PropertyIDs))
{
}

CDImportTrackInfo::CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc2MessageType type, long DriveID,
                                                   long TrackID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID)
{
}

// The three lists are stored as given. Their lengths are not compared here, so matching them is up
// to the caller.
CDImportTrackInfo::CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc3MessageType type, long DriveID,
                                                   std::vector<long> TrackIDs, std::vector<long> PropertyIDs,
                                                   std::vector<std::wstring> Values)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackIDs(std::move(TrackIDs)),
      m_PropertyIDs(std::move(PropertyIDs)), m_Values(std::move(Values))
{
}

CDImportTrackInfo::CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc3MessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// DriveID can use the plain getter because every row has it; the other fields belong to some types
// only and use the getter tied to the type.
TSL_PLAIN_GETTER(long CDImportTrackInfo::GetDriveID() const, DriveID)
TSL_GETTER(long CDImportTrackInfo::GetTrackID() const, TrackID)
TSL_GETTER(std::vector<long> CDImportTrackInfo::GetTrackIDs() const, TrackIDs)
TSL_PUSHER(void CDImportTrackInfo::PushTrackIDs(const long& TrackID), TrackIDs, TrackID)
TSL_GETTER(bool CDImportTrackInfo::GetFlag() const, Flag)
TSL_GETTER(const std::vector<long>& CDImportTrackInfo::GetPropertyIDs() const, PropertyIDs)
TSL_PUSHER(void CDImportTrackInfo::PushPropertyIDs(const long& PropertyID), PropertyIDs, PropertyID)
TSL_GETTER(const std::vector<std::wstring>& CDImportTrackInfo::GetValues() const, Values)
TSL_PUSHER(void CDImportTrackInfo::PushValues(const std::wstring& Value), Values, Value)

TSL_DEFINE_REQUEST(CTarselMessageCDImportTrackInfo, "{6DD799CE-413C-4457-868F-3960BE389000}")

TSL_GETTER(bool CDImportTrackInfoResult::GetFlag(), Flag)
TSL_SETTER(void CDImportTrackInfoResult::SetFlag(bool Flag), Flag)
TSL_GETTER(std::vector<std::wstring>& CDImportTrackInfoResult::GetValues(), Values)
TSL_SETTER(void CDImportTrackInfoResult::SetValues(std::vector<std::wstring>& Values), Values)
TSL_PUSHER(void CDImportTrackInfoResult::PushValues(const std::wstring& Value), Values, Value)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportTrackInfoResult, "{189D1B7D-3C4B-404C-919A-A4D5AAE8EE8F}")
