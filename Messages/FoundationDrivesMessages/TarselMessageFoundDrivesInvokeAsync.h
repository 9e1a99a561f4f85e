// One-way message to the drive foundation that names one drive.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Sent without a result class; the drive is fixed at construction, as there is no setter for it.
class TSL_API CTarselMessageFoundDrivesInvokeAsync : public Tarsel::CTarselMessageAsync,
                                                     public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDrivesInvokeAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundDrivesInvokeAsync)
    CTarselMessageFoundDrivesInvokeAsync(CTarselMessageFoundDrivesInvokeAsyncMessageType type, long DriveID);

    long GetDriveID() const;

private:
    long m_DriveID = 0;
};
