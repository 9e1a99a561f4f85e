// A command to a batch of the transcoder foundation.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFoundNoxTranscoderCommands : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundNoxTranscoderCommandsMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageFoundNoxTranscoderCommands)
    CTarselMessageFoundNoxTranscoderCommands(CTarselMessageFoundNoxTranscoderCommandsMessageType type, long BatchID);

    // Answers whatever the type.
    long GetBatchID() const;

private:
    long m_BatchID = 0;
};
