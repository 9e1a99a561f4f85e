// CD-export notice of an event on a drive.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCDExportDriveNotification : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    // One enum is enough because both types carry the same single field and so share a
    // constructor.
    enum CTarselMessageCDExportDriveNotificationMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCDExportDriveNotification)
    CTarselMessageCDExportDriveNotification(CTarselMessageCDExportDriveNotificationMessageType type, long DriveID);

    long GetDriveID() const;

private:
    // Starts at 0 so that the member has a defined value even before a drive is given.
    long m_DriveID = 0;
};
