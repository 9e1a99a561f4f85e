/*
 * Describes the volume notice, whose two types share one row and one constructor, so the type
 * number is the only thing that tells the two events apart.
 */
#include "TarselMessageCDImportVolumeNotification.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the drive whatever the type; only the row's types have a script object.
TSL_LAYOUT(CTarselMessageCDImportVolumeNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), DriveID),
    };
    static constexpr MessageDescriptor descriptor{"CDImportVolumeNotification", fields, rows, BagAnyType};
};

CTarselMessageCDImportVolumeNotification::CTarselMessageCDImportVolumeNotification(
    CTarselMessageCDImportVolumeNotificationMessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// The plain getter fits because the drive is set by the constructor for either type.
TSL_PLAIN_GETTER(long CTarselMessageCDImportVolumeNotification::GetDriveID() const, DriveID)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportVolumeNotification, "{41B7C70E-49DD-4A5B-A279-79EBF65451DB}")
