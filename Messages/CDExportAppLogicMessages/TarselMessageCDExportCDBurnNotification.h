// CD-export notice about writing the disc: an outcome or a progress value, by type.
// Result is a field of the notice (an outcome code), not a result code.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCDExportCDBurnNotification : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDExportCDBurnNotificationMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type5 = 5 };
    enum CTarselMessageCDExportCDBurnNotificationMisc1MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageCDExportCDBurnNotification)
    CTarselMessageCDExportCDBurnNotification(CTarselMessageCDExportCDBurnNotificationMessageType type, long DriveID,
                                             long Result);
    CTarselMessageCDExportCDBurnNotification(CTarselMessageCDExportCDBurnNotificationMisc1MessageType type,
                                             long DriveID, long Progress);

    long GetDriveID() const;
    long GetResult() const;
    long GetProgress() const;

private:
    long m_DriveID = 0;
    long m_Result = 0;
    long m_Progress = 0;
};
