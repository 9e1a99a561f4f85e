// Search: starts a search for a term over the named fields; the result carries
// the search's identifier.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Pairs a search request with the result that returns the search's identifier. The early
// declaration is needed because the request's base takes the result as a template argument, while
// the result refers back to the request.
class CTarselMessageCoreAppLogicSearchSyncResult;

class TSL_API CTarselMessageCoreAppLogicSearchSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicSearchSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // A single type, so one constructor serves the class.
    enum CTarselMessageCoreAppLogicSearchSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicSearchSync)
    CTarselMessageCoreAppLogicSearchSync(CTarselMessageCoreAppLogicSearchSyncMessageType type, std::wstring SearchTerm,
                                         std::wstring SearchFields);

    std::wstring GetSearchTerm() const;
    std::wstring GetSearchFields() const;

private:
    std::wstring m_SearchTerm;
    std::wstring m_SearchFields;
};

// Adds a single number to what the result bases provide; the answering side sets it and the
// requester reads it.
class TSL_API CTarselMessageCoreAppLogicSearchSyncResult : public Tarsel::CTarselMessageResult,
                                                           public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCoreAppLogicSearchSyncResult, CTarselMessageCoreAppLogicSearchSync)

    long GetSearchID() const;
    void SetSearchID(long SearchID);

private:
    // Reads as 0 until SetSearchID has been called.
    long m_SearchID = 0;
};
