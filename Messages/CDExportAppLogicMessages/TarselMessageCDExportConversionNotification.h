// CD-export notice about converting the tracks before they are written: an outcome or a progress value, by type.
// Result is a field of the notice (an outcome code), not a result code.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCDExportConversionNotification : public Tarsel::CTarselMessageAsync,
                                                             public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDExportConversionNotificationMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type5 = 5 };
    enum CTarselMessageCDExportConversionNotificationMisc1MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageCDExportConversionNotification)
    CTarselMessageCDExportConversionNotification(CTarselMessageCDExportConversionNotificationMessageType type,
                                                 long DriveID, long Result);
    CTarselMessageCDExportConversionNotification(CTarselMessageCDExportConversionNotificationMisc1MessageType type,
                                                 long DriveID, long Progress);

    long GetDriveID() const;
    long GetResult() const;
    long GetProgress() const;

private:
    long m_DriveID = 0;
    long m_Result = 0;
    long m_Progress = 0;
};
