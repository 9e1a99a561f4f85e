#include "TarselMessageCoreAppLogicSearchNotifyAsync.h"

#include "framework/Marshal.h"

CTarselMessageCoreAppLogicSearchNotifyAsync::CTarselMessageCoreAppLogicSearchNotifyAsync(
    CTarselMessageCoreAppLogicSearchNotifyAsyncMessageType type, long SearchID, long ViewID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_SearchID(SearchID), m_ViewID(ViewID), m_Result(Result)
{
}

long CTarselMessageCoreAppLogicSearchNotifyAsync::GetSearchID() const { return m_SearchID; }
long CTarselMessageCoreAppLogicSearchNotifyAsync::GetViewID() const { return m_ViewID; }
long CTarselMessageCoreAppLogicSearchNotifyAsync::GetResult() const { return m_Result; }

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicSearchNotifyAsync::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(SearchID, 10),
        TSL_FIELD(ViewID, 11),
        TSL_FIELD(Result, 12),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1), SearchID, ViewID, Result),
    };
    // The bag carries the three numbers whatever the type.
    static constexpr Tarsel::FieldList bag = TSL_FIELD_LIST(SearchID, ViewID, Result);
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicSearchNotifyAsync", fields, rows, &bag};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSearchNotifyAsync, "{3BD4F7F3-22B3-4EA0-8CE6-055011CC5919}")
