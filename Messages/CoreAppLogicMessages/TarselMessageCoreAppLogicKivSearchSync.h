// Online-service search: asks the online music service for a view (type 1) or a
// track count (type 2); the result carries the one that was asked for.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageCoreAppLogicKivSearchSyncResult;

class TSL_API CTarselMessageCoreAppLogicKivSearchSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicKivSearchSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCoreAppLogicKivSearchSyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicKivSearchSync)
    explicit CTarselMessageCoreAppLogicKivSearchSync(CTarselMessageCoreAppLogicKivSearchSyncMessageType type);
};

class TSL_API CTarselMessageCoreAppLogicKivSearchSyncResult : public Tarsel::CTarselMessageResult,
                                                              public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCoreAppLogicKivSearchSyncResult, CTarselMessageCoreAppLogicKivSearchSync)

    std::wstring GetViewID() const;
    void SetViewID(std::wstring ViewID);
    long GetNumTracks() const;
    void SetNumTracks(long NumTracks);

private:
    std::wstring m_ViewID;
    long m_NumTracks = 0;
};
