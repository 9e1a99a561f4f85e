// CD-export notice about formatting a disc: an outcome or a progress value, by type.
// Result is a field of the notice (an outcome code), not a result code.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCDExportCDFormatNotification : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDExportCDFormatNotificationMessageType : long { Type1 = 1, Type2 = 2, Type4 = 4 };
    enum CTarselMessageCDExportCDFormatNotificationMisc1MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageCDExportCDFormatNotification)
    CTarselMessageCDExportCDFormatNotification(CTarselMessageCDExportCDFormatNotificationMessageType type, long DriveID,
                                               long Result);
    CTarselMessageCDExportCDFormatNotification(CTarselMessageCDExportCDFormatNotificationMisc1MessageType type,
                                               long DriveID, long Progress);

    long GetDriveID() const;
    long GetResult() const;
    long GetProgress() const;

private:
    long m_DriveID = 0;
    long m_Result = 0;
    long m_Progress = 0;
};
