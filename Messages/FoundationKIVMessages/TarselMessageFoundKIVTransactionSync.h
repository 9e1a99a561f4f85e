// Manages the transactions of the online music service's foundation: types 1
// and 2 present the client and are answered with a new transaction; types 3 to
// 5 name a transaction, and the answer to type 5 reports its state.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declared ahead because the request names it as the template argument of its base, before the
// result class itself is defined.
class CTarselMessageFoundKIVTransactionSyncResult;

// One class serves five requests. The enum type of the first argument picks the constructor, so
// type 3 cannot be paired with strings nor type 1 with a lone TransID. A further type belongs in
// the enum whose constructor takes the fields it needs.
class TSL_API CTarselMessageFoundKIVTransactionSync
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundKIVTransactionSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundKIVTransactionSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundKIVTransactionSyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundKIVTransactionSyncMisc2MessageType : long { Type3 = 3, Type4 = 4, Type5 = 5 };

    TSL_MESSAGE(CTarselMessageFoundKIVTransactionSync)
    CTarselMessageFoundKIVTransactionSync(CTarselMessageFoundKIVTransactionSyncMessageType type, std::wstring Territory,
                                          std::wstring Language, std::wstring MarlinID, std::wstring KeystowID,
                                          std::wstring ClientIDString);
    // Takes neither MarlinID nor KeystowID. The strings here and for type 1 are all of one type,
    // so swapped arguments still compile; keep to the declared order.
    CTarselMessageFoundKIVTransactionSync(CTarselMessageFoundKIVTransactionSyncMisc1MessageType type,
                                          std::wstring Territory, std::wstring Language, std::wstring ClientIDString);
    // TransID is the number that the answer to type 1 or 2 gave. If that answer holds 42, Type5
    // with 42 asks for the state of that transaction.
    CTarselMessageFoundKIVTransactionSync(CTarselMessageFoundKIVTransactionSyncMisc2MessageType type, long TransID);

    std::wstring GetTerritory() const;
    std::wstring GetLanguage() const;
    std::wstring GetMarlinID() const;
    std::wstring GetKeystowID() const;
    std::wstring GetClientIDString() const;
    long GetTransID() const;

private:
    std::wstring m_Territory;
    std::wstring m_Language;
    std::wstring m_MarlinID;
    std::wstring m_KeystowID;
    std::wstring m_ClientIDString;
    long m_TransID = 0;
};

// Serves all five request types, so the type decides which of the two fields means something; a
// field that nobody sets keeps its initial 0.
class TSL_API CTarselMessageFoundKIVTransactionSyncResult : public Tarsel::CTarselMessageResult,
                                                            public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundKIVTransactionSyncResult, CTarselMessageFoundKIVTransactionSync)

    long GetTransID() const;
    void SetTransID(long TransID);
    long GetState() const;
    void SetState(long State);

private:
    long m_TransID = 0;
    // Starts at 0, so a 0 does not by itself show that a state was set.
    long m_State = 0;
};
