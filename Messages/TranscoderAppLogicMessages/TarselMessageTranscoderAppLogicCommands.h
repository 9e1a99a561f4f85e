// A command to a transcoding batch of the application logic.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageTranscoderAppLogicCommands : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageTranscoderAppLogicCommandsMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageTranscoderAppLogicCommands)
    CTarselMessageTranscoderAppLogicCommands(CTarselMessageTranscoderAppLogicCommandsMessageType type, long BatchID);

    // Answers whatever the type.
    long GetBatchID() const;

private:
    long m_BatchID = 0;
};
