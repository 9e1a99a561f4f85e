// Drive foundation notice of an event on a drive: with the drive's type (type 1),
// with the type of the medium in it (type 3), or with the drive alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFoundDrivesNotification : public Tarsel::CTarselMessageAsync,
                                                      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDrivesNotificationMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDrivesNotificationMisc1MessageType : long { Type2 = 2, Type4 = 4, Type5 = 5 };
    enum CTarselMessageFoundDrivesNotificationMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageFoundDrivesNotification)
    CTarselMessageFoundDrivesNotification(CTarselMessageFoundDrivesNotificationMessageType type, long DriveID,
                                          long DriveType);
    CTarselMessageFoundDrivesNotification(CTarselMessageFoundDrivesNotificationMisc1MessageType type, long DriveID);
    CTarselMessageFoundDrivesNotification(CTarselMessageFoundDrivesNotificationMisc2MessageType type, long DriveID,
                                          long MediaType);

    long GetDriveID() const;
    // The getter of DriveType.
    long GetDriveTypeW() const;
    long GetMediaType() const;

private:
    long m_DriveID = 0;
    long m_DriveType = 0;
    long m_MediaType = 0;
};
