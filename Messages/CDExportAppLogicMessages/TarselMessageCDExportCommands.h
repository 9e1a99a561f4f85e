// CD-export command: a bare command number; the result carries the result code and
// string alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declared ahead because the request's base class takes the result type as its template argument
// before that class is defined.
class CTarselMessageCDExportCommandsResult;

class TSL_API CTarselMessageCDExportCommands : public Tarsel::CTarselMessageSync<CTarselMessageCDExportCommandsResult>,
                                               public Tarsel::CTarselMessageTypes {
public:
    // All three commands share one enum, since none brings an argument and one constructor serves
    // them all. A new number also has to enter both layouts.
    enum CTarselMessageCDExportCommandsMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageCDExportCommands)
    explicit CTarselMessageCDExportCommands(CTarselMessageCDExportCommandsMessageType type);
};

class TSL_API CTarselMessageCDExportCommandsResult : public Tarsel::CTarselMessageResult,
                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCDExportCommandsResult, CTarselMessageCDExportCommands)
};
