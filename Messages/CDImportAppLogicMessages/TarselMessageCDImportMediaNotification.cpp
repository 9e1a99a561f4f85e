/*
 * Describes a CD-import media notice that has one type and carries the ID of the drive holding the
 * medium.
 */
#include "TarselMessageCDImportMediaNotification.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the drive whatever the type; only the row's types have a script object.
TSL_LAYOUT(CTarselMessageCDImportMediaNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DriveID),
    };
    // With BagAnyType the row governs the script object alone, so a further type would need adding
    // to the row for that purpose.
    static constexpr MessageDescriptor descriptor{"CDImportMediaNotification", fields, rows, BagAnyType};
};

CTarselMessageCDImportMediaNotification::CTarselMessageCDImportMediaNotification(
    CTarselMessageCDImportMediaNotificationMessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// Read without a type test, which matches a field the bag holds for any type.
TSL_PLAIN_GETTER(long CTarselMessageCDImportMediaNotification::GetDriveID() const, DriveID)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportMediaNotification, "{E96A50BF-D248-455F-9115-4B325ECA197E}")
