/*
 * Describes a CD-import drive notice, with the drive's ID as its single payload for both types.
 */
#include "TarselMessageCDImportDriveNotification.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the drive whatever the type; only the row's types have a script object.
TSL_LAYOUT(CTarselMessageCDImportDriveNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
    };
    // Types 1 and 2 differ in meaning but not in payload, so one row serves both.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), DriveID),
    };
    static constexpr MessageDescriptor descriptor{"CDImportDriveNotification", fields, rows, BagAnyType};
};

CTarselMessageCDImportDriveNotification::CTarselMessageCDImportDriveNotification(
    CTarselMessageCDImportDriveNotificationMessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// The plain getter skips the type test, in keeping with a bag that carries the drive for any type.
TSL_PLAIN_GETTER(long CTarselMessageCDImportDriveNotification::GetDriveID() const, DriveID)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportDriveNotification, "{722150CC-61FF-41E1-94A0-BB787647B915}")
