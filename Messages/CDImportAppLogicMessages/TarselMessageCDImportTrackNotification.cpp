/*
 * Builds the track notice from a field table, a row table and three constructors that differ in
 * the last value they store. The rows group types by payload, and each constructor fills the
 * fields of one row.
 */
#include "TarselMessageCDImportTrackNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDImportTrackNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(TrackID, 11),
        TSL_FIELD(Result, 12),
        TSL_FIELD(Progress, 13),
        TSL_FIELD(ObjectID, 14),
    };
    // Types are grouped by what they carry, not by number, which is why 5 stands with 1, 2 and 3.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3, 5), DriveID, TrackID, Result),
        TSL_ROW((4), DriveID, TrackID, Progress),
        TSL_ROW((6), DriveID, TrackID, ObjectID),
    };
    static constexpr MessageDescriptor descriptor{"CDImportTrackNotification", fields, rows};
};

using CDImportTrackNotification = CTarselMessageCDImportTrackNotification;

// All three constructors take three longs after the type, so the enum alone picks the target.
// Type4 with 3, 7, 50 sets drive 3, track 7 and progress 50 and leaves m_Result and m_ObjectID at
// 0.
CDImportTrackNotification::CTarselMessageCDImportTrackNotification(
    CTarselMessageCDImportTrackNotificationMessageType type, long DriveID, long TrackID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID), m_Result(Result)
{
}

CDImportTrackNotification::CTarselMessageCDImportTrackNotification(
    CTarselMessageCDImportTrackNotificationMisc1MessageType type, long DriveID, long TrackID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID), m_Progress(Progress)
{
}

CDImportTrackNotification::CTarselMessageCDImportTrackNotification(
    CTarselMessageCDImportTrackNotificationMisc2MessageType type, long DriveID, long TrackID, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID), m_ObjectID(ObjectID)
{
}

TSL_PLAIN_GETTER(long CDImportTrackNotification::GetDriveID() const, DriveID)
TSL_PLAIN_GETTER(long CDImportTrackNotification::GetTrackID() const, TrackID)
TSL_GETTER(long CDImportTrackNotification::GetResult() const, Result)
TSL_GETTER(long CDImportTrackNotification::GetProgress() const, Progress)
TSL_GETTER(long CDImportTrackNotification::GetObjectID() const, ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportTrackNotification, "{FE04B0C7-1FA7-412C-AF05-C672529462C7}")
