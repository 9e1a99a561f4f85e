/*
 * Defines the search request, which sends a term and the fields to search, and the result, which
 * hands back a numeric search identifier. Each has one type and one row, so the accessors are the
 * plain kind. The identifier has the same name and type as the SearchID in the search notice.
 */
#include "TarselMessageCoreAppLogicSearchSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicSearchSync)
{
    // SearchFields is one string, not a list, so several field names have to share it.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SearchTerm, 10),
        TSL_FIELD(SearchFields, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SearchTerm, SearchFields),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSearchSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageCoreAppLogicSearchSyncResult)
{
    // Key 10 is SearchTerm in the request and SearchID here; each layout numbers its own fields.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SearchID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SearchID),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSearchSyncResultByType", fields, rows, BagAnyType};
};

// The term and the fields are both strings, so the compiler cannot catch them being swapped; the
// order is term first.
CTarselMessageCoreAppLogicSearchSync::CTarselMessageCoreAppLogicSearchSync(
    CTarselMessageCoreAppLogicSearchSyncMessageType type, std::wstring SearchTerm, std::wstring SearchFields)
    : Tarsel::CTarselMessageTypes(type), m_SearchTerm(std::move(SearchTerm)), m_SearchFields(std::move(SearchFields))
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageCoreAppLogicSearchSync::GetSearchTerm() const, SearchTerm)
TSL_PLAIN_GETTER(std::wstring CTarselMessageCoreAppLogicSearchSync::GetSearchFields() const, SearchFields)

// This GUID is shared with the service-source and online-service search requests;
// the message name tells them apart.
TSL_DEFINE_REQUEST(CTarselMessageCoreAppLogicSearchSync, "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}")

TSL_PLAIN_GETTER(long CTarselMessageCoreAppLogicSearchSyncResult::GetSearchID() const, SearchID)
TSL_PLAIN_SETTER(void CTarselMessageCoreAppLogicSearchSyncResult::SetSearchID(long SearchID), SearchID)

// Shared with the results of the service-source and online-service search requests.
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSearchSyncResult, "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}")
