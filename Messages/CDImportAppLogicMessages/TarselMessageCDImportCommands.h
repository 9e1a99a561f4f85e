// CD-import command addressed to one drive.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Sent asynchronously and names no result class.
class TSL_API CTarselMessageCDImportCommands : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    // A type added here also needs a place in the layout's row to have a script object.
    enum CTarselMessageCDImportCommandsMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageCDImportCommands)
    CTarselMessageCDImportCommands(CTarselMessageCDImportCommandsMessageType type, long DriveID);

    long GetDriveID() const;

private:
    long m_DriveID = 0;
};
