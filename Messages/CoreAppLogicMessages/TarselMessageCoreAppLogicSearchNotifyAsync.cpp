/*
 * Describes the search notice as one type with three numeric fields, and defines the constructor
 * and getters that go with it. The values are set at construction and then read back, as the class
 * has no setters of its own.
 */
#include "TarselMessageCoreAppLogicSearchNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicSearchNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SearchID, 10),
        TSL_FIELD(ViewID, 11),
        TSL_FIELD(Result, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SearchID, ViewID, Result),
    };
    // BagAnyType goes with a layout whose single row names each of its fields.
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSearchNotifyAsync", fields, rows, BagAnyType};
};

CTarselMessageCoreAppLogicSearchNotifyAsync::CTarselMessageCoreAppLogicSearchNotifyAsync(
    CTarselMessageCoreAppLogicSearchNotifyAsyncMessageType type, long SearchID, long ViewID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_SearchID(SearchID), m_ViewID(ViewID), m_Result(Result)
{
}

// The plain form fits because type 1 is the only type and carries all three fields.
TSL_PLAIN_GETTER(long CTarselMessageCoreAppLogicSearchNotifyAsync::GetSearchID() const, SearchID)
TSL_PLAIN_GETTER(long CTarselMessageCoreAppLogicSearchNotifyAsync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageCoreAppLogicSearchNotifyAsync::GetResult() const, Result)

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSearchNotifyAsync, "{3BD4F7F3-22B3-4EA0-8CE6-055011CC5919}")
