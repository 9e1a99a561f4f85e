// CD-import notice of an event on the medium in a drive.
#pragma once

#include "Messages/framework/TarselMessage.h"

// An asynchronous message with no result class, identified by its type and the drive given at
// construction.
class TSL_API CTarselMessageCDImportMediaNotification : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    // Although there is one value, the enum keeps a bare number from being passed as the type
    // without a cast.
    enum CTarselMessageCDImportMediaNotificationMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageCDImportMediaNotification)
    CTarselMessageCDImportMediaNotification(CTarselMessageCDImportMediaNotificationMessageType type, long DriveID);

    long GetDriveID() const;

private:
    long m_DriveID = 0;
};
