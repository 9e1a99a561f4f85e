/*
 * Describes a synchronous request that carries one view id from its constructor to GetViewID, and
 * a result with no fields of its own.
 */
#include "TarselMessageLibraryAppLogicDeleteViewSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicDeleteViewSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID),
    };
    // BagAnyType is passed here, where the message has a field and a single row; the result below
    // has no fields and goes without the flag.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicDeleteViewSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicDeleteViewSyncResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicDeleteViewSyncResultByType", rows};
};

CTarselMessageLibraryAppLogicDeleteViewSync::CTarselMessageLibraryAppLogicDeleteViewSync(
    CTarselMessageLibraryAppLogicDeleteViewSyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicDeleteViewSync::GetViewID() const, ViewID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicDeleteViewSync, "{41A17E1D-048C-4749-8CFC-72E804FB5C00}")

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicDeleteViewSyncResult, "{C488A34B-0916-4077-8332-5A4BB899FE0C}")
