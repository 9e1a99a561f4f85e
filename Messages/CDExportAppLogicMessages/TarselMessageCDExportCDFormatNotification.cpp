/*
 * Implements a notice that pairs a drive with either an outcome or a progress value. Here type 3
 * is the progress type and 1, 2 and 4 are the outcomes, a split that the layout rows and the two
 * constructor enums both have to keep.
 */
#include "TarselMessageCDExportCDFormatNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportCDFormatNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(Result, 11),
        TSL_FIELD(Progress, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 4), DriveID, Result),
        TSL_ROW((3), DriveID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"CDExportCDFormatNotification", fields, rows};
};

CTarselMessageCDExportCDFormatNotification::CTarselMessageCDExportCDFormatNotification(
    CTarselMessageCDExportCDFormatNotificationMessageType type, long DriveID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Result(Result)
{
}

CTarselMessageCDExportCDFormatNotification::CTarselMessageCDExportCDFormatNotification(
    CTarselMessageCDExportCDFormatNotificationMisc1MessageType type, long DriveID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Progress(Progress)
{
}

// DriveID stands in both rows and has the plain getter; Result and Progress, each belonging to
// some of the types only, go through TSL_GETTER.
TSL_PLAIN_GETTER(long CTarselMessageCDExportCDFormatNotification::GetDriveID() const, DriveID)
TSL_GETTER(long CTarselMessageCDExportCDFormatNotification::GetResult() const, Result)
TSL_GETTER(long CTarselMessageCDExportCDFormatNotification::GetProgress() const, Progress)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportCDFormatNotification, "{A1C33205-5093-4741-ACEA-49CD34948EBF}")
