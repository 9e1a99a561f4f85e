// CD-import notice of an event on a drive.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Asynchronous and without a result class; the drive is set at construction and has no setter.
class TSL_API CTarselMessageCDImportDriveNotification : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    // These values are the numbers listed in the layout's row, so change both together.
    enum CTarselMessageCDImportDriveNotificationMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCDImportDriveNotification)
    CTarselMessageCDImportDriveNotification(CTarselMessageCDImportDriveNotificationMessageType type, long DriveID);

    long GetDriveID() const;

private:
    long m_DriveID = 0;
};
