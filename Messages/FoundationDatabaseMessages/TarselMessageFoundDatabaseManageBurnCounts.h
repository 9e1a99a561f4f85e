// Burn-count management: a content hash (types 1 and 3) or a hash with a count
// (type 2). The result answers with a count, carried in its bag whatever the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Named early for the template argument of the request's base class.
class CTarselMessageFoundDatabaseManageBurnCountsResult;

class TSL_API CTarselMessageFoundDatabaseManageBurnCounts
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseManageBurnCountsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The split into two enums makes the compiler demand a count with Type2 and refuse one with
    // Type1 or Type3.
    enum CTarselMessageFoundDatabaseManageBurnCountsMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageFoundDatabaseManageBurnCountsMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseManageBurnCounts)
    CTarselMessageFoundDatabaseManageBurnCounts(CTarselMessageFoundDatabaseManageBurnCountsMessageType type,
                                                std::string Hash);
    CTarselMessageFoundDatabaseManageBurnCounts(CTarselMessageFoundDatabaseManageBurnCountsMisc1MessageType type,
                                                std::string Hash, long Count);

    // A narrow string returned by reference, so it lives no longer than the message.
    const std::string& GetHash() const;
    long GetCount() const;

private:
    std::string m_Hash;
    // A 0 here can be a count passed with type 2 or simply the default of types 1 and 3, so check
    // the type before using it.
    long m_Count = 0;
};

class TSL_API CTarselMessageFoundDatabaseManageBurnCountsResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseManageBurnCountsResult, CTarselMessageFoundDatabaseManageBurnCounts)

    long GetCount() const;
    void SetCount(long Count);

private:
    // Starts at 0, so an answer whose count was never set reads the same as one with a count of 0.
    long m_Count = 0;
};
