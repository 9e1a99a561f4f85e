// A notice of licence status: types 1 and 3 carry the type alone, type 2 a
// content identifier with its status.
#pragma once

#include "Messages/framework/TarselMessage.h"

// The two constructors separate the shapes, so a type 1 or 3 notice cannot be given a content id
// by mistake.
class TSL_API CTarselMessageEmdContentLicenseStatusNotification : public Tarsel::CTarselMessageAsync,
                                                                  public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdContentLicenseStatusNotificationMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageEmdContentLicenseStatusNotificationMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageEmdContentLicenseStatusNotification)
    explicit CTarselMessageEmdContentLicenseStatusNotification(
        CTarselMessageEmdContentLicenseStatusNotificationMessageType type);
    // Both values are longs; the id goes first and the status second.
    CTarselMessageEmdContentLicenseStatusNotification(
        CTarselMessageEmdContentLicenseStatusNotificationMisc1MessageType type, long ContentId, long Status);

    long GetContentId() const;
    long GetStatus() const;

private:
    // Set by the type 2 constructor; the initialiser covers types 1 and 3.
    long m_ContentId = 0;
    long m_Status = 0;
};
