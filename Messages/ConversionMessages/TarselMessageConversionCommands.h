// A command to a conversion batch, named by its identifier.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageConversionCommands : public Tarsel::CTarselMessageAsync,
                                                 public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionCommandsMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageConversionCommands)
    CTarselMessageConversionCommands(CTarselMessageConversionCommandsMessageType type, std::wstring BatchID);

    // Answers whatever the type.
    std::wstring GetBatchID() const;

private:
    std::wstring m_BatchID;
};
