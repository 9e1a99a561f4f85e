/*
 * Defines the drive notification by a static layout. Five types share the drive identifier; type 1
 * adds a drive type and type 3 a media type.
 */
#include "TarselMessageFoundDrivesNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundDrivesNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(DriveType, 11),
        TSL_FIELD(MediaType, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DriveID, DriveType),
        TSL_ROW((2, 4, 5), DriveID),
        TSL_ROW((3), DriveID, MediaType),
    };
    static constexpr MessageDescriptor descriptor{"FoundDrivesNotification", fields, rows};
};

// This constructor and the one for the media type both take two longs after the type; the enum of
// the first argument alone tells them apart.
CTarselMessageFoundDrivesNotification::CTarselMessageFoundDrivesNotification(
    CTarselMessageFoundDrivesNotificationMessageType type, long DriveID, long DriveType)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_DriveType(DriveType)
{
}

CTarselMessageFoundDrivesNotification::CTarselMessageFoundDrivesNotification(
    CTarselMessageFoundDrivesNotificationMisc1MessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

CTarselMessageFoundDrivesNotification::CTarselMessageFoundDrivesNotification(
    CTarselMessageFoundDrivesNotificationMisc2MessageType type, long DriveID, long MediaType)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_MediaType(MediaType)
{
}

// In a Unicode build, windows.h defines GetDriveType as a macro for GetDriveTypeW. The method
// carries the expanded name, so a call written as GetDriveType still reaches it there.
TSL_PLAIN_GETTER(long CTarselMessageFoundDrivesNotification::GetDriveID() const, DriveID)
TSL_GETTER_W(long CTarselMessageFoundDrivesNotification::GetDriveTypeW() const, DriveType)
TSL_GETTER(long CTarselMessageFoundDrivesNotification::GetMediaType() const, MediaType)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDrivesNotification, "{A5FDF2D7-FE6F-4F0F-93E0-B3711FC256A4}")
