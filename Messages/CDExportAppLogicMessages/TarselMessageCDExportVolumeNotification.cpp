/*
 * Describes a volume notice whose single payload is the ID of the drive concerned.
 */
#include "TarselMessageCDExportVolumeNotification.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the drive whatever the type; types 1 and 2 have a script object.
TSL_LAYOUT(CTarselMessageCDExportVolumeNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), DriveID),
    };
    // BagAnyType is what frees the bag from the rows; the rows still decide which types get a
    // script object.
    static constexpr MessageDescriptor descriptor{"CDExportVolumeNotification", fields, rows, BagAnyType};
};

CTarselMessageCDExportVolumeNotification::CTarselMessageCDExportVolumeNotification(
    CTarselMessageCDExportVolumeNotificationMessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// Uses the plain getter, without a type test, as the drive is present for both types.
TSL_PLAIN_GETTER(long CTarselMessageCDExportVolumeNotification::GetDriveID() const, DriveID)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportVolumeNotification, "{F63EAC87-55CA-4CC0-8B9A-6FA40CCACA77}")
