// CD-import notice about the import as a whole: an outcome code (Result) or a
// progress value, by type. Result is a field of the notice, not a result code.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCDImportNotification : public Tarsel::CTarselMessageAsync,
                                                   public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDImportNotificationMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type5 = 5 };
    enum CTarselMessageCDImportNotificationMisc1MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageCDImportNotification)
    CTarselMessageCDImportNotification(CTarselMessageCDImportNotificationMessageType type, long DriveID, long Result);
    CTarselMessageCDImportNotification(CTarselMessageCDImportNotificationMisc1MessageType type, long DriveID,
                                       long Progress);

    long GetDriveID() const;
    long GetResult() const;
    long GetProgress() const;

private:
    long m_DriveID = 0;
    long m_Result = 0;
    long m_Progress = 0;
};
