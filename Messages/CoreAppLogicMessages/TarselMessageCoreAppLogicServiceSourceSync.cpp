#include "TarselMessageCoreAppLogicServiceSourceSync.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicServiceSourceSyncResult>;

CTarselMessageCoreAppLogicServiceSourceSync::CTarselMessageCoreAppLogicServiceSourceSync(
    CTarselMessageCoreAppLogicServiceSourceSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicServiceSourceSync::Descriptor()
{
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicServiceSourceSync", rows};
    return descriptor;
}
// Shared with the search and online-service search requests; the name tells them apart.
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicServiceSourceSync, "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}")

std::wstring CTarselMessageCoreAppLogicServiceSourceSyncResult::GetUrl() const { return m_Url; }
void CTarselMessageCoreAppLogicServiceSourceSyncResult::SetUrl(std::wstring Url) { m_Url = std::move(Url); }

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicServiceSourceSyncResult::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(Url, 10),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1), Url),
    };
    // The bag carries Url whatever the type.
    static constexpr Tarsel::FieldList bag = TSL_FIELD_LIST(Url);
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicServiceSourceSyncResultByType", fields, rows,
                                                          &bag};
    return descriptor;
}
// Shared with the results of the search and online-service search requests.
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicServiceSourceSyncResult, "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}")
