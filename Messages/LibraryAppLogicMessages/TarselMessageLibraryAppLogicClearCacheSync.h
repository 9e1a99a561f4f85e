// Asks for the library's cache to be cleared; the result carries only the result
// code and string.
#pragma once

#include "Messages/framework/TarselMessage.h"

// The request names this class as a template argument before it is defined, so its base must work
// with an incomplete type.
class CTarselMessageLibraryAppLogicClearCacheSyncResult;

class TSL_API CTarselMessageLibraryAppLogicClearCacheSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicClearCacheSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The underlying type is fixed as long, yet a bare integer does not convert to the enum, so
    // callers have to write Type1 instead of 1.
    enum CTarselMessageLibraryAppLogicClearCacheSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicClearCacheSync)
    explicit CTarselMessageLibraryAppLogicClearCacheSync(CTarselMessageLibraryAppLogicClearCacheSyncMessageType type);
};

class TSL_API CTarselMessageLibraryAppLogicClearCacheSyncResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicClearCacheSyncResult, CTarselMessageLibraryAppLogicClearCacheSync)
};
