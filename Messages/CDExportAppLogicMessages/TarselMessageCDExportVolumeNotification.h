// CD-export notice of an event on the volume in a drive.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Asynchronous, so unlike the CD-export info request it names no result class.
class TSL_API CTarselMessageCDExportVolumeNotification : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    // Both types share one enum because they take the same argument; the values must match the row
    // in the layout.
    enum CTarselMessageCDExportVolumeNotificationMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCDExportVolumeNotification)
    CTarselMessageCDExportVolumeNotification(CTarselMessageCDExportVolumeNotificationMessageType type, long DriveID);

    long GetDriveID() const;

private:
    long m_DriveID = 0;
};
