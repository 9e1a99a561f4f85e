/*
 * Describes a CD-import notice that reports either a result or a progress value for a drive,
 * chosen by the message type.
 */
#include "TarselMessageCDImportNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDImportNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(Result, 11),
        TSL_FIELD(Progress, 12),
    };
    // Type 4 swaps Result for Progress; the other four types share the first row. Both rows keep
    // DriveID.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3, 5), DriveID, Result),
        TSL_ROW((4), DriveID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"CDImportNotification", fields, rows};
};

// Takes Type1, Type2, Type3 or Type5 and leaves m_Progress at 0.
CTarselMessageCDImportNotification::CTarselMessageCDImportNotification(
    CTarselMessageCDImportNotificationMessageType type, long DriveID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Result(Result)
{
}

// Has the same two longs as the constructor above, so it is the enum holding Type4 that leads here
// and stores the second one as progress.
CTarselMessageCDImportNotification::CTarselMessageCDImportNotification(
    CTarselMessageCDImportNotificationMisc1MessageType type, long DriveID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_Progress(Progress)
{
}

// Valid for all five types, hence the plain getter.
TSL_PLAIN_GETTER(long CTarselMessageCDImportNotification::GetDriveID() const, DriveID)
TSL_GETTER(long CTarselMessageCDImportNotification::GetResult() const, Result)
TSL_GETTER(long CTarselMessageCDImportNotification::GetProgress() const, Progress)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportNotification, "{697BEA0E-D56B-4615-8ACB-5BF0ABB82E38}")
