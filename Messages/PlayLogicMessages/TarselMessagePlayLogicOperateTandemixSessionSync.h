// Tandemix session: type 1 starts a session over a view with options and is
// answered with the session; type 2 asks a session for its next object; type 3
// acts on a session and is answered with the result code alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessagePlayLogicOperateTandemixSessionSyncResult;

class TSL_API CTarselMessagePlayLogicOperateTandemixSessionSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePlayLogicOperateTandemixSessionSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePlayLogicOperateTandemixSessionSyncMessageType : long { Type1 = 1 };
    enum CTarselMessagePlayLogicOperateTandemixSessionSyncMisc1MessageType : long { Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessagePlayLogicOperateTandemixSessionSync)
    CTarselMessagePlayLogicOperateTandemixSessionSync(CTarselMessagePlayLogicOperateTandemixSessionSyncMessageType type,
                                                      long ViewID, std::wstring Options);
    CTarselMessagePlayLogicOperateTandemixSessionSync(
        CTarselMessagePlayLogicOperateTandemixSessionSyncMisc1MessageType type, long SessionID);

    long GetViewID() const;
    long GetSessionID() const;
    std::wstring GetOptions() const;

private:
    long m_ViewID = 0;
    long m_SessionID = 0;
    std::wstring m_Options;
};

class TSL_API CTarselMessagePlayLogicOperateTandemixSessionSyncResult : public Tarsel::CTarselMessageResult,
                                                                        public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlayLogicOperateTandemixSessionSyncResult,
               CTarselMessagePlayLogicOperateTandemixSessionSync)

    long GetNextObjectID() const;
    void SetNextObjectID(long NextObjectID);
    long GetSessionID() const;
    void SetSessionID(long SessionID);

private:
    long m_NextObjectID = 0;
    long m_SessionID = 0;
};
