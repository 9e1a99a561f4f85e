// CD-export drive option: the speed or the name of the CD; the result carries the
// result code and string alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declared ahead because the request names this class as a template argument before its definition
// below.
class CTarselMessageCDExportDriveOptionsResult;

class TSL_API CTarselMessageCDExportDriveOptions
    : public Tarsel::CTarselMessageSync<CTarselMessageCDExportDriveOptionsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Separate enums tie each type to its argument at compile time: Type1 goes only with a long,
    // and pairing it with a wide string does not compile.
    enum CTarselMessageCDExportDriveOptionsMessageType : long { Type1 = 1 };
    enum CTarselMessageCDExportDriveOptionsMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCDExportDriveOptions)
    CTarselMessageCDExportDriveOptions(CTarselMessageCDExportDriveOptionsMessageType type, long Speed);
    CTarselMessageCDExportDriveOptions(CTarselMessageCDExportDriveOptionsMisc1MessageType type, std::wstring CDName);

    long GetSpeed() const;
    // Returns the name by value, so the caller gets a string of its own that does not depend on
    // how long the message lives.
    std::wstring GetCDName() const;

private:
    long m_Speed = 0;
    std::wstring m_CDName;
};

class TSL_API CTarselMessageCDExportDriveOptionsResult : public Tarsel::CTarselMessageResult,
                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCDExportDriveOptionsResult, CTarselMessageCDExportDriveOptions)
};
