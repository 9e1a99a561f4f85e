// A command to the rights extension of the script layer that expects an answer;
// the command carries its message type alone, the answer its result code and text.
#pragma once

#include "Messages/framework/TarselMessage.h"

class CTarselMessageMarlinNOXExtensionCommandSyncResult;

class TSL_API CTarselMessageMarlinNOXExtensionCommandSync
    : public Tarsel::CTarselMessageSync<CTarselMessageMarlinNOXExtensionCommandSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageMarlinNOXExtensionCommandSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageMarlinNOXExtensionCommandSync)
    explicit CTarselMessageMarlinNOXExtensionCommandSync(CTarselMessageMarlinNOXExtensionCommandSyncMessageType type);
};

class TSL_API CTarselMessageMarlinNOXExtensionCommandSyncResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageMarlinNOXExtensionCommandSyncResult, CTarselMessageMarlinNOXExtensionCommandSync)
};
