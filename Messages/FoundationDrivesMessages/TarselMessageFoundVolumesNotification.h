// Drive foundation notice of an event on a volume.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Asynchronous, so unlike the volume query it names no result class.
class TSL_API CTarselMessageFoundVolumesNotification : public Tarsel::CTarselMessageAsync,
                                                       public Tarsel::CTarselMessageTypes {
public:
    // Both types carry the same single field, so one enum and one constructor are enough; the type
    // alone tells the events apart.
    enum CTarselMessageFoundVolumesNotificationMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundVolumesNotification)
    CTarselMessageFoundVolumesNotification(CTarselMessageFoundVolumesNotificationMessageType type, long VolumeID);

    long GetVolumeID() const;

private:
    long m_VolumeID = 0;
};
