/*
 * Defines a search request that consists of its type alone, and a result that returns a view ID or
 * a track count. The request's type says which is wanted, and the result must carry the matching
 * type, because its fields and accessors are bound to it.
 */
#include "TarselMessageCoreAppLogicKivSearchSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicKivSearchSync)
{
    // A row without fields still makes types 1 and 2 known; with nothing to list, the descriptor
    // takes no field table.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicKivSearchSync", rows};
};

TSL_LAYOUT(CTarselMessageCoreAppLogicKivSearchSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(NumTracks, 11),
    };
    // A type 2 result carries NumTracks under key 11 and no ViewID, so a caller that needs both
    // values sends two requests.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID),
        TSL_ROW((2), NumTracks),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicKivSearchSyncResultByType", fields, rows};
};

CTarselMessageCoreAppLogicKivSearchSync::CTarselMessageCoreAppLogicKivSearchSync(
    CTarselMessageCoreAppLogicKivSearchSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Shared with the search and service-source requests; the name tells them apart.
TSL_DEFINE_REQUEST(CTarselMessageCoreAppLogicKivSearchSync, "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}")

TSL_GETTER(std::wstring CTarselMessageCoreAppLogicKivSearchSyncResult::GetViewID() const, ViewID)
TSL_SETTER(void CTarselMessageCoreAppLogicKivSearchSyncResult::SetViewID(std::wstring ViewID), ViewID)
TSL_GETTER(long CTarselMessageCoreAppLogicKivSearchSyncResult::GetNumTracks() const, NumTracks)
TSL_SETTER(void CTarselMessageCoreAppLogicKivSearchSyncResult::SetNumTracks(long NumTracks), NumTracks)

// Shared with the results of the search and service-source requests.
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicKivSearchSyncResult, "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}")
