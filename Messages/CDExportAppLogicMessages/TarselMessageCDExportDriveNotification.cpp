/*
 * Implements a notice whose only field is a drive number, with the same layout row for both of its
 * types.
 */
#include "TarselMessageCDExportDriveNotification.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the drive whatever the type; types 1 and 2 have a script object.
TSL_LAYOUT(CTarselMessageCDExportDriveNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), DriveID),
    };
    // BagAnyType sets this descriptor apart from those of the other notices: the row limits
    // DriveID to types 1 and 2, and this flag lifts that limit for the bag.
    static constexpr MessageDescriptor descriptor{"CDExportDriveNotification", fields, rows, BagAnyType};
};

CTarselMessageCDExportDriveNotification::CTarselMessageCDExportDriveNotification(
    CTarselMessageCDExportDriveNotificationMessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageCDExportDriveNotification::GetDriveID() const, DriveID)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportDriveNotification, "{E27B4D74-80AA-4F44-B68E-520FAFDE367F}")
