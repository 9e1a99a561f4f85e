// Burn counts: asks about or acts on the burn count of the content with a hash;
// type 2 also carries a count. The result answers with the count.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageLibraryAppLogicManageBurnCountsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicManageBurnCountsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicManageBurnCountsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Types 1 and 3 share an enum because they take the same argument, a hash; type 2 has its own,
    // so the compiler ties it to the constructor with a count.
    enum CTarselMessageLibraryAppLogicManageBurnCountsSyncMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageLibraryAppLogicManageBurnCountsSyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicManageBurnCountsSync)
    CTarselMessageLibraryAppLogicManageBurnCountsSync(CTarselMessageLibraryAppLogicManageBurnCountsSyncMessageType type,
                                                      std::string Hash);
    // A call with Type1 or Type3 and a count does not compile, because one unscoped enum does not
    // convert to the other.
    CTarselMessageLibraryAppLogicManageBurnCountsSync(
        CTarselMessageLibraryAppLogicManageBurnCountsSyncMisc1MessageType type, std::string Hash, long Count);

    // Returns the string by value, so the caller's result stays usable after the message is gone.
    std::string GetHash() const;
    long GetCount() const;

private:
    std::string m_Hash;
    // Stays 0 when the constructor without a count is used, so a type 1 or 3 request still holds a
    // defined value.
    long m_Count = 0;
};

class TSL_API CTarselMessageLibraryAppLogicManageBurnCountsSyncResult : public Tarsel::CTarselMessageResult,
                                                                        public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicManageBurnCountsSyncResult,
               CTarselMessageLibraryAppLogicManageBurnCountsSync)

    long GetCount() const;
    void SetCount(long Count);

private:
    long m_Count = 0;
};
