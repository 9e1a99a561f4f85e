#include "TarselMessageCoreAppLogicKivSearchSync.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicKivSearchSyncResult>;

CTarselMessageCoreAppLogicKivSearchSync::CTarselMessageCoreAppLogicKivSearchSync(
    CTarselMessageCoreAppLogicKivSearchSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicKivSearchSync::Descriptor()
{
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicKivSearchSync", rows};
    return descriptor;
}
// Shared with the search and service-source requests; the name tells them apart.
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicKivSearchSync, "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}")

TSL_GETTER(std::wstring CTarselMessageCoreAppLogicKivSearchSyncResult::GetViewID() const, ViewID)
TSL_SETTER(void CTarselMessageCoreAppLogicKivSearchSyncResult::SetViewID(std::wstring ViewID), ViewID)
TSL_GETTER(long CTarselMessageCoreAppLogicKivSearchSyncResult::GetNumTracks() const, NumTracks)
TSL_SETTER(void CTarselMessageCoreAppLogicKivSearchSyncResult::SetNumTracks(long NumTracks), NumTracks)

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicKivSearchSyncResult::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(NumTracks, 11),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1), ViewID),
        TSL_ROW((2), NumTracks),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicKivSearchSyncResultByType", fields, rows};
    return descriptor;
}
// Shared with the results of the search and service-source requests.
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicKivSearchSyncResult, "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}")
