/*
 * Describes a CD-export notice that pairs a drive with either a result or a progress value, the
 * message type deciding which.
 */
#include "TarselMessageCDExportNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(Result, 11),
        TSL_FIELD(Progress, 12),
    };
    // DriveID stands in both rows, while Result and Progress never share one. Type 4 is the
    // progress case, which is why the first row skips from 3 to 5.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3, 5), DriveID, Result),
        TSL_ROW((4), DriveID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"CDExportNotification", fields, rows};
};

// Both constructors take two longs, so the enum of the type argument alone decides whether the
// second is stored as Result or Progress.
CTarselMessageCDExportNotification::CTarselMessageCDExportNotification(
    CTarselMessageCDExportNotificationMessageType type, long DriveID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Result(Result)
{
}

CTarselMessageCDExportNotification::CTarselMessageCDExportNotification(
    CTarselMessageCDExportNotificationMisc1MessageType type, long DriveID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Progress(Progress)
{
}

// Every row has DriveID, so the plain getter suits it; the two below depend on the type.
TSL_PLAIN_GETTER(long CTarselMessageCDExportNotification::GetDriveID() const, DriveID)
TSL_GETTER(long CTarselMessageCDExportNotification::GetResult() const, Result)
TSL_GETTER(long CTarselMessageCDExportNotification::GetProgress() const, Progress)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportNotification, "{F3716E73-0BDA-4194-AB05-A1D0BDF82D53}")
