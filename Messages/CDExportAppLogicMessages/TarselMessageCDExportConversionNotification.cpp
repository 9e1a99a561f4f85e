/*
 * Implements a notice that pairs a drive with either an outcome or a progress value, chosen by
 * type. The rows and the constructor enums agree that type 4 is progress and that 1, 2, 3 and 5
 * are outcomes; a type moved in one place must move in the other.
 */
#include "TarselMessageCDExportConversionNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportConversionNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(Result, 11),
        TSL_FIELD(Progress, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3, 5), DriveID, Result),
        TSL_ROW((4), DriveID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"CDExportConversionNotification", fields, rows};
};

CTarselMessageCDExportConversionNotification::CTarselMessageCDExportConversionNotification(
    CTarselMessageCDExportConversionNotificationMessageType type, long DriveID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Result(Result)
{
}

// Type4 with 1 and 75 gives drive 1 and progress 75. m_Result keeps its initial 0, and the row for
// type 4 does not list it.
CTarselMessageCDExportConversionNotification::CTarselMessageCDExportConversionNotification(
    CTarselMessageCDExportConversionNotificationMisc1MessageType type, long DriveID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Progress(Progress)
{
}

TSL_PLAIN_GETTER(long CTarselMessageCDExportConversionNotification::GetDriveID() const, DriveID)
TSL_GETTER(long CTarselMessageCDExportConversionNotification::GetResult() const, Result)
TSL_GETTER(long CTarselMessageCDExportConversionNotification::GetProgress() const, Progress)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportConversionNotification, "{13EF40AB-FB45-419E-8254-1EED83CFC430}")
