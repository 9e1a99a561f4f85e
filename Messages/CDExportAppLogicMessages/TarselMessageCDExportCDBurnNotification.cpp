/*
 * Implements a notice that pairs a drive with either an outcome or a progress value. Types 1, 2, 3
 * and 5 carry Result and type 4 carries Progress; the constructors follow the same split as the
 * layout rows.
 */
#include "TarselMessageCDExportCDBurnNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportCDBurnNotification)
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
    static constexpr MessageDescriptor descriptor{"CDExportCDBurnNotification", fields, rows};
};

CTarselMessageCDExportCDBurnNotification::CTarselMessageCDExportCDBurnNotification(
    CTarselMessageCDExportCDBurnNotificationMessageType type, long DriveID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Result(Result)
{
}

// Both constructors take two longs after the type, so only the enum tells them apart: Type4 with 2
// and 40 gives drive 2 and progress 40, while m_Result stays 0.
CTarselMessageCDExportCDBurnNotification::CTarselMessageCDExportCDBurnNotification(
    CTarselMessageCDExportCDBurnNotificationMisc1MessageType type, long DriveID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Progress(Progress)
{
}

TSL_PLAIN_GETTER(long CTarselMessageCDExportCDBurnNotification::GetDriveID() const, DriveID)
TSL_GETTER(long CTarselMessageCDExportCDBurnNotification::GetResult() const, Result)
TSL_GETTER(long CTarselMessageCDExportCDBurnNotification::GetProgress() const, Progress)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportCDBurnNotification, "{62587B72-5C70-4867-A9E5-3750830696B7}")
