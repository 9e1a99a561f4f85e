/*
 * Defines a request that has a type but no fields of its own, and a result that returns one
 * string, the address. The type alone tells the answering side what is wanted.
 */
#include "TarselMessageCoreAppLogicServiceSourceSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicServiceSourceSync)
{
    // The row is kept although it lists no fields, because it is what names type 1 in the layout.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    // With no fields there is no field table to pass, hence the shorter descriptor.
    static constexpr MessageDescriptor descriptor{"CoreAppLogicServiceSourceSync", rows};
};

TSL_LAYOUT(CTarselMessageCoreAppLogicServiceSourceSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Url, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Url),
    };
    // Unlike the request, the result has a field table and so uses the longer descriptor.
    static constexpr MessageDescriptor descriptor{
        "CoreAppLogicServiceSourceSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageCoreAppLogicServiceSourceSync::CTarselMessageCoreAppLogicServiceSourceSync(
    CTarselMessageCoreAppLogicServiceSourceSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Shared with the search and online-service search requests; the name tells them apart.
TSL_DEFINE_REQUEST(CTarselMessageCoreAppLogicServiceSourceSync, "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}")

TSL_PLAIN_GETTER(std::wstring CTarselMessageCoreAppLogicServiceSourceSyncResult::GetUrl() const, Url)
TSL_PLAIN_SETTER(void CTarselMessageCoreAppLogicServiceSourceSyncResult::SetUrl(std::wstring Url), Url)

// Shared with the results of the search and online-service search requests.
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicServiceSourceSyncResult, "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}")
