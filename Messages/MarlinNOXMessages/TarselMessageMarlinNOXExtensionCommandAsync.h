// A one-way command to the rights extension of the script layer; it carries its
// message type alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageMarlinNOXExtensionCommandAsync : public Tarsel::CTarselMessageAsync,
                                                             public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageMarlinNOXExtensionCommandAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageMarlinNOXExtensionCommandAsync)
    explicit CTarselMessageMarlinNOXExtensionCommandAsync(CTarselMessageMarlinNOXExtensionCommandAsyncMessageType type);
};
