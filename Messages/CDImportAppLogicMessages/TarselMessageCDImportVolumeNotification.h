// CD-import notice of an event on the volume in a drive.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declares a notice that carries a type and a drive number and has no paired result class; both
// are given to the constructor, and the drive has no setter.
class TSL_API CTarselMessageCDImportVolumeNotification : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDImportVolumeNotificationMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCDImportVolumeNotification)
    CTarselMessageCDImportVolumeNotification(CTarselMessageCDImportVolumeNotificationMessageType type, long DriveID);

    long GetDriveID() const;

private:
    long m_DriveID = 0;
};
